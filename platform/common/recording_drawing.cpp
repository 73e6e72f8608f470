#include "platform/common/recording_drawing.h"

#include "runtime/json.h"
#include "runtime/sprite.h"

namespace vq {

void RecordingDrawing::fill_rect(double x1, double y1, double x2, double y2) {
  DrawOp op;
  op.kind = DrawOp::Kind::rect;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.rgb = state_.colour;
  op.alpha = state_.alpha;
  frame_.push_back(op);
}

void RecordingDrawing::text(double x, double y, std::string_view text) {
  DrawOp op;
  op.kind = DrawOp::Kind::text;
  op.x1 = x, op.y1 = y;
  op.rgb = state_.colour;
  op.alpha = state_.alpha;
  op.text = text;
  op.font = state_.font;
  op.halign = state_.halign;
  op.valign = state_.valign;
  op.max_width = state_.text_max_width;
  frame_.push_back(op);
}

void RecordingDrawing::sprite(const Sprite& sprite, int frame, double x, double y, double angle) {
  DrawOp op;
  op.kind = DrawOp::Kind::sprite;
  op.x1 = x, op.y1 = y;
  op.text = sprite.name;
  op.sprite = &sprite;
  op.frame = frame;
  op.angle = angle;
  op.alpha = state_.alpha;
  frame_.push_back(op);
}

namespace {
const char* halign_name(HAlign h) {
  switch (h) {
    case HAlign::left:
      return "left";
    case HAlign::center:
      return "center";
    case HAlign::right:
      return "right";
  }
  return "left";
}
const char* valign_name(VAlign v) {
  switch (v) {
    case VAlign::top:
      return "top";
    case VAlign::middle:
      return "middle";
    case VAlign::bottom:
      return "bottom";
  }
  return "top";
}
std::string rgb_json(Rgb c) {
  return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
}
}  // namespace

std::string draw_op_json(const DrawOp& op) {
  json::Object o;
  switch (op.kind) {
    case DrawOp::Kind::rect:
      o.add("op", "rect").add("x1", op.x1).add("y1", op.y1).add("x2", op.x2).add("y2", op.y2);
      o.add_raw("rgb", rgb_json(op.rgb)).add("alpha", op.alpha);
      break;
    case DrawOp::Kind::text:
      o.add("op", "text").add("text", op.text).add("x", op.x1).add("y", op.y1);
      o.add_raw("rgb", rgb_json(op.rgb)).add("font", op.font);
      o.add("halign", halign_name(op.halign)).add("valign", valign_name(op.valign));
      if (op.max_width > 0) o.add("max_width", op.max_width);
      break;
    case DrawOp::Kind::sprite:
      o.add("op", "sprite").add("sprite", op.text).add("frame", op.frame);
      o.add("x", op.x1).add("y", op.y1);
      if (op.angle != 0) o.add("angle", op.angle);
      break;
  }
  return o.text();
}

}  // namespace vq
