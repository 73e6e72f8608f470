#include "platform/common/changed_areas.h"

#include <algorithm>
#include <cmath>

#include "platform/common/same_picture.h"
#include "runtime/sprite.h"

namespace vq {

namespace {
// Smoothed edges and rounding reach a little past an op's own rectangle.
constexpr int kEdgePixels = 2;
// Areas closer than this are repainted as one.
constexpr int kMergePixels = 8;
// Above this share of the output a whole repaint is as cheap.
constexpr double kMostOfTheOutput = 0.5;

bool near(const PixelRect& a, const PixelRect& b) {
  return a.x - kMergePixels < b.x + b.w && b.x - kMergePixels < a.x + a.w &&
         a.y - kMergePixels < b.y + b.h && b.y - kMergePixels < a.y + a.h;
}

PixelRect united(const PixelRect& a, const PixelRect& b) {
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  return {l, t, std::max(a.x + a.w, b.x + b.w) - l, std::max(a.y + a.h, b.y + b.h) - t};
}

PixelRect clipped(const PixelRect& r, int w, int h) {
  const int l = std::max(r.x, 0), t = std::max(r.y, 0);
  return {l, t, std::min(r.x + r.w, w) - l, std::min(r.y + r.h, h) - t};
}
}  // namespace

PixelRect pixel_bounds(double left, double top, double right, double bottom) {
  const int l = static_cast<int>(std::floor(left)) - kEdgePixels;
  const int t = static_cast<int>(std::floor(top)) - kEdgePixels;
  return {l, t, static_cast<int>(std::ceil(right)) + kEdgePixels - l,
          static_cast<int>(std::ceil(bottom)) + kEdgePixels - t};
}

PixelRect rect_extent(const DrawOp& op, const ViewTransform& room) {
  const Point2 a = room.apply(op.x1, op.y1), b = room.apply(op.x2, op.y2);
  return pixel_bounds(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y));
}

PixelRect sprite_extent(const DrawOp& op, const ViewTransform& room) {
  if (!op.sprite) return {};
  const Sprite& s = *op.sprite;
  const Point2 origin = room.apply(op.x1, op.y1);
  const double k = room.scale;
  if (op.angle == 0) {
    return pixel_bounds(origin.x - k * s.xorigin, origin.y - k * s.yorigin,
                        origin.x + k * (s.width - s.xorigin),
                        origin.y + k * (s.height - s.yorigin));
  }
  const double reach = k * std::hypot(std::max(s.xorigin, s.width - s.xorigin),
                                      std::max(s.yorigin, s.height - s.yorigin));
  return pixel_bounds(origin.x - reach, origin.y - reach, origin.x + reach, origin.y + reach);
}

std::optional<std::vector<PixelRect>> changed_areas(const std::vector<DrawOp>& a,
                                                    const std::vector<PixelRect>& a_extents,
                                                    const std::vector<DrawOp>& b,
                                                    const std::vector<PixelRect>& b_extents,
                                                    const ViewTransform& room, int w, int h) {
  if (a.size() != b.size() || a_extents.size() != a.size() || b_extents.size() != b.size()) {
    return std::nullopt;
  }
  std::vector<PixelRect> areas;
  auto add = [&](PixelRect r) {
    r = clipped(r, w, h);
    if (r.empty()) return;
    // Merge with every area it comes near, until it comes near none.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!near(areas[i], r)) continue;
        r = united(areas[i], r);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
    areas.push_back(r);
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (same_op(a[i], b[i], room)) continue;
    if (!a_extents[i].empty()) add(a_extents[i]);
    if (!b_extents[i].empty()) add(b_extents[i]);
  }
  double covered = 0;
  for (const PixelRect& r : areas) covered += static_cast<double>(r.w) * r.h;
  if (covered > kMostOfTheOutput * w * h) return std::nullopt;
  return areas;
}

void note_repainted(std::vector<DrawOp>& shown, std::vector<PixelRect>& shown_extents,
                    const std::vector<DrawOp>& drawn, const std::vector<PixelRect>& drawn_extents,
                    const ViewTransform& room) {
  for (std::size_t i = 0; i < shown.size() && i < drawn.size(); ++i) {
    if (same_op(shown[i], drawn[i], room)) continue;
    shown[i] = drawn[i];
    shown_extents[i] = drawn_extents[i];
  }
}

}  // namespace vq
