#include "platform/common/overlay_timers.h"

#include <algorithm>

namespace vq {

std::optional<double> seconds_to_next(const OverlayTimers& timers, double now) {
  std::optional<double> soonest;
  for (const std::optional<double>& at :
       {timers.toast_ends, timers.ad_ready, timers.song_notice_ends}) {
    if (!at) continue;
    const double in = std::max(0.0, *at - now);
    if (!soonest || in < *soonest) soonest = in;
  }
  return soonest;
}

}  // namespace vq
