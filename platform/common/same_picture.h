// The one test of whether a frame's picture changed, for every front end:
// two frames' ops compared at the resolution of the output's pixels. A
// change smaller than a pixel (the knob's creep along the bar, a slow turn)
// is no change, so the frame is not painted; it adds up until it shows,
// since the picture kept for comparison is the one last painted.
#pragma once

#include <vector>

#include "platform/common/recording_drawing.h"
#include "platform/common/view_mapping.h"

namespace vq {

// Whether two ops put the same pixels on the screen when drawn through
// `room` (room units to output pixels): the same kind, colour, alpha, text
// and sprite frame, at the same places rounded to whole output pixels. A
// sprite's turn counts once its farthest corner has moved a whole pixel.
bool same_op(const DrawOp& a, const DrawOp& b, const ViewTransform& room);

// The same ops in the same order, each the same on the screen.
bool same_on_screen(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b,
                    const ViewTransform& room);

// Whether two frames read the same: the same texts in the same order,
// wherever they stand.
bool same_texts(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b);

}  // namespace vq
