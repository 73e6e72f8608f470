#include "platform/web/song_notice.h"

#include <algorithm>
#include <string>

namespace vq {

namespace {
constexpr Rgb kEdge{242, 140, 0};
constexpr Rgb kCard{255, 247, 234};
constexpr Rgb kInk{122, 74, 0};
}  // namespace

void draw_song_notice(OverlayCanvas& canvas, const DisplayMetrics& display,
                      std::string_view title) {
  const double d = display_density(display);
  const double half_width = std::min(160 * d, display.width_px / 2.0 - 8 * d);
  const double cx = display.width_px / 2.0, cy = display.height_px * 0.75;
  const double edge = 3 * d;
  canvas.display_rect(cx - half_width, cy - 34 * d, cx + half_width, cy + 34 * d, kEdge, 1);
  canvas.display_rect(cx - half_width + edge, cy - 34 * d + edge, cx + half_width - edge,
                      cy + 34 * d - edge, kCard, 1);
  canvas.display_text(cx, cy - 11 * d, "\u201c" + std::string(title) + "\u201d", kInk, 19 * d,
                      HAlign::center, VAlign::middle);
  canvas.display_text(cx, cy + 13 * d, "can't be fetched right now. Try again soon!", kInk, 14 * d,
                      HAlign::center, VAlign::middle);
}

}  // namespace vq
