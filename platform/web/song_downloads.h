// The songs the page fetches while the app runs. A frame never waits for
// one: a song is asked for when a playback first needs it and arrives in its
// own time, or fails (the network is gone, or the download stalled). The
// last few that arrived stay in memory for the next plays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// A failed song is asked for again only this long after it failed, or once
// the browser says the network is back: a looping player asks every frame.
inline constexpr double kSongRetrySeconds = 3;
// Songs kept in memory once arrived (a playing one is also held by its
// playback).
inline constexpr std::size_t kSongsKept = 3;

class SongDownloads {
 public:
  enum class State { absent, downloading, ready, failed };
  // Starts the download of `path` (the page calls arrived() with the same
  // id when it ends).
  using Starter = std::function<void(int id, std::string_view path)>;
  using Clock = std::function<double()>;

  SongDownloads(Starter start, Clock clock);

  // Asks for `path`: starts it unless it is here or on its way, or failed
  // too recently to ask again. The state it is in afterwards.
  State request(std::string_view path);
  State state(std::string_view path) const;
  // The song's bytes once it has arrived; null otherwise.
  std::shared_ptr<const std::string> bytes(std::string_view path) const;
  bool any_downloading() const;

  // The page's answer for download `id`: the bytes, or nothing when it
  // failed. Returns the song's path (empty for an unknown id).
  std::string arrived(int id, std::optional<std::string> bytes);
  // The browser is online again: failed songs may be asked for at once.
  void network_back();

 private:
  struct Song {
    std::string path;
    State state = State::absent;
    int download = -1;  // the id of its download while it runs
    std::shared_ptr<const std::string> bytes;
    std::uint64_t arrived_serial = 0;  // for keeping the newest
    double failed_at = 0;
  };
  Song* find(std::string_view path);
  const Song* find(std::string_view path) const;
  void keep_newest();

  Starter start_;
  Clock clock_;
  std::vector<Song> songs_;
  int next_download_ = 1;
  std::uint64_t arrivals_ = 0;
};

}  // namespace vq
