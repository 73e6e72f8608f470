// Where the room goes on the display and the display in the window.
#include "platform/common/view_mapping.h"

#include <gtest/gtest.h>

#include "platform/common/display_profile.h"
#include "runtime/scene.h"

namespace vq {
namespace {

struct Profile {
  const char* name;
  DisplayMetrics display;
};

const Profile kProfiles[] = {
    {"short", *parse_display_profile("short")},
    {"tall", *parse_display_profile("tall")},
    {"tablet 4:3", {1536, 2048, 320}},
    {"landscape", {1920, 1080, 160}},
    {"tiny", {240, 320, 120}},
};

TEST(ViewMappingTest, RoomRoundTripsThroughPixels) {
  for (const Profile& p : kProfiles) {
    SCOPED_TRACE(p.name);
    const ViewTransform view = room_view(p.display, banner_height_px(p.display));
    for (const Point2 room :
         {Point2{0, 0}, Point2{240, 380}, Point2{480, 760}, Point2{13.5, 701}}) {
      const Point2 px = view.apply(room.x, room.y);
      const Point2 back = view.invert(px.x, px.y);
      EXPECT_NEAR(back.x, room.x, 1e-9);
      EXPECT_NEAR(back.y, room.y, 1e-9);
    }
  }
}

TEST(ViewMappingTest, RoomStaysClearOfTheBannerAndInsideTheDisplay) {
  for (const Profile& p : kProfiles) {
    SCOPED_TRACE(p.name);
    const int banner = banner_height_px(p.display);
    const ViewTransform view = room_view(p.display, banner);
    const Point2 top_left = view.apply(0, 0);
    const Point2 bottom_right = view.apply(kRoomWidth, kRoomHeight);
    const double banner_top = p.display.height_px - banner;
    const double margin_dp = (banner_top - bottom_right.y) / display_density(p.display);
    EXPECT_GE(margin_dp, kBannerMarginDp);
    EXPECT_GE(top_left.x, 0);
    EXPECT_GE(top_left.y, 0);
    EXPECT_LE(bottom_right.x, p.display.width_px + 1e-9);
    // Centred across, and as large as fits: one of the two sides touches.
    EXPECT_NEAR(top_left.x, p.display.width_px - bottom_right.x, 1e-9);
    const bool fills_width = std::abs(bottom_right.x - top_left.x - p.display.width_px) < 1e-6;
    const bool fills_height = std::abs(margin_dp - kBannerMarginDp) < 1;
    EXPECT_TRUE(fills_width || fills_height);
  }
}

TEST(ViewMappingTest, KeepsTheRoomsAspect) {
  for (const Profile& p : kProfiles) {
    SCOPED_TRACE(p.name);
    const ViewTransform view = room_view(p.display, banner_height_px(p.display));
    const Point2 a = view.apply(0, 0), b = view.apply(kRoomWidth, kRoomHeight);
    EXPECT_NEAR((b.x - a.x) / (b.y - a.y), kRoomWidth / kRoomHeight, 1e-9);
  }
}

TEST(ViewMappingTest, BannerIsThreeHundredTwentyByFiftyDp) {
  struct Case {
    DisplayMetrics display;
    int width, height;
  } cases[] = {
      {{1080, 2340, 420}, 840, 131},
      {{720, 1280, 320}, 640, 100},
      {{320, 480, 160}, 320, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(banner_width_px(c.display), c.width);
    EXPECT_EQ(banner_height_px(c.display), c.height);
  }
}

TEST(ViewMappingTest, DisplayFitsTheWindowCentredAndBack) {
  struct Case {
    int dw, dh, ow, oh;
    double scale, dx, dy;
  } cases[] = {
      {1080, 2340, 432, 936, 0.4, 0, 0},    // the same aspect
      {1080, 2340, 800, 936, 0.4, 184, 0},  // wider window: bars left and right
      {720, 1280, 720, 1600, 1, 0, 160},    // taller window: bars above and below
  };
  for (const Case& c : cases) {
    const ViewTransform fit = display_fit(c.dw, c.dh, c.ow, c.oh);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    EXPECT_NEAR(fit.dx, c.dx, 1e-9);
    EXPECT_NEAR(fit.dy, c.dy, 1e-9);
    // A room point through both steps comes back from window pixels.
    const DisplayMetrics d{c.dw, c.dh, 320};
    const ViewTransform both = room_view(d, banner_height_px(d)).then(fit);
    const Point2 px = both.apply(100, 600);
    const Point2 back = both.invert(px.x, px.y);
    EXPECT_NEAR(back.x, 100, 1e-9);
    EXPECT_NEAR(back.y, 600, 1e-9);
  }
}

}  // namespace
}  // namespace vq
