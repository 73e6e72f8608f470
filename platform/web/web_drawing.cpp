#include "platform/web/web_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/common/changed_areas.h"
#include "platform/common/pixel_span.h"
#include "platform/common/same_picture.h"
#include "platform/common/text_size.h"
#include "platform/web/browser.h"
#include "runtime/sprite.h"

namespace vq {

void WebDrawing::set_view(ViewTransform room, int width, int height) {
  if (room.scale != room_.scale || room.dx != room_.dx || room.dy != room_.dy || width != width_ ||
      height != height_) {
    invalidate();
  }
  room_ = room;
  width_ = width;
  height_ = height;
}

void WebDrawing::display_rect(double x1, double y1, double x2, double y2, Rgb colour,
                              double alpha) {
  DrawOp op;
  op.kind = DrawOp::Kind::rect;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.rgb = colour;
  op.alpha = alpha;
  overlays_.push_back({op, 0, 0});
}

void WebDrawing::display_disc(double cx, double cy, double radius, Rgb colour, double alpha) {
  DrawOp op;
  op.kind = DrawOp::Kind::rect;
  op.x1 = cx, op.y1 = cy;
  op.rgb = colour;
  op.alpha = alpha;
  overlays_.push_back({op, 0, radius});
}

void WebDrawing::display_text(double x, double y, std::string_view text, Rgb colour, double size_px,
                              HAlign halign, VAlign valign) {
  DrawOp op;
  op.kind = DrawOp::Kind::text;
  op.x1 = x, op.y1 = y;
  op.rgb = colour;
  op.text = text;
  op.halign = halign;
  op.valign = valign;
  overlays_.push_back({op, size_px, 0});
}

bool WebDrawing::changed() const {
  return !painted_ || overlays_ != last_overlays_ || !same_on_screen(ops(), last_ops_, room_);
}

bool WebDrawing::text_changed() const {
  return !painted_ || !same_texts(ops(), last_ops_);
}

namespace {
bool overlap(const PixelRect& a, const PixelRect& b) {
  return !a.empty() && !b.empty() && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}
}  // namespace

// A text's canvas pixels, without measuring it: at most a line's height per
// character across (no glyph of the font is wider), or its width limit, and
// the line with some room above and below for the glyphs that reach out.
PixelRect WebDrawing::text_extent(const DrawOp& op) const {
  if (op.text.empty()) return {};
  const double line = text_size_of(op.font) * room_.scale;
  double width = line * static_cast<double>(op.text.size());
  if (op.max_width > 0) width = std::min(width, op.max_width * room_.scale);
  const Point2 at = room_.apply(op.x1, op.y1);
  const double left = at.x - width * (op.halign == HAlign::center  ? 0.5
                                      : op.halign == HAlign::right ? 1.0
                                                                   : 0.0);
  const double top = at.y - line * (op.valign == VAlign::middle   ? 0.5
                                    : op.valign == VAlign::bottom ? 1.0
                                                                  : 0.0);
  return pixel_bounds(left - line / 4, top - line / 4, left + width + line / 4, top + line * 1.25);
}

std::vector<PixelRect> WebDrawing::op_extents() const {
  std::vector<PixelRect> extents;
  extents.reserve(ops().size());
  for (const DrawOp& op : ops()) {
    switch (op.kind) {
      case DrawOp::Kind::rect:
        extents.push_back(rect_extent(op, room_));
        break;
      case DrawOp::Kind::text:
        extents.push_back(text_extent(op));
        break;
      case DrawOp::Kind::sprite:
        extents.push_back(sprite_extent(op, room_));
        break;
    }
  }
  return extents;
}

// A frame that looks different is painted where it changed (the places,
// before and after, of the ops that changed), as the desktop repaints its
// canvas; the whole canvas when the overlays changed, the ops are not the
// same in number or the changes cover most of it.
bool WebDrawing::paint_if_changed() {
  if (!changed()) return false;
  std::vector<PixelRect> extents = op_extents();
  std::optional<std::vector<PixelRect>> areas;
  if (painted_ && overlays_ == last_overlays_) {
    areas = changed_areas(last_ops_, last_extents_, ops(), extents, room_, width_, height_);
  }
  if (areas) {
    // What the canvas will show: the ops that changed, and the others as
    // they were painted (a change under a pixel keeps its old picture).
    note_repainted(last_ops_, last_extents_, ops(), extents, room_);
    for (const PixelRect& area : *areas) {
      browser::begin_area(area.x, area.y, area.w, area.h, kWebBackground);
      for (std::size_t i = 0; i < last_ops_.size(); ++i) {
        if (overlap(last_extents_[i], area)) paint_op(last_ops_[i]);
      }
      paint_overlays(overlays_);
      browser::end_area();
    }
  } else {
    browser::begin_paint(width_, height_, kWebBackground);
    for (const DrawOp& op : ops()) paint_op(op);
    paint_overlays(overlays_);
    last_ops_ = ops();
    last_extents_ = std::move(extents);
  }
  last_overlays_ = overlays_;
  painted_ = true;
  ++paints_;
  return true;
}

void WebDrawing::paint_shown_whole() const {
  if (!painted_) return;
  browser::begin_paint(width_, height_, kWebBackground);
  for (const DrawOp& op : last_ops_) paint_op(op);
  paint_overlays(last_overlays_);
}

void WebDrawing::paint_overlays(const std::vector<Overlay>& overlays) const {
  for (const Overlay& overlay : overlays) {
    const DrawOp& op = overlay.op;
    if (overlay.radius > 0) {
      browser::fill_circle(op.x1, op.y1, overlay.radius, op.rgb, op.alpha);
    } else if (op.kind == DrawOp::Kind::rect) {
      paint_rect(op.x1, op.y1, op.x2, op.y2, op.rgb, op.alpha);
    } else {
      browser::draw_text(op.text, op.x1, op.y1, op.rgb, 1, overlay.text_size, 0, op.halign,
                         op.valign);
    }
  }
}

// Snapped to whole canvas pixels, at least one each way, as on the desktop.
void WebDrawing::paint_rect(double x1, double y1, double x2, double y2, Rgb colour,
                            double alpha) const {
  const PixelSpan x = pixel_span(x1, x2), y = pixel_span(y1, y2);
  if (x.length == 0 || y.length == 0) return;
  browser::fill_rect(x.start, y.start, x.length, y.length, colour, alpha);
}

void WebDrawing::paint_op(const DrawOp& op) const {
  const double s = room_.scale;
  switch (op.kind) {
    case DrawOp::Kind::rect: {
      const Point2 a = room_.apply(op.x1, op.y1), b = room_.apply(op.x2, op.y2);
      paint_rect(a.x, a.y, b.x, b.y, op.rgb, op.alpha);
      return;
    }
    case DrawOp::Kind::text: {
      const Point2 at = room_.apply(op.x1, op.y1);
      browser::draw_text(op.text, at.x, at.y, op.rgb, op.alpha, text_size_of(op.font) * s,
                         op.max_width * s, op.halign, op.valign);
      return;
    }
    case DrawOp::Kind::sprite: {
      if (!op.sprite) return;
      const Sprite& sprite = *op.sprite;
      const int frames = std::max(sprite.frames, 1);
      const int frame = ((op.frame % frames) + frames) % frames;
      const Point2 origin = room_.apply(op.x1, op.y1);
      browser::draw_picture(sprite.frame_path(frame), origin.x - sprite.xorigin * s,
                            origin.y - sprite.yorigin * s, sprite.width * s, sprite.height * s,
                            op.angle, sprite.xorigin * s, sprite.yorigin * s, op.alpha);
      return;
    }
  }
}

}  // namespace vq
