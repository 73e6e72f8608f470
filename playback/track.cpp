#include "playback/track.h"

namespace vq {

int track_count(Collection collection) {
  return collection == Collection::indonesian ? kIndonesianTracks : kEnglishTracks;
}

int track_index(Track track) {
  return track.collection == Collection::indonesian ? track.number - 1
                                                    : kIndonesianTracks - 1 + track.number;
}

Track track_at(int index) {
  if (index < kIndonesianTracks) return {Collection::indonesian, index + 1};
  return {Collection::english, index - kIndonesianTracks + 1};
}

std::string family_kind(std::string_view prefix, Track track) {
  std::string name(prefix);
  name += std::to_string(track.number);
  if (track.collection == Collection::english) name += 'e';
  return name;
}

std::string sound_asset_name(Track track) {
  return (track.collection == Collection::indonesian ? "sound_" : "sounde") +
         std::to_string(track.number);
}

}  // namespace vq
