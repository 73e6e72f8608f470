#include "platform/web/web_audio.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {
// What the queue holds before the node plays from it, beyond the block it
// asks for: three frames' worth, for frames that come a little late.
constexpr std::size_t kLeadFrames = 3 * audio::kOutputRate / 60;
// The queue holds at most this much: a page whose node stops pulling
// (hidden, suspended, no audio device) drops the oldest rather than
// growing, and plays the newest when it starts again.
constexpr std::size_t kQueueFrames = audio::kOutputRate / 5;
}  // namespace

WebAudio::WebAudio(std::unique_ptr<SongPlaybacks> songs, AudioRender render, bool stepped)
    : m_(std::move(songs)),
      songs_(static_cast<SongPlaybacks*>(m_.get())),
      render_(std::move(render)),
      stepped_(stepped) {}

void WebAudio::frame_elapsed(double seconds) {
  if (stepped_ && songs_->waiting()) {
    owed_ += seconds;
  } else {
    mix_elapsed(seconds);
  }
  m_->frame_elapsed(seconds);
}

void WebAudio::settle() {
  songs_->settle();
  if (owed_ > 0 && !songs_->waiting()) {
    const double owed = owed_;
    owed_ = 0;
    mix_elapsed(owed);
  }
}

void WebAudio::mix_elapsed(double seconds) {
  const auto frames = static_cast<std::size_t>(clock_.advance(seconds));
  if (frames > 0) {
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queue_head_));
    queue_head_ = 0;
    const std::size_t tail = queue_.size();
    queue_.resize(tail + 2 * frames);
    float* mixed = queue_.data() + tail;
    render_(mixed, static_cast<int>(frames));
    for (std::size_t i = 0; i < 2 * frames; ++i) peak_ = std::max(peak_, std::abs(mixed[i]));
    mixed_ += static_cast<std::int64_t>(frames);
    if (queue_.size() > 2 * kQueueFrames) {
      queue_.erase(queue_.begin(), queue_.end() - 2 * kQueueFrames);
    }
  }
}

void WebAudio::pull(float* stereo, int frames) {
  const std::size_t want = 2 * static_cast<std::size_t>(frames);
  const std::size_t queued = queue_.size() - queue_head_;
  if (!playing_ && queued >= want + 2 * kLeadFrames) playing_ = true;
  const std::size_t have = playing_ ? std::min(want, queued) : 0;
  std::copy_n(queue_.begin() + static_cast<std::ptrdiff_t>(queue_head_), have, stereo);
  std::fill(stereo + have, stereo + want, 0.0f);
  queue_head_ += have;
  if (have < want) playing_ = false;
}

float WebAudio::take_peak() {
  const float peak = peak_;
  peak_ = 0;
  return peak;
}

}  // namespace vq
