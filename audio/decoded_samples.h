// What decoded samples may be. A damaged stream whose pages still carry
// valid checksums decodes to noise far beyond full scale (or to NaN and
// infinities); real music, even loud and lossily coded, overshoots full
// scale by a little at most.
#pragma once

namespace vq::audio {

// A sample beyond this is no music but damage.
inline constexpr float kDamagedPeak = 4.0f;

// Whether all `n` samples are finite and within kDamagedPeak of silence.
bool plausible_samples(const float* samples, int n);

}  // namespace vq::audio
