#include "platform/web/web_drawing.h"

#include <algorithm>
#include <cmath>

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

bool WebDrawing::paint_if_changed() {
  if (!changed()) return false;
  browser::begin_paint(width_, height_, kWebBackground);
  for (const DrawOp& op : ops()) paint_op(op);
  for (const Overlay& overlay : overlays_) {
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
  last_ops_ = ops();
  last_overlays_ = overlays_;
  painted_ = true;
  ++paints_;
  return true;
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
