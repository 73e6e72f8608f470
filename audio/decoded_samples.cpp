#include "audio/decoded_samples.h"

#include <cmath>

namespace vq::audio {

bool plausible_samples(const float* samples, int n) {
  // One comparison a sample (NaN fails it too) and no early exit, so that
  // the loop vectorises.
  bool ok = true;
  for (int i = 0; i < n; ++i) ok &= std::fabs(samples[i]) <= kDamagedPeak;
  return ok;
}

}  // namespace vq::audio
