// The ripple drawn where a finger lands, without a window.
#include "platform/common/touch_ripple.h"

#include <gtest/gtest.h>

#include <vector>

namespace vq {
namespace {

struct Disc {
  double x, y, radius, alpha;
};

class DiscCanvas : public OverlayCanvas {
 public:
  void display_rect(double, double, double, double, Rgb, double) override {}
  void display_text(double, double, std::string_view, Rgb, double, HAlign, VAlign) override {}
  void display_disc(double cx, double cy, double radius, Rgb, double alpha) override {
    discs.push_back({cx, cy, radius, alpha});
  }
  std::vector<Disc> discs;
};

std::vector<Disc> drawn(const TouchRipples& ripples, double now) {
  DiscCanvas canvas;
  ripples.draw(canvas, 2, now);
  return canvas.discs;
}

// Where the finger landed, growing and fading, gone after kRippleSeconds.
TEST(TouchRippleTest, GrowsAndFadesWhereTheFingerLandedThenGoes) {
  TouchRipples ripples;
  EXPECT_FALSE(ripples.any(0));
  ripples.add(100, 200, 10);
  const auto start = drawn(ripples, 10), later = drawn(ripples, 10 + kRippleSeconds / 2);
  ASSERT_EQ(start.size(), 1u);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(start[0].x, 100);
  EXPECT_EQ(start[0].y, 200);
  EXPECT_GT(later[0].radius, start[0].radius);
  EXPECT_LT(later[0].alpha, start[0].alpha);
  EXPECT_GT(later[0].alpha, 0);
  EXPECT_NE(ripples.picture(10), ripples.picture(10 + kRippleSeconds / 2));
  EXPECT_TRUE(ripples.any(10 + kRippleSeconds * 0.99));
  EXPECT_FALSE(ripples.any(10 + kRippleSeconds + 1e-9));
  EXPECT_TRUE(drawn(ripples, 10 + kRippleSeconds + 1e-9).empty());
  EXPECT_TRUE(drawn(ripples, 9).empty());  // not before it began
}

// Fingers landing together each get their own ripple.
TEST(TouchRippleTest, EachFingerItsOwn) {
  TouchRipples ripples;
  ripples.add(10, 10, 1);
  ripples.add(300, 400, 1.1);
  EXPECT_EQ(drawn(ripples, 1.2).size(), 2u);
  EXPECT_EQ(drawn(ripples, 1 + kRippleSeconds).size(), 1u);  // the first has gone
  for (int i = 0; i < 50; ++i) ripples.add(i, i, 2);
  EXPECT_LE(drawn(ripples, 2).size(), 10u);  // a storm of taps stays cheap
}

}  // namespace
}  // namespace vq
