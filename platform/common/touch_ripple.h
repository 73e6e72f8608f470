// A brief ripple where a finger lands, so every touch is answered even where
// nothing can be pressed. Drawn over the app by the front end, in display
// pixels; the app's scene never sees it.
#pragma once

#include <optional>
#include <vector>

#include "platform/common/overlay_canvas.h"

namespace vq {

// How long a ripple lasts; shorter than the frame loop's burst after input,
// so it needs no timer of its own.
inline constexpr double kRippleSeconds = 0.35;

class TouchRipples {
 public:
  // A finger landed at display pixels (x, y) at `now` seconds.
  void add(double x, double y, double now);
  // A disc growing and fading from each touch of the last kRippleSeconds;
  // `density` is display pixels per dp.
  void draw(OverlayCanvas& canvas, double density, double now) const;
  // What draw shows at `now`, coarsely (each ripple's place and step): the
  // front end draws again when it changes.
  std::vector<int> picture(double now) const;
  bool any(double now) const { return !picture(now).empty(); }

 private:
  struct Ripple {
    double x = 0, y = 0, at = 0;
  };
  // How far through its life a ripple is at `now`: [0, 1), or none.
  static std::optional<double> progress(const Ripple& ripple, double now);
  std::vector<Ripple> ripples_;
};

}  // namespace vq
