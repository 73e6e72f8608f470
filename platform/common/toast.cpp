#include "platform/common/toast.h"

#include <utility>

#include "platform/common/view_mapping.h"

namespace vq {

namespace {
constexpr Rgb kToastFill{40, 40, 40};
constexpr Rgb kToastText{255, 255, 255};
}  // namespace

void Toast::show(std::string text, double now_seconds, double seconds) {
  text_ = std::move(text);
  until_ = now_seconds + seconds;
}

std::optional<std::string> Toast::at(double now_seconds) const {
  if (now_seconds >= until_) return std::nullopt;
  return text_;
}

std::optional<double> Toast::ends(double now_seconds) const {
  if (now_seconds >= until_) return std::nullopt;
  return until_;
}

void draw_toast(OverlayCanvas& canvas, const DisplayMetrics& display, std::string_view text) {
  const double d = display_density(display);
  const double cx = display.width_px / 2.0, cy = display.height_px * 0.75;
  canvas.display_rect(cx - 110 * d, cy - 20 * d, cx + 110 * d, cy + 20 * d, kToastFill, 0.9);
  canvas.display_text(cx, cy, text, kToastText, 16 * d, HAlign::center, VAlign::middle);
}

}  // namespace vq
