#include "platform/sdl/recorded_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/common/same_picture.h"
#include "platform/sdl/sdl_drawing.h"
#include "runtime/sprite.h"

namespace vq {

void replay(SdlDrawing& drawing, const std::vector<DrawOp>& ops) {
  std::vector<std::pair<const Sprite*, int>> sprites;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::sprite && op.sprite) sprites.emplace_back(op.sprite, op.frame);
  }
  drawing.rasterise_ahead(sprites);
  for (const DrawOp& op : ops) {
    drawing.set_colour(op.rgb);
    drawing.set_alpha(op.alpha);
    switch (op.kind) {
      case DrawOp::Kind::rect:
        drawing.fill_rect(op.x1, op.y1, op.x2, op.y2);
        break;
      case DrawOp::Kind::text:
        drawing.set_font(op.font);
        drawing.set_halign(op.halign);
        drawing.set_valign(op.valign);
        drawing.set_text_max_width(op.max_width);
        drawing.text(op.x1, op.y1, op.text);
        break;
      case DrawOp::Kind::sprite:
        if (op.sprite) drawing.sprite(*op.sprite, op.frame, op.x1, op.y1, op.angle);
        break;
    }
  }
}

namespace {

// Smoothed edges and rounding reach a little past an op's own rectangle.
constexpr int kEdgePixels = 2;
// Areas closer than this are repainted as one.
constexpr int kMergePixels = 8;
// Above this share of the output a whole repaint is as cheap.
constexpr double kMostOfTheOutput = 0.5;

SDL_Rect bounds(double left, double top, double right, double bottom) {
  const int l = static_cast<int>(std::floor(left)) - kEdgePixels;
  const int t = static_cast<int>(std::floor(top)) - kEdgePixels;
  return {l, t, static_cast<int>(std::ceil(right)) + kEdgePixels - l,
          static_cast<int>(std::ceil(bottom)) + kEdgePixels - t};
}

// A sprite's rectangle; turned, the circle its corners sweep about its
// origin (whichever way SDL turns it).
SDL_Rect sprite_extent(const DrawOp& op, const ViewTransform& room) {
  const Sprite& s = *op.sprite;
  const Point2 origin = room.apply(op.x1, op.y1);
  const double k = room.scale;
  if (op.angle == 0) {
    return bounds(origin.x - k * s.xorigin, origin.y - k * s.yorigin,
                  origin.x + k * (s.width - s.xorigin), origin.y + k * (s.height - s.yorigin));
  }
  const double reach = k * std::hypot(std::max(s.xorigin, s.width - s.xorigin),
                                      std::max(s.yorigin, s.height - s.yorigin));
  return bounds(origin.x - reach, origin.y - reach, origin.x + reach, origin.y + reach);
}

bool empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x - kMergePixels < b.x + b.w && b.x - kMergePixels < a.x + a.w &&
         a.y - kMergePixels < b.y + b.h && b.y - kMergePixels < a.y + a.h;
}

}  // namespace

std::vector<SDL_Rect> op_extents(SdlDrawing& drawing, const std::vector<DrawOp>& ops) {
  const ViewTransform& room = drawing.room_transform();
  std::vector<SDL_Rect> extents;
  extents.reserve(ops.size());
  for (const DrawOp& op : ops) {
    switch (op.kind) {
      case DrawOp::Kind::rect: {
        const Point2 a = room.apply(op.x1, op.y1), b = room.apply(op.x2, op.y2);
        extents.push_back(
            bounds(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
        break;
      }
      case DrawOp::Kind::text: {
        drawing.set_colour(op.rgb);
        drawing.set_font(op.font);
        drawing.set_halign(op.halign);
        drawing.set_valign(op.valign);
        drawing.set_text_max_width(op.max_width);
        const SDL_Rect r = drawing.text_extent(op.x1, op.y1, op.text);
        extents.push_back(empty(r) ? r : bounds(r.x, r.y, r.x + r.w, r.y + r.h));
        break;
      }
      case DrawOp::Kind::sprite:
        extents.push_back(op.sprite ? sprite_extent(op, room) : SDL_Rect{0, 0, 0, 0});
        break;
    }
  }
  return extents;
}

std::optional<std::vector<SDL_Rect>> changed_areas(const std::vector<DrawOp>& a,
                                                   const std::vector<SDL_Rect>& a_extents,
                                                   const std::vector<DrawOp>& b,
                                                   const std::vector<SDL_Rect>& b_extents,
                                                   const ViewTransform& room, int w, int h) {
  if (a.size() != b.size() || a_extents.size() != a.size() || b_extents.size() != b.size()) {
    return std::nullopt;
  }
  const SDL_Rect output{0, 0, w, h};
  std::vector<SDL_Rect> areas;
  auto add = [&](SDL_Rect r) {
    if (!SDL_IntersectRect(&r, &output, &r)) return;
    // Merge with every area it comes near, until it comes near none.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!near(areas[i], r)) continue;
        SDL_UnionRect(&areas[i], &r, &r);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
    areas.push_back(r);
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (same_op(a[i], b[i], room)) continue;
    if (!empty(a_extents[i])) add(a_extents[i]);
    if (!empty(b_extents[i])) add(b_extents[i]);
  }
  double covered = 0;
  for (const SDL_Rect& r : areas) covered += static_cast<double>(r.w) * r.h;
  if (covered > kMostOfTheOutput * w * h) return std::nullopt;
  return areas;
}

void note_repainted(std::vector<DrawOp>& shown, std::vector<SDL_Rect>& shown_extents,
                    const std::vector<DrawOp>& drawn, const std::vector<SDL_Rect>& drawn_extents,
                    const ViewTransform& room) {
  for (std::size_t i = 0; i < shown.size() && i < drawn.size(); ++i) {
    if (same_op(shown[i], drawn[i], room)) continue;
    shown[i] = drawn[i];
    shown_extents[i] = drawn_extents[i];
  }
}

}  // namespace vq
