// A frame's drawing as the scene recorded it (RecordingDrawing), put on the
// screen through SdlDrawing, and compared with the previous frame's at the
// resolution of output pixels: the frame loop draws and presents only a
// frame that looks different.
#pragma once

#include <SDL_rect.h>

#include <vector>

#include "platform/common/changed_areas.h"
#include "platform/common/recording_drawing.h"
#include "platform/common/same_picture.h"
#include "platform/common/view_mapping.h"

namespace vq {

class SdlDrawing;

// Draws the ops, in order, in room units through the drawing's room view.
void replay(SdlDrawing& drawing, const std::vector<DrawOp>& ops);

// The output pixels each op draws on (a little more, for smoothed edges),
// through the drawing's room view; an empty rectangle for nothing.
std::vector<PixelRect> op_extents(SdlDrawing& drawing, const std::vector<DrawOp>& ops);

inline SDL_Rect to_sdl(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}

}  // namespace vq
