// A sound index: each sound's rate, channels and length, written when the
// sounds are packaged, so that start-up opens no song (the web page fetches
// a song only when it first plays; the desktop and valquen-sim read
// assets/sounds/index.txt). One line a sound:
//   NAME RATE CHANNELS FRAMES
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_stream.h"

namespace vq::audio {

inline constexpr std::string_view kSoundIndexPath = "sounds/index.txt";

// Malformed lines are skipped: their sounds are then read the usual way.
std::map<std::string, StreamInfo, std::less<>> parse_sound_index(std::string_view text);
// For each of `wanted` the index lists, described(k, its entry), the entry
// parse_sound_index(text) would give wanted[k]; perhaps more than once, the
// last call counting. An index that lists exactly `wanted`, in its order (as
// the packager writes it), is read in one pass that builds nothing: its line
// k describes wanted[k]. Any other index is then looked up by name.
void describe_from_index(std::string_view text, std::span<const std::string_view> wanted,
                         const std::function<void(std::size_t, const StreamInfo&)>& described);
std::string sound_index_line(std::string_view name, const StreamInfo& header);

}  // namespace vq::audio
