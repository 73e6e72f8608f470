#include "platform/web/song_downloads.h"

#include <algorithm>

namespace vq {

SongDownloads::SongDownloads(Starter start, Clock clock)
    : start_(std::move(start)), clock_(std::move(clock)) {}

SongDownloads::Song* SongDownloads::find(std::string_view path) {
  for (Song& s : songs_) {
    if (s.path == path) return &s;
  }
  return nullptr;
}

const SongDownloads::Song* SongDownloads::find(std::string_view path) const {
  return const_cast<SongDownloads*>(this)->find(path);
}

SongDownloads::State SongDownloads::request(std::string_view path) {
  Song* s = find(path);
  if (!s) {
    s = &songs_.emplace_back();
    s->path = std::string(path);
  }
  if (s->state == State::ready || s->state == State::downloading) return s->state;
  if (s->state == State::failed && clock_() - s->failed_at < kSongRetrySeconds) return s->state;
  s->state = State::downloading;
  s->download = next_download_++;
  start_(s->download, s->path);
  return s->state;
}

SongDownloads::State SongDownloads::state(std::string_view path) const {
  const Song* s = find(path);
  return s ? s->state : State::absent;
}

std::shared_ptr<const std::string> SongDownloads::bytes(std::string_view path) const {
  const Song* s = find(path);
  return s && s->state == State::ready ? s->bytes : nullptr;
}

bool SongDownloads::any_downloading() const {
  return std::any_of(songs_.begin(), songs_.end(),
                     [](const Song& s) { return s.state == State::downloading; });
}

std::string SongDownloads::arrived(int id, std::optional<std::string> bytes) {
  auto s = std::find_if(songs_.begin(), songs_.end(), [id](const Song& song) {
    return song.state == State::downloading && song.download == id;
  });
  if (s == songs_.end()) return {};
  s->download = -1;
  if (bytes) {
    s->state = State::ready;
    s->bytes = std::make_shared<const std::string>(std::move(*bytes));
    s->arrived_serial = ++arrivals_;
  } else {
    s->state = State::failed;
    s->failed_at = clock_();
  }
  std::string path = s->path;
  keep_newest();
  return path;
}

void SongDownloads::network_back() {
  for (Song& s : songs_) {
    if (s.state == State::failed) s.state = State::absent;
  }
}

// Older songs go back to being fetched when next played (from the service
// worker's cache, where there is one).
void SongDownloads::keep_newest() {
  std::vector<Song*> ready;
  for (Song& s : songs_) {
    if (s.state == State::ready) ready.push_back(&s);
  }
  if (ready.size() <= kSongsKept) return;
  std::sort(ready.begin(), ready.end(),
            [](const Song* a, const Song* b) { return a->arrived_serial > b->arrived_serial; });
  for (std::size_t i = kSongsKept; i < ready.size(); ++i) {
    ready[i]->state = State::absent;
    ready[i]->bytes.reset();
  }
}

}  // namespace vq
