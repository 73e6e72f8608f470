#include "platform/common/touch_ripple.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {
// Dark and faint, so it shows on the light rooms and on the dark veil alike.
constexpr Rgb kRippleColour{40, 40, 40};
constexpr double kStartAlpha = 0.3;
constexpr double kStartRadiusDp = 10, kEndRadiusDp = 34;
// Steps of a ripple's life that count as a change of picture.
constexpr int kSteps = 20;
// More touches than this at once are not drawn.
constexpr std::size_t kMaxRipples = 10;
}  // namespace

std::optional<double> TouchRipples::progress(const Ripple& ripple, double now) {
  const double elapsed = now - ripple.at;
  if (elapsed < 0 || elapsed >= kRippleSeconds) return std::nullopt;
  return elapsed / kRippleSeconds;
}

void TouchRipples::add(double x, double y, double now) {
  std::erase_if(ripples_, [now](const Ripple& r) { return !progress(r, now); });
  if (ripples_.size() >= kMaxRipples) ripples_.erase(ripples_.begin());
  ripples_.push_back({x, y, now});
}

void TouchRipples::draw(OverlayCanvas& canvas, double density, double now) const {
  for (const Ripple& ripple : ripples_) {
    const std::optional<double> t = progress(ripple, now);
    if (!t) continue;
    const double radius = (kStartRadiusDp + (kEndRadiusDp - kStartRadiusDp) * *t) * density;
    canvas.display_disc(ripple.x, ripple.y, radius, kRippleColour, kStartAlpha * (1 - *t));
  }
}

std::vector<int> TouchRipples::picture(double now) const {
  std::vector<int> shown;
  for (const Ripple& ripple : ripples_) {
    const std::optional<double> t = progress(ripple, now);
    if (!t) continue;
    shown.push_back(static_cast<int>(std::lround(ripple.x)));
    shown.push_back(static_cast<int>(std::lround(ripple.y)));
    shown.push_back(static_cast<int>(*t * kSteps));
  }
  return shown;
}

}  // namespace vq
