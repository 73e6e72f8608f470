// The lists, the rooms and the menu and exit controls.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "screens/track_lists.h"
#include "screens/track_screen.h"

namespace vq::testing {
namespace {

struct At {
  double x, y;
  bool operator==(const At&) const = default;
};

At where(AppHarness& h, const std::string& kind) {
  Instance* i = h.newest(kind);
  EXPECT_NE(i, nullptr) << kind;
  return i ? At{i->x, i->y} : At{-1, -1};
}

TEST(ListTest, IndonesianEntriesAndHome) {
  AppHarness h({}, "rm_mainind");
  h.tap("object7");
  EXPECT_EQ(where(h, "object34"), (At{432, 0}));
  const double ys[] = {3,   31,  59,  87,  115, 142, 170, 198, 225, 250,
                       277, 307, 332, 359, 386, 414, 442, 468, 495, 525};
  for (int k = 1; k <= 40; ++k) {
    double x = k <= 20 ? 2 : (k == 21 || k == 22) ? 228 : k == 27 ? 238 : 237;
    EXPECT_EQ(where(h, "j" + std::to_string(k)), (At{x, ys[(k - 1) % 20]})) << k;
  }
  // Created in number order, after the home button.
  std::vector<std::string> kinds = h.kinds();
  auto home = std::find(kinds.begin(), kinds.end(), "object34");
  ASSERT_NE(home, kinds.end());
  EXPECT_EQ(*(home + 1), "j1");
  EXPECT_EQ(*(home + 40), "j40");
}

TEST(ListTest, EnglishRowsDependOnTheButtonThatBuildsThem) {
  struct Case {
    const char* start_room;
    EnglishRows rows;
    double first_y, last_y;
  } cases[] = {{"room4", EnglishRows::from_menu, 49, 539},
               {"room4", EnglishRows::from_track_screen, 46, 503}};
  for (const Case& c : cases) {
    AppHarness h({}, c.start_room);
    if (c.rows == EnglishRows::from_menu) {
      h.tap("o_english");
    } else {
      open_track(h.scene(), h.screen_kinds(), {Collection::english, 4});
      h.tap("object7e");
    }
    EXPECT_EQ(where(h, "object250"), (At{427, 2}));
    EXPECT_EQ(where(h, "object77"), (At{0, 0}));
    EXPECT_EQ(where(h, "j1e"), (At{11, c.first_y}));
    EXPECT_EQ(where(h, "j15e"), (At{11, c.last_y}));
    EXPECT_EQ(where(h, "j16e"), (At{247, c.first_y}));
    EXPECT_EQ(where(h, "j30e"), (At{247, c.last_y}));
    for (int k = 1; k <= 30; ++k) {
      EXPECT_EQ(where(h, "j" + std::to_string(k) + "e").y, english_entry_position(k, c.rows).y);
    }
  }
}

TEST(ListTest, AListShowsNoFiguresAndPlaysNothing) {
  AppHarness h({}, "rm_mainind");
  h.tap("object7");
  h.tap("j3");
  h.frames(10);
  ASSERT_FALSE(h.playing_sounds().empty());
  h.tap("object7");  // from the playing track: silent at once
  EXPECT_TRUE(h.playing_sounds().empty());
  for (const char* figure : {"obint", "omuter", "ucing", "oendog", "bintang"}) {
    EXPECT_EQ(h.count(figure), 0) << figure;
  }
  h.frames(30);
  EXPECT_TRUE(h.playing_sounds().empty());
}

TEST(ListTest, TheEnglishListTwiceInOneRoomLeavesTwoPictures) {
  AppHarness h({}, "room4");
  h.tap("o_english");
  h.tap("j2e");
  h.tap("object7e");
  EXPECT_EQ(h.count("object77"), 2);
  EXPECT_EQ(h.count("j30e"), 1);
}

TEST(ListTest, EveryEntryDrawsItsNumberAndTitle) {
  AppHarness h({}, "room4");
  h.tap("o_english");
  std::vector<std::string> texts;
  for (const DrawOp& op : h.app().drawing().ops()) {
    if (op.kind == DrawOp::Kind::text) texts.push_back(op.text);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "30"), texts.end());
  EXPECT_GE(texts.size(), 60u);  // a number and a title for each of the 30 entries
}

TEST(HomeTest, BothHomeButtonsStopSoundAndStartTheMenu) {
  for (const char* list_button : {"object7", "object7e"}) {
    AppHarness h({}, "room4");
    const bool english = std::string(list_button) == "object7e";
    open_track(h.scene(), h.screen_kinds(),
               {english ? Collection::english : Collection::indonesian, 2});
    h.frames(5);
    ASSERT_FALSE(h.playing_sounds().empty());
    h.tap(list_button);
    h.tap(english ? "object250" : "object34");
    EXPECT_EQ(h.scene().room(), "room4");
    EXPECT_TRUE(h.playing_sounds().empty());
    EXPECT_EQ(h.count("o_indo"), 1);
    EXPECT_EQ(h.count("object77"), 0);
  }
}

TEST(HomeTest, EnglishHomeInTheMenuBringsTheMenuBack) {
  AppHarness h({}, "room4");
  h.tap("o_english");
  EXPECT_EQ(h.count("o_indo"), 0);
  h.tap("object250");
  EXPECT_EQ(h.count("o_indo"), 1);
  EXPECT_EQ(h.count("o_english"), 1);
  EXPECT_EQ(h.count("j1e"), 0);
}

TEST(MenuTest, EachControlGoesWhereItSays) {
  struct Case {
    const char* room;
    const char* control;
    const char* then_room;
  } cases[] = {{"room4", "object7awal", "cover"},
               {"room4", "o_indo", "rm_mainind"},
               {"cover", "o_main", "room4"},
               {"rm_mainind", "o_main", "room4"}};
  for (const Case& c : cases) {
    AppHarness h({}, c.room);
    h.tap(c.control);
    EXPECT_EQ(h.scene().room(), c.then_room) << c.control;
    EXPECT_FALSE(h.scene().ended());
  }
}

TEST(MenuTest, MenuMovesThatKeepOrStopSound) {
  // object7awal changes room without stopping sound; o_main stops it. (o_indo
  // stops nothing either, but the section's list button puts up the figures
  // on creation, and that silences the app.)
  struct Case {
    const char* control;
    bool silences;
    const char* room;
  } cases[] = {{"object7awal", false, "room4"}, {"exit_iklan", true, "rm_mainind"}};
  for (const Case& c : cases) {
    AppHarness h({}, c.room);
    if (h.count(c.control) == 0) h.place(c.control, 416, 696);  // placed by no room
    h.app().audio().start(h.app().audio().find_sound("sound_1"), 10, true);
    h.tap(c.control);
    EXPECT_EQ(h.playing_sounds().empty(), c.silences) << c.control;
  }
  AppHarness h({}, "rm_mainind");
  h.app().audio().start(h.app().audio().find_sound("sound_1"), 10, true);
  h.tap("o_main");
  EXPECT_TRUE(h.playing_sounds().empty());
}

TEST(ExitTest, ExitControlsEndTheApp) {
  {
    AppHarness h({}, "cover");
    h.tap("exit_game");
    EXPECT_TRUE(h.scene().ended());
    EXPECT_TRUE(h.app().os().exited());
  }
  {
    AppHarness h({}, "room4");
    h.place("exit_promo", 432, 0);  // placed by no room
    h.app().audio().start(h.app().audio().find_sound("sound_2"), 10, true);
    h.tap("exit_promo");
    EXPECT_TRUE(h.scene().ended());
    EXPECT_TRUE(h.playing_sounds().empty());
    EXPECT_EQ(
        std::count(h.app().ads().calls().begin(), h.app().ads().calls().end(), "interstitial_show"),
        0);
  }
}

// exit_iklan on a track screen: silence, and the player treats it as an ended
// playback. Presses come before the per-frame handlers, so with loop on the
// player starts the track again from the top in that same frame; with loop
// off it stays silent.
TEST(ExitTest, SilenceOnATrackScreenWithLoopOnAndOff) {
  for (bool loop : {true, false}) {
    AppHarness h({}, "rm_mainind");
    h.tap("object7");
    h.tap("j4");
    h.frames(5);
    if (loop) h.tap_at(45, 531);  // the loop toggle (tall display)
    h.frames(2);
    h.place("exit_iklan", 416, 696);  // placed by no room
    const auto elements_before = h.kinds();
    const PlaybackHandle before = h.app().audio().playbacks().at(0).handle;
    h.press_at(where(h, "exit_iklan").x + 5, where(h, "exit_iklan").y + 5);
    EXPECT_EQ(h.kinds(), elements_before);
    const auto live = h.app().audio().playbacks();
    if (loop) {
      ASSERT_EQ(live.size(), 1u);
      EXPECT_NE(live[0].handle, before);
      EXPECT_NEAR(live[0].position, 1.0 / 60, 1e-3);
    } else {
      EXPECT_TRUE(live.empty());
    }
    h.frames(30);
    EXPECT_EQ(h.playing_sounds().empty(), !loop) << "loop " << loop;
  }
}

// The whole app from the start room, as a child would walk it.
TEST(WalkTest, ThroughTheWholeApp) {
  AppHarness h;
  EXPECT_EQ(h.scene().room(), "cover");
  h.tap("o_main");
  EXPECT_EQ(h.scene().room(), "room4");
  h.tap("o_indo");
  EXPECT_EQ(h.scene().room(), "rm_mainind");
  EXPECT_EQ(h.count("obint"), 1);
  h.tap("object7");
  EXPECT_EQ(h.count("j40"), 1);
  h.tap("j12");
  h.frames(30);
  EXPECT_EQ(h.playing_sounds(), std::vector<std::string>{"sound_12"});
  h.tap("o_next12");
  h.frames(30);
  EXPECT_EQ(h.playing_sounds(), std::vector<std::string>{"sound_13"});
  h.tap("object7");
  h.tap("object34");
  EXPECT_EQ(h.scene().room(), "room4");
  h.tap("o_english");
  h.tap("j7e");
  h.frames(30);
  EXPECT_EQ(h.playing_sounds(), std::vector<std::string>{"sounde7"});
  h.tap("o_back7e");
  h.frames(30);
  EXPECT_EQ(h.playing_sounds(), std::vector<std::string>{"sounde6"});
  h.tap("object7e");
  h.tap("object250");
  EXPECT_EQ(h.scene().room(), "room4");
  EXPECT_TRUE(h.playing_sounds().empty());
}

}  // namespace
}  // namespace vq::testing
