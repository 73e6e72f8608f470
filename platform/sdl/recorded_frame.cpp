#include "platform/sdl/recorded_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

std::vector<PixelRect> op_extents(SdlDrawing& drawing, const std::vector<DrawOp>& ops) {
  const ViewTransform& room = drawing.room_transform();
  std::vector<PixelRect> extents;
  extents.reserve(ops.size());
  for (const DrawOp& op : ops) {
    switch (op.kind) {
      case DrawOp::Kind::rect:
        extents.push_back(rect_extent(op, room));
        break;
      case DrawOp::Kind::text: {
        drawing.set_colour(op.rgb);
        drawing.set_font(op.font);
        drawing.set_halign(op.halign);
        drawing.set_valign(op.valign);
        drawing.set_text_max_width(op.max_width);
        const SDL_Rect r = drawing.text_extent(op.x1, op.y1, op.text);
        extents.push_back(r.w <= 0 || r.h <= 0 ? PixelRect{}
                                               : pixel_bounds(r.x, r.y, r.x + r.w, r.y + r.h));
        break;
      }
      case DrawOp::Kind::sprite:
        extents.push_back(sprite_extent(op, room));
        break;
    }
  }
  return extents;
}

}  // namespace vq
