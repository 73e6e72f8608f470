// Clear-screen, decorations, the track screen and stepping.
#include <gtest/gtest.h>

#include <set>

#include "app_fixture.h"
#include "playback/player_control.h"
#include "screens/screen_ops.h"
#include "screens/track_lists.h"
#include "screens/track_screen.h"

namespace vq::testing {
namespace {

struct Placed {
  std::string kind;
  double x, y, depth;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> placed(AppHarness& h) {
  std::vector<Placed> out;
  for (const Instance* i : h.scene().instances())
    out.push_back({i->kind->name, i->x, i->y, i->depth});
  return out;
}

std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << p.kind << "@" << p.x << "," << p.y << " d" << p.depth;
}

TEST(ClearScreenTest, OnAnEmptyScreenAndTwiceInARow) {
  AppHarness h({}, "rm_mainind");
  hapus_objek(h.scene());
  const auto once = h.kinds();
  hapus_objek(h.scene());
  EXPECT_EQ(h.kinds(), once);
  // The room's object7 and o_main are gone; the figures but ucing too.
  for (const char* gone : {"object7", "o_main", "obint", "omuter", "oendog", "bintang"}) {
    EXPECT_EQ(h.count(gone), 0) << gone;
  }
  for (const char* kept : {"ucing", "o_iklan", "ads_sorrin"}) {
    EXPECT_EQ(h.count(kept), 1) << kept;
  }
}

TEST(ClearScreenTest, LeavesExitsLinksShareAdsAndTheEnglishPicture) {
  AppHarness h({}, "room4");
  // room4 places none of these; a room that did would keep them.
  for (const char* kind : {"exit_promo", "exit_iklan", "o_promo", "o_share"}) h.place(kind, 0, 0);
  build_english_list(h.scene(), h.screen_kinds(), EnglishRows::from_menu);
  open_track(h.scene(), h.screen_kinds(), {Collection::english, 3});
  hapus_objek(h.scene());
  const std::vector<std::string> kinds = h.kinds();
  std::multiset<std::string> left(kinds.begin(), kinds.end());
  EXPECT_EQ(left,
            (std::multiset<std::string>{"o_iklan", "ads_sorrin", "bg_menu", "exit_promo",
                                        "exit_iklan", "o_promo", "o_share", "object77", "ucing"}));
}

// The layout table, for both display classes.
TEST(TrackScreenTest, ElementsPositionsAndDepthsByDisplayClass) {
  struct Case {
    const char* profile;
    double y1, y2, ucing_y, egg_y, star_y;
  } cases[] = {{"short", 545, 533, 438, 538, 496}, {"tall", 507, 496, 401, 500, 460}};
  for (const Case& c : cases) {
    AppHarness h(display_options(c.profile), "rm_mainind");
    open_track(h.scene(), h.screen_kinds(), {Collection::indonesian, 7});
    const double d = 100;  // figures' default depth
    std::vector<Placed> got = placed(h);
    // Room furniture that clear-screen leaves in place comes first.
    std::erase_if(got, [](const Placed& p) {
      return p.kind == "o_iklan" || p.kind == "ads_sorrin" || p.kind == "bg_indo";
    });
    const std::vector<Placed> screen = {
        {"object7", 217, c.y1, 0},
        {"obint", 40, 0, d},
        {"omuter", 40, 325, d},
        {"ucing", -60, c.ucing_y, d},
        {"oendog", 48, c.egg_y, 0},
        {"bintang", 407, c.star_y, d},
        {"oPlayer_Minimalist7", 369, c.y2, -10000},
        {"o_back7", 120, c.y1, 0},
        {"o_next7", 310, c.y1, 0},
        {"o_7", 0, 0, 150},  // its title card, behind the figures
    };
    EXPECT_EQ(got, screen) << c.profile;
  }
}

// The same screen whether reached from the list, from previous or from next.
TEST(TrackScreenTest, SameScreenFromListPreviousAndNext) {
  auto screen_after = [](auto&& reach) {
    AppHarness h({}, "rm_mainind");
    reach(h);
    h.frames(1);
    std::vector<Placed> got = placed(h);
    std::erase_if(got,
                  [](const Placed& p) { return p.kind == "o_iklan" || p.kind == "ads_sorrin"; });
    return got;
  };
  auto from_list = screen_after([](AppHarness& h) {
    h.tap("object7");
    h.tap("j5");
  });
  auto from_next = screen_after([](AppHarness& h) {
    open_track(h.scene(), h.screen_kinds(), {Collection::indonesian, 4});
    h.tap("o_next4");
  });
  auto from_previous = screen_after([](AppHarness& h) {
    open_track(h.scene(), h.screen_kinds(), {Collection::indonesian, 6});
    h.tap("o_back6");
  });
  EXPECT_EQ(from_list, from_next);
  EXPECT_EQ(from_list, from_previous);
  EXPECT_EQ(from_list.back().kind, "o_5");
}

// Next and previous through every track of both collections, one track a
// press, wrapping at both ends.
TEST(SteppingTest, EveryTrackBothWaysWithWraps) {
  AppHarness h({}, "room4");
  for (Collection collection : {Collection::indonesian, Collection::english}) {
    const int n = track_count(collection);
    open_track(h.scene(), h.screen_kinds(), {collection, 1});
    for (int step = 1; step <= n; ++step) {
      const Track at{collection, step};
      ASSERT_EQ(h.count(family_kind("oPlayer_Minimalist", at)), 1) << step;
      h.tap(family_kind("o_next", at));
    }
    EXPECT_EQ(h.count(family_kind("o_next", {collection, 1})), 1) << "next wraps to 1";
    h.tap(family_kind("o_back", {collection, 1}));
    EXPECT_EQ(h.count(family_kind("o_back", {collection, n})), 1) << "previous wraps to the last";
    for (int step = n; step > 1; --step) {
      h.tap(family_kind("o_back", {collection, step}));
      ASSERT_EQ(h.count(family_kind("o_back", {collection, step - 1})), 1) << step;
    }
  }
}

TEST(SteppingTest, EachPressLeavesOneScreenWithOneSetOfFigures) {
  AppHarness h({}, "room4");
  open_track(h.scene(), h.screen_kinds(), {Collection::english, 29});
  h.tap("o_next29e");
  h.tap("o_next30e");
  for (const char* figure : {"obint", "omuter", "ucing", "oendog", "bintang"}) {
    EXPECT_EQ(h.count(figure), 1) << figure;
  }
  int players = 0;
  for (const Instance* i : h.scene().instances()) players += i->kind->dump_group == "players";
  EXPECT_EQ(players, 1);
  EXPECT_EQ(h.count("oPlayer_Minimalist1e"), 1);
}

// Frame by frame across a run of next presses (press and release in separate
// frames, and both in one), no two tracks ever sound together.
TEST(SteppingTest, NeverTwoTracksInAnyFrame) {
  AppHarness h({}, "room4");
  Track at{Collection::indonesian, 38};
  open_track(h.scene(), h.screen_kinds(), at);
  auto check_frame = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      h.frames(1);
      std::set<std::string> sounding;
      for (const std::string& s : h.playing_sounds()) sounding.insert(s);
      ASSERT_LE(sounding.size(), 1u) << "at track " << at.number;
    }
  };
  for (int press = 0; press < 8; ++press) {
    auto [x, y] = h.centre_of(family_kind("o_next", at));
    h.app().input().press(x, y);
    if (press % 2) h.app().input().release(x, y);
    check_frame(1);
    h.app().input().release(x, y);
    check_frame(3);
    at = next_track(at);
    ASSERT_EQ(h.count(family_kind("oPlayer_Minimalist", at)), 1);
    EXPECT_EQ(h.playing_sounds(), std::vector<std::string>{sound_asset_name(at)});
  }
}

TEST(BackKeyTest, TrackTwoGoesToTheCoverOnlyInItsCreationFrame) {
  for (Collection collection : {Collection::indonesian, Collection::english}) {
    const Track one{collection, 1};
    {
      AppHarness h({}, "room4");
      open_track(h.scene(), h.screen_kinds(), one);
      h.app().input().backspace();
      h.tap(family_kind("o_next", one));  // Backspace in the frame track 2 is built
      EXPECT_EQ(h.scene().room(), "cover");
    }
    {
      AppHarness h({}, "room4");
      open_track(h.scene(), h.screen_kinds(), one);
      h.tap(family_kind("o_next", one));
      h.app().input().backspace();  // a frame later: nothing
      h.frames(2);
      EXPECT_EQ(h.scene().room(), "room4");
      EXPECT_EQ(h.count(family_kind("o_back", {collection, 2})), 1);
    }
  }
}

}  // namespace
}  // namespace vq::testing
