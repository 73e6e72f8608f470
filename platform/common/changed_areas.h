// Where a frame looks different from the one on the screen, for a front end
// that keeps its picture between paints (the desktop's canvas texture, the
// web page's canvas) and repaints only the places that changed: the figures'
// step, a time, the knob. A rasteriser's cost follows the pixels drawn, and
// a whole frame draws the screen over several times.
#pragma once

#include <optional>
#include <vector>

#include "platform/common/recording_drawing.h"
#include "platform/common/view_mapping.h"

namespace vq {

// A rectangle of output pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The output pixels around a rectangle of output coordinates, with a little
// more for smoothed edges and rounding.
PixelRect pixel_bounds(double left, double top, double right, double bottom);
// The output pixels a filled rectangle or a sprite op draws on through
// `room` (room units to output pixels); a turned sprite, the circle its
// corners sweep about its origin. Text is measured by the front end.
PixelRect rect_extent(const DrawOp& op, const ViewTransform& room);
PixelRect sprite_extent(const DrawOp& op, const ViewTransform& room);

// Where frame `b` looks different from frame `a` on an output of w x h
// pixels, given each one's op extents: the places, before and after, of
// every op that changed, merged into a few rectangles. Nothing when only a
// whole repaint will do: the frames differ in their number of ops, or the
// areas would cover most of the output anyway.
std::optional<std::vector<PixelRect>> changed_areas(const std::vector<DrawOp>& a,
                                                    const std::vector<PixelRect>& a_extents,
                                                    const std::vector<DrawOp>& b,
                                                    const std::vector<PixelRect>& b_extents,
                                                    const ViewTransform& room, int w, int h);

// After the changed areas were repainted from `drawn`: what is on the
// screen. An op that looked the same (a turn of less than a pixel) kept its
// old picture, so the shown op stays the old one: small changes add up
// until they show, as they do when every frame is drawn whole.
void note_repainted(std::vector<DrawOp>& shown, std::vector<PixelRect>& shown_extents,
                    const std::vector<DrawOp>& drawn, const std::vector<PixelRect>& drawn_extents,
                    const ViewTransform& room);

}  // namespace vq
