// The desktop's and the web page's simulated ad network paces interstitials
// (at most one in ten minutes), keeps touches from the app for a moment
// after one closes, and its close button never lies over anything that
// leaves or ends the app.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembly/app_assembly.h"
#include "platform/common/recording_drawing.h"
#include "platform/common/simulated_ads.h"
#include "platform/common/view_mapping.h"
#include "platform/headless/headless_app.h"

namespace vq {
namespace {

TEST(SimulatedAdsPaceTest, TheNextInterstitialIsReadyTenMinutesAfterTheLastWasShown) {
  double now = 0;
  SimulatedAds ads({1080, 2340, 420}, [&] { return now; });
  ads.interstitial_load();
  now = 3;
  ASSERT_EQ(ads.interstitial_status(), "Ready");
  (void)ads.take_notifications();
  ads.interstitial_show();
  ads.back();
  // Nobody asked to load again: the network makes the next one ready itself,
  // and a load asked for meanwhile does not hurry it.
  for (double t : {10.0, 300.0, 599.0}) {
    now = 3 + t;
    ads.interstitial_load();
    EXPECT_EQ(ads.interstitial_status(), "Not ready") << t;
    EXPECT_TRUE(ads.take_notifications().empty()) << t;
  }
  ASSERT_TRUE(ads.next_event());
  EXPECT_DOUBLE_EQ(*ads.next_event(), 3 + kInterstitialSpacingSeconds);
  now = 3 + kInterstitialSpacingSeconds;
  EXPECT_EQ(ads.interstitial_status(), "Ready");
  EXPECT_EQ(ads.take_notifications().size(), 1u);
}

TEST(SimulatedAdsPaceTest, TouchesAreHeldHalfASecondAfterTheCloseButton) {
  double now = 0;
  SimulatedAds ads({720, 1280, 320}, [&] { return now; });
  EXPECT_FALSE(ads.holds_touches());
  ads.interstitial_load();
  now = 3;
  ads.interstitial_show();
  EXPECT_TRUE(ads.holds_touches());
  const Box x = ads.close_button();
  now = 5;
  ads.press((x.left + x.right) / 2, (x.top + x.bottom) / 2);
  ASSERT_FALSE(ads.covering());
  for (double after : {0.0, 0.3, 0.49}) {
    now = 5 + after;
    EXPECT_TRUE(ads.holds_touches()) << after;
  }
  now = 5 + kAfterInterstitialSeconds;
  EXPECT_FALSE(ads.holds_touches());
}

// Phones from the smallest to tablets, both display classes.
const DisplayMetrics kPhones[] = {
    {360, 640, 160},   {720, 1280, 320},  {540, 1170, 210},  {1080, 2340, 420},
    {1082, 2402, 420}, {1170, 2532, 460}, {1080, 1920, 480}, {1536, 2048, 320},
};

const char* const kLeavesOrEnds[] = {"o_promo",    "o_tiluk",    "o_quonder",
                                     "o_pravelle", "o_dornival", "o_share",
                                     "exit_game",  "exit_promo", "exit_iklan"};

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// An interstitial shows as a room ends, over the room that comes next: in
// every room an ad can cover, nothing that leaves or ends the app lies under
// the close button, where a second tap would land.
TEST(InterstitialLayoutTest, NothingThatLeavesLiesUnderTheCloseButton) {
  for (const DisplayMetrics& phone : kPhones) {
    const std::string name = std::to_string(phone.width_px) + "x" +
                             std::to_string(phone.height_px) + "@" +
                             std::to_string(static_cast<int>(phone.ydpi));
    SimulatedAds ads(phone, [] { return 0.0; });
    const Box close = ads.close_button();
    const ViewTransform room = room_view(phone, banner_height_px(phone));
    const Point2 a = room.invert(close.left, close.top), b = room.invert(close.right, close.bottom);
    const Box under{a.x, a.y, b.x, b.y};
    HeadlessOptions options;
    options.display = phone;
    for (const char* room_name : {"cover", "room4", "rm_mainind"}) {
      HeadlessApp app(options);
      app.start(room_name);
      for (const Instance* i : app.scene().instances()) {
        for (const char* kind : kLeavesOrEnds) {
          if (i->kind->name != kind) continue;
          const Box box = *app.scene().press_box(*i);
          EXPECT_FALSE(overlap(box, under)) << name << " " << room_name << ": " << kind;
        }
      }
    }
  }
}

// The whole app on the simulated network, walked between the rooms.
class CalmAdsTest : public ::testing::Test {
 protected:
  CalmAdsTest()
      : assets_(default_assets_dir()),
        display_({1080, 2340, 420}),
        ads_(
            display_.metrics(), [this] { return now_; },
            [this](std::string_view line) {
              if (line == "ads: interstitial shown") ++shown_;
            }) {
    app_ = make_app({&assets_, &drawing_, &input_, &display_, &os_, &ads_}, AudioClock::frame, 60);
    app_.scene->start("room4");
  }

  // Presses the newest `kind`'s centre and releases it; an interstitial that
  // comes up is closed, as a parent would, and the moment after it passes.
  void tap(const char* kind) {
    Scene& scene = *app_.scene;
    const Instance* target = scene.newest(scene.find_kind(kind));
    ASSERT_NE(target, nullptr) << kind;
    const Box box = *scene.press_box(*target);
    const double x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    input_.press(x, y);
    frames(1);
    input_.release(x, y);
    frames(1);
    if (ads_.covering()) {
      const Box close = ads_.close_button();
      ads_.press(close.left + 1, close.top + 1);
      now_ += kAfterInterstitialSeconds;
    }
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      app_.scene->run_frame();
      now_ += 1.0 / 60;
    }
  }

  FolderAssets assets_;
  RecordingDrawing drawing_;
  ScriptedInput input_;
  FixedDisplay display_;
  RecordingOs os_;
  double now_ = 0;
  int shown_ = 0;
  SimulatedAds ads_;
  App app_;
};

TEST_F(CalmAdsTest, SixRoomChangesWithAnAdReadyShowOne) {
  frames(3 * 60);  // loaded
  ASSERT_EQ(ads_.interstitial_status(), "Ready");
  // A few seconds in each room: long enough for any room's own load.
  for (const char* control : {"o_indo", "o_main", "o_indo", "o_main", "o_indo", "o_main"}) {
    now_ += 5;
    frames(1);
    tap(control);
  }
  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(app_.scene->room(), "room4");
}

TEST_F(CalmAdsTest, TheNextComesTenMinutesLaterAtARoomChange) {
  frames(3 * 60);
  tap("o_indo");
  ASSERT_EQ(shown_, 1);
  now_ += kInterstitialSpacingSeconds - 10;
  frames(60);
  tap("o_main");
  EXPECT_EQ(shown_, 1);
  now_ += 10;
  frames(1);  // the controller hears it is ready
  tap("o_indo");
  EXPECT_EQ(shown_, 2);
}

}  // namespace
}  // namespace vq
