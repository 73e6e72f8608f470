// Drawing that records what was drawn in the current frame instead of
// putting it on a screen. The scenario runner dumps it, and the PNG writer
// replays it through a real renderer.
#pragma once

#include <string>
#include <vector>

#include "runtime/drawing_service.h"

namespace vq {

struct DrawOp {
  enum class Kind { rect, text, sprite } kind = Kind::rect;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rect corners; x1, y1 the text/sprite position
  Rgb rgb;
  double alpha = 1;
  std::string text;  // the text, or the sprite's name
  std::string font;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double max_width = 0;
  const Sprite* sprite = nullptr;
  int frame = 0;
  double angle = 0;

  bool operator==(const DrawOp&) const = default;
};

class RecordingDrawing : public DrawingService {
 public:
  void begin_frame() override { frame_.clear(); }
  void fill_rect(double x1, double y1, double x2, double y2) override;
  void text(double x, double y, std::string_view text) override;
  void sprite(const Sprite& sprite, int frame, double x, double y, double angle) override;

  // What the last (or current) frame drew, in order.
  const std::vector<DrawOp>& ops() const { return frame_; }

 private:
  std::vector<DrawOp> frame_;
};

// The dump's JSON for one op.
std::string draw_op_json(const DrawOp& op);

}  // namespace vq
