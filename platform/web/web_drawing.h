// Drawing on the page's canvas. Each frame's primitives are recorded (the
// same records the scenario dump shows), and the canvas is painted from them
// only when they look different from what it already shows, and then only
// where they changed: a still screen costs no painting at all, a playing
// track little more than its knob and time.
#pragma once

#include <vector>

#include "platform/common/changed_areas.h"
#include "platform/common/overlay_canvas.h"
#include "platform/common/recording_drawing.h"
#include "platform/common/view_mapping.h"

namespace vq {

// The room's background, and the canvas around the room.
inline constexpr Rgb kWebBackground{255, 255, 255};

class WebDrawing : public RecordingDrawing, public OverlayCanvas {
 public:
  // Room units to canvas pixels, and the canvas size.
  void set_view(ViewTransform room, int width, int height);
  const ViewTransform& room_view() const { return room_; }

  // Overlays (banner, interstitial, notes, gate, ripples) are drawn after the frame, in
  // canvas pixels, and kept apart from the app's own records.
  void begin_overlays() { overlays_.clear(); }
  void display_rect(double x1, double y1, double x2, double y2, Rgb colour, double alpha) override;
  void display_disc(double cx, double cy, double radius, Rgb colour, double alpha) override;
  void display_text(double x, double y, std::string_view text, Rgb colour, double size_px,
                    HAlign halign, VAlign valign) override;

  // Whether this frame looks different from the last painted (same_on_screen).
  bool changed() const;
  // Whether it reads differently: a text changed (same_texts).
  bool text_changed() const;
  // Paints the canvas if this frame looks different from the last painted;
  // true if it did.
  bool paint_if_changed();
  // The next paint_if_changed paints whatever it finds (after a resize).
  void invalidate() { painted_ = false; }
  long paints() const { return paints_; }
  // Paints the whole canvas again with what it shows (the ops last painted
  // where they changed): a check that the partial paints left the picture
  // a whole paint gives.
  void paint_shown_whole() const;

 private:
  // An overlay primitive in canvas pixels; text has its own size, a disc
  // its radius (a rect op centred on x1, y1).
  struct Overlay {
    DrawOp op;
    double text_size = 0;
    double radius = 0;
    bool operator==(const Overlay&) const = default;
  };
  void paint_op(const DrawOp& op) const;
  void paint_overlays(const std::vector<Overlay>& overlays) const;
  PixelRect text_extent(const DrawOp& op) const;
  std::vector<PixelRect> op_extents() const;
  void paint_rect(double x1, double y1, double x2, double y2, Rgb colour, double alpha) const;

  ViewTransform room_;
  int width_ = 1, height_ = 1;
  std::vector<Overlay> overlays_, last_overlays_;
  std::vector<DrawOp> last_ops_;         // what the canvas shows
  std::vector<PixelRect> last_extents_;  // where each of them drew
  bool painted_ = false;
  long paints_ = 0;
};

}  // namespace vq
