#include "platform/web/web_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/web/browser.h"

namespace vq {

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
  const int frames = static_cast<int>(clock_.advance(seconds));
  if (frames <= 0) return;
  const auto n = static_cast<std::size_t>(frames);
  mix_.resize(2 * n);
  channels_.resize(2 * n);
  render_(mix_.data(), frames);
  // The page's audio node takes each channel whole: parted here, where it
  // costs a tenth of what it does in the page's script.
  for (std::size_t i = 0; i < n; ++i) {
    channels_[i] = mix_[2 * i];
    channels_[n + i] = mix_[2 * i + 1];
  }
  for (const float sample : mix_) peak_ = std::max(peak_, std::abs(sample));
  mixed_ += frames;
  browser::play_mix(channels_.data(), frames);
}

float WebAudio::take_peak() {
  const float peak = peak_;
  peak_ = 0;
  return peak;
}

}  // namespace vq
