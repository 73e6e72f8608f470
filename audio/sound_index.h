// A sound index: each sound's rate, channels and length, written when the
// sounds are packaged, so that start-up opens no song (the web page fetches
// a song only when it first plays; the desktop and valquen-sim read
// assets/sounds/index.txt). One line a sound:
//   NAME RATE CHANNELS FRAMES
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_stream.h"

namespace vq::audio {

inline constexpr std::string_view kSoundIndexPath = "sounds/index.txt";

// Malformed lines are skipped: their sounds are then read the usual way.
std::map<std::string, StreamInfo, std::less<>> parse_sound_index(std::string_view text);
// The entry of each of `wanted`, in its order (nullopt: not listed, or only
// on malformed lines), as parse_sound_index(text) would give it. An index
// that lists exactly `wanted`, in its order (as the packager writes it), is
// read in one pass that builds nothing a sound: its line k describes
// wanted[k]. Any other index is looked up by name.
std::vector<std::optional<StreamInfo>> describe_from_index(std::string_view text,
                                                           const std::vector<std::string>& wanted);
std::string sound_index_line(std::string_view name, const StreamInfo& header);

}  // namespace vq::audio
