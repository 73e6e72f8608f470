// Ads, store links and sharing.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "outreach/ads.h"
#include "outreach/outreach_settings.h"
#include "outreach/store_links.h"

namespace vq::testing {
namespace {

int count_of(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(BannerTest, CallsInOrderCentredOnTheBottomEdgeInPixels) {
  struct Case {
    const char* profile;
    int banner_w, banner_h;
    const char* x;
    const char* y;
  } cases[] = {{"tall", 840, 131, "120", "2209"},
               {"short", 640, 100, "40", "1180"},
               {"1001x2001@160", 320, 50, "340.5", "1951"}};
  for (const Case& c : cases) {
    AppHarness h(display_options(c.profile), "room4");
    const std::string banner = BANNER_ID;
    EXPECT_EQ(banner, kOutreach.ad_banner_id);
    const std::vector<std::string> want = {
        "configure child_directed=1 non_personalized=1",
        "init " + banner,
        std::string("banner_move ") + c.x + " " + c.y,
        "banner_add " + banner + " 6 " + c.x + " " + c.y,
    };
    const auto& calls = h.app().ads().calls();
    ASSERT_GE(calls.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4), want) << c.profile;
    EXPECT_EQ(h.app().os().log_lines().back(),
              std::string("--Moved banner to: ") + c.x + "," + c.y);
  }
}

class InterstitialTest : public ::testing::Test {
 protected:
  InterstitialTest() : h_({}, "room4") {}
  int shows() { return count_of(h_.app().ads().calls(), "interstitial_show"); }
  void notify(double id, const char* type, double loaded) {
    Notification n;
    n.values["id"] = id;
    n.values["type"] = std::string(type);
    n.values["loaded"] = loaded;
    h_.scene().post_notification(n);
    h_.frames(1);
  }
  AppHarness h_;
};

TEST_F(InterstitialTest, LoadsOnCreationAndShowsNothingBeforeReady) {
  const auto& calls = h_.app().ads().calls();
  EXPECT_EQ(count_of(calls, "interstitial_load"), 1);
  EXPECT_EQ(count_of(calls, "init " + std::string(kOutreach.ad_interstitial_id) + " " +
                                std::string(kOutreach.ad_app_id)),
            1);
  h_.tap("o_indo");
  EXPECT_EQ(shows(), 0);
  h_.app().ads().set_status("Ready");  // ready only after the change: not remembered
  h_.frames(1);                        // the controller, still there, polls it
  h_.tap("o_main");
  EXPECT_EQ(shows(), 1);
}

TEST_F(InterstitialTest, ReadyByStatusShowsOnceOnTheNextRoomEnd) {
  h_.app().ads().set_status("Ready");
  h_.frames(1);
  h_.app().ads().set_status("Not ready");
  h_.tap("o_indo");
  EXPECT_EQ(shows(), 1);
  // The one controller stays: no second load, nothing shown until ready.
  EXPECT_EQ(count_of(h_.app().ads().calls(), "interstitial_load"), 1);
  h_.tap("o_main");
  EXPECT_EQ(shows(), 1);
}

// Both rooms place a controller; the first one made stays through every room
// change, the cover's included, and no room makes another or loads again.
TEST_F(InterstitialTest, OneControllerOutlivesEveryRoomChange) {
  const InstanceId id = h_.newest("ads_sorrin")->id;
  for (const char* control : {"o_indo", "o_main", "object7awal", "o_main", "o_indo"}) {
    h_.tap(control);
    ASSERT_EQ(h_.count("ads_sorrin"), 1) << control;
    EXPECT_EQ(h_.newest("ads_sorrin")->id, id) << control;
  }
  EXPECT_EQ(count_of(h_.app().ads().calls(), "interstitial_load"), 1);
}

// A room change while a song plays (the section's button on an English
// track screen leaves room4 with the song on; track 2's Backspace leaves for
// the cover) shows nothing and keeps the ad for the next silent room end.
TEST_F(InterstitialTest, NeverShownWhileASongPlays) {
  h_.app().ads().set_status("Ready");
  h_.frames(1);
  h_.app().ads().set_status("Not ready");
  h_.tap("o_indo");  // silent: shown
  ASSERT_EQ(shows(), 1);
  h_.app().ads().set_status("Ready");
  h_.frames(1);
  h_.app().ads().set_status("Not ready");
  h_.tap("object7");
  h_.tap("j2");
  h_.frames(30);
  ASSERT_FALSE(h_.playing_sounds().empty());
  h_.scene().goto_room("cover");  // as track 2's Backspace does, the song still on
  EXPECT_EQ(shows(), 1);
  h_.app().audio().stop_all();
  h_.tap("o_main");
  EXPECT_EQ(shows(), 2);
  // A paused song is silence too.
  h_.app().ads().set_status("Ready");
  h_.frames(1);
  const PlaybackHandle paused =
      h_.app().audio().start(h_.app().audio().find_sound("sound_1"), 10, true);
  h_.app().audio().pause(AudioRef::playback(h_.app().audio().find_sound("sound_1"), paused));
  h_.tap("o_indo");
  EXPECT_EQ(shows(), 3);
}

TEST_F(InterstitialTest, OnlyTheRightNotificationMakesItReady) {
  notify(9816, "interstitial_load", 1);
  notify(9817, "banner_load", 1);
  notify(9817, "interstitial_load", 0);
  notify(9817, "interstitial_load", 2);
  h_.tap("o_indo");
  EXPECT_EQ(shows(), 0);
  notify(9817, "interstitial_load", 1);
  h_.tap("o_main");
  EXPECT_EQ(shows(), 1);
}

TEST(LinkTest, EachButtonOpensItsOnePageOncePerPress) {
  struct Case {
    const char* kind;
    const char* package;
  } cases[] = {{"o_promo", "com.velkor.sorvane"},
               {"o_tiluk", "com.velkor.Tiluk"},
               {"o_quonder", "com.velkor.Quonder"},
               {"o_pravelle", "com.velkor.pravelle"},
               {"o_dornival", "com.velkor.dornival"}};
  for (const Case& c : cases) {
    AppHarness h({}, "cover");  // the "more apps" strip
    h.app().audio().start(h.app().audio().find_sound("sound_1"), 10, true);
    const auto before = h.kinds();
    h.tap(c.kind);
    h.tap(c.kind);
    const std::string url =
        std::string(kOutreach.store_base) + "/store/apps/details?id=" + c.package;
    EXPECT_EQ(h.app().os().urls(), (std::vector<std::string>{url, url})) << c.kind;
    EXPECT_EQ(h.kinds(), before);
    EXPECT_EQ(h.scene().room(), "cover");
    EXPECT_EQ(h.playing_sounds().size(), 1u);
  }
}

TEST(ShareTest, SharesTheTitleAtTheStoreLink) {
  AppHarness h({}, "cover");
  h.tap("o_share");
  EXPECT_EQ(h.app().os().shares(),
            std::vector<std::string>{"Valquen at " + std::string(kOutreach.store_base) +
                                     "/store/apps/details?id=com.velkor.fenwaric"});
  EXPECT_EQ(h.scene().room(), "cover");
  EXPECT_TRUE(h.app().os().urls().empty());
}

}  // namespace
}  // namespace vq::testing
