// The audio frame clock: how many output frames a step of time is. Steps of
// 1/60 s are not whole frames at 44.1 kHz (735 exactly, but 1/59.94 s is
// not), so the running total is rounded, not each step: uneven steps never
// drift, and every front end that mixes by the frame mixes the same frames.
#pragma once

#include <cmath>
#include <cstdint>

#include "audio/voice.h"

namespace vq::audio {

class FrameClock {
 public:
  // The output frames `seconds` more of time take; 0 for no time.
  std::int64_t advance(double seconds) {
    if (!(seconds > 0)) return 0;
    const double exact = seconds * kOutputRate + carry_;
    const std::int64_t frames = std::llround(exact);
    carry_ = exact - static_cast<double>(frames);
    return frames;
  }

 private:
  double carry_ = 0;  // the fraction of a frame owed
};

}  // namespace vq::audio
