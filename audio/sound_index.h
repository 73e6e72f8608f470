// A sound index: each sound's rate, channels and length, written when the
// sounds are packaged, so that start-up opens no song (the web page fetches
// a song only when it first plays; the desktop and valquen-sim read
// assets/sounds/index.txt). One line a sound:
//   NAME RATE CHANNELS FRAMES
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_stream.h"

namespace vq::audio {

inline constexpr std::string_view kSoundIndexPath = "sounds/index.txt";

// Malformed lines are skipped: their sounds are then read the usual way.
std::map<std::string, StreamInfo, std::less<>> parse_sound_index(std::string_view text);
// Only the lines of `wanted` sounds: an index of many sounds costs a glance
// at each other line's name.
std::map<std::string, StreamInfo, std::less<>> parse_sound_index(
    std::string_view text, const std::vector<std::string>& wanted);
std::string sound_index_line(std::string_view name, const StreamInfo& header);

}  // namespace vq::audio
