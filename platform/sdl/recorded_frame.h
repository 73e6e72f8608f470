// A frame's drawing as the scene recorded it (RecordingDrawing), put on the
// screen through SdlDrawing, and compared with the previous frame's at the
// resolution of output pixels: the frame loop draws and presents only a
// frame that looks different.
#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "platform/common/recording_drawing.h"
#include "platform/common/same_picture.h"
#include "platform/common/view_mapping.h"

namespace vq {

class SdlDrawing;

// Draws the ops, in order, in room units through the drawing's room view.
void replay(SdlDrawing& drawing, const std::vector<DrawOp>& ops);

// The output pixels each op draws on (a little more, for smoothed edges),
// through the drawing's room view; an empty rectangle for nothing.
std::vector<SDL_Rect> op_extents(SdlDrawing& drawing, const std::vector<DrawOp>& ops);

// Where frame `b` looks different from frame `a` on an output of w x h
// pixels, given each one's op extents: the places, before and after, of
// every op that changed, merged into a few rectangles. Nothing when only a
// whole repaint will do: the frames differ in their number of ops, or the
// areas would cover most of the output anyway.
std::optional<std::vector<SDL_Rect>> changed_areas(const std::vector<DrawOp>& a,
                                                   const std::vector<SDL_Rect>& a_extents,
                                                   const std::vector<DrawOp>& b,
                                                   const std::vector<SDL_Rect>& b_extents,
                                                   const ViewTransform& room, int w, int h);

// After the changed areas were repainted from `drawn`: what is on the
// screen. An op that looked the same (a turn of less than a pixel) kept its
// old picture, so the shown op stays the old one: small changes add up
// until they show, as they do when every frame is drawn whole.
void note_repainted(std::vector<DrawOp>& shown, std::vector<SDL_Rect>& shown_extents,
                    const std::vector<DrawOp>& drawn, const std::vector<SDL_Rect>& drawn_extents,
                    const ViewTransform& room);

}  // namespace vq
