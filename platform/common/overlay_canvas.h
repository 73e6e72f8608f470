// What the front ends draw over the app (ad pictures, notes, the grown-up
// gate, touch ripples), in display pixels. Each front end's drawing service
// offers it.
#pragma once

#include <string_view>

#include "runtime/drawing_service.h"

namespace vq {

class OverlayCanvas {
 public:
  virtual ~OverlayCanvas() = default;
  virtual void display_rect(double x1, double y1, double x2, double y2, Rgb colour,
                            double alpha) = 0;
  // A filled circle centred on (cx, cy).
  virtual void display_disc(double cx, double cy, double radius, Rgb colour, double alpha) = 0;
  // Text `size_px` tall, anchored at (x, y) by the alignment.
  virtual void display_text(double x, double y, std::string_view text, Rgb colour, double size_px,
                            HAlign halign, VAlign valign) = 0;
};

}  // namespace vq
