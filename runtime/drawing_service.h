// 2D drawing in room units. The state (colour, alpha, font, alignment) is
// set first and applies to every primitive drawn after it, until changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

inline constexpr std::string_view kDefaultFont = "default";

struct DrawState {
  Rgb colour{0, 0, 0};
  double alpha = 1;
  std::string font{kDefaultFont};
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double text_max_width = 0;  // room units; wider text is shrunk to fit. 0: no limit
};

struct Sprite;

class DrawingService {
 public:
  virtual ~DrawingService() = default;

  void set_colour(Rgb c) { state_.colour = c; }
  void set_alpha(double a) { state_.alpha = a; }
  void set_font(std::string_view font) { state_.font = font; }
  void set_halign(HAlign h) { state_.halign = h; }
  void set_valign(VAlign v) { state_.valign = v; }
  void set_text_max_width(double width) { state_.text_max_width = width; }
  const DrawState& state() const { return state_; }

  virtual void begin_frame() {}
  virtual void end_frame() {}

  // Filled rectangle between two corners, in the current colour and alpha.
  virtual void fill_rect(double x1, double y1, double x2, double y2) = 0;
  // Text anchored at (x, y) by the current alignment, font, colour, alpha.
  // Each font name has its own size (the backend's choice).
  virtual void text(double x, double y, std::string_view text) = 0;
  // A sprite frame with its origin at (x, y); angle in degrees,
  // counter-clockwise, about the origin. Opaque and untinted.
  virtual void sprite(const Sprite& sprite, int frame, double x, double y, double angle = 0) = 0;

 protected:
  DrawState state_;
};

}  // namespace vq
