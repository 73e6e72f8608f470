// Tracks: two collections, a track number within each, and the track index
// 0-69 that names a track across both (Indonesian k -> k-1, English k -> 39+k).
#pragma once

#include <string>
#include <string_view>

namespace vq {

enum class Collection { indonesian, english };

inline constexpr int kIndonesianTracks = 40;
inline constexpr int kEnglishTracks = 30;
inline constexpr int kTrackCount = kIndonesianTracks + kEnglishTracks;

struct Track {
  Collection collection = Collection::indonesian;
  int number = 1;  // 1-based within the collection
  bool operator==(const Track&) const = default;
};

int track_count(Collection collection);
int track_index(Track track);
Track track_at(int index);

// The kind of a numbered family for a track: prefix, number, and "e" for the
// English collection ("o_next" + 12 + "e" = "o_next12e").
std::string family_kind(std::string_view prefix, Track track);
// The track's sound asset: "sound_K" or "soundeK".
std::string sound_asset_name(Track track);

// Calls fn(track) for every track, Indonesian first, in index order.
template <class Fn>
void for_each_track(Fn&& fn) {
  for (int i = 0; i < kTrackCount; ++i) fn(track_at(i));
}

}  // namespace vq
