#include "platform/common/same_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/sprite.h"

namespace vq {

namespace {

// A room length or coordinate in whole output pixels.
long pixels(double room_units, double scale, double offset = 0) {
  return std::lround(room_units * scale + offset);
}

long alpha_level(double alpha) {
  return std::lround(std::clamp(alpha, 0.0, 1.0) * 255);
}

// The angle in steps that move the sprite's farthest corner from its origin
// by one output pixel.
long turn_steps(const DrawOp& op, double scale) {
  if (op.angle == 0 || !op.sprite) return 0;
  const Sprite& s = *op.sprite;
  const double reach = std::hypot(std::max(s.xorigin, s.width - s.xorigin),
                                  std::max(s.yorigin, s.height - s.yorigin)) *
                       scale;
  return std::lround(op.angle * std::numbers::pi / 180 * std::max(reach, 1.0));
}

}  // namespace

bool same_op(const DrawOp& a, const DrawOp& b, const ViewTransform& v) {
  if (a.kind != b.kind || !(a.rgb == b.rgb) || alpha_level(a.alpha) != alpha_level(b.alpha)) {
    return false;
  }
  const double s = v.scale;
  const bool same_place = pixels(a.x1, s, v.dx) == pixels(b.x1, s, v.dx) &&
                          pixels(a.y1, s, v.dy) == pixels(b.y1, s, v.dy);
  switch (a.kind) {
    case DrawOp::Kind::rect:
      return same_place && pixels(a.x2, s, v.dx) == pixels(b.x2, s, v.dx) &&
             pixels(a.y2, s, v.dy) == pixels(b.y2, s, v.dy);
    case DrawOp::Kind::text:
      return same_place && a.text == b.text && a.font == b.font && a.halign == b.halign &&
             a.valign == b.valign && pixels(a.max_width, s) == pixels(b.max_width, s);
    case DrawOp::Kind::sprite:
      return same_place && a.sprite == b.sprite && a.frame == b.frame &&
             turn_steps(a, s) == turn_steps(b, s);
  }
  return false;
}

bool same_on_screen(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b,
                    const ViewTransform& room) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!same_op(a[i], b[i], room)) return false;
  }
  return true;
}

bool same_texts(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
  const auto is_text = [](const DrawOp& op) { return op.kind == DrawOp::Kind::text; };
  auto i = std::find_if(a.begin(), a.end(), is_text);
  auto j = std::find_if(b.begin(), b.end(), is_text);
  for (; i != a.end() && j != b.end();
       i = std::find_if(i + 1, a.end(), is_text), j = std::find_if(j + 1, b.end(), is_text)) {
    if (i->text != j->text) return false;
  }
  return i == a.end() && j == b.end();
}

}  // namespace vq
