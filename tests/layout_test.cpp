// What the screens look like to a small hand: each track screen shows its
// song's title card, the controls are big and apart, list entries carry
// their pictures and do not touch, and nothing that leaves or ends the app
// sits near the player's row. Checked on the real layouts and sprites, in
// both display classes.
#include <gtest/gtest.h>

#include <set>

#include "app_fixture.h"
#include "playback/display_class.h"
#include "playback/player_control.h"
#include "playback/track.h"
#include "screens/track_lists.h"
#include "screens/track_screen.h"

namespace vq {
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}
}  // namespace vq

namespace vq::testing {
namespace {

constexpr double kMinTarget = 64;  // units, both ways
constexpr double kAwayFromPlayer = 80;
const char* const kProfiles[] = {"short", "tall"};

// From the main menu, as a child does: the English list, then one of its songs.
void open_english_track_from_menu(AppHarness& h, const char* entry) {
  h.tap("o_english");
  h.tap(entry);
  h.frames(2);
}

struct Named {
  std::string name;
  Box box;
};

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Touching counts: entries need a gap between them.
bool touch(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

const char* room_of(Collection c) {
  return c == Collection::indonesian ? "rm_mainind" : "room4";
}

// Runs `check` on track `number`'s screen of each collection in each display
// class, each in an app of its own.
template <typename Check>
void on_every_track_screen(int number, Check check) {
  for (const char* profile : kProfiles) {
    for (Collection collection : {Collection::indonesian, Collection::english}) {
      SCOPED_TRACE(std::string(profile) + " " + room_of(collection));
      AppHarness h(display_options(profile), room_of(collection));
      const Track track{collection, number};
      open_track(h.scene(), h.screen_kinds(), track);
      check(h, track);
    }
  }
}

// A toggle's hit area as the player control tests it (without the play
// area's extra reach to the right, which runs off the screen).
Box toggle_box(Scene& scene, const char* sprite, double x, double y) {
  const Sprite* s = scene.sprite(sprite);
  return {x - s->xorigin, y - s->yorigin, x + s->xorigin, y + s->yorigin};
}

TEST(TitleCardTest, EveryTrackScreenDrawsItsStartersOwnCard) {
  for (const char* profile : kProfiles) {
    for (Collection collection : {Collection::indonesian, Collection::english}) {
      AppHarness h(display_options(profile), room_of(collection));
      std::set<std::string> pictures;
      for (int number = 1; number <= track_count(collection); ++number) {
        const Track track{collection, number};
        SCOPED_TRACE(std::string(profile) + " " + family_kind("o_", track));
        open_track(h.scene(), h.screen_kinds(), track);
        h.frames(1);
        const std::string starter = family_kind("o_", track);
        int drawn = 0;
        for (const DrawOp& op : h.app().drawing().ops()) {
          if (op.kind != DrawOp::Kind::sprite || op.text != starter) continue;
          ++drawn;
          EXPECT_EQ(op.x1, 0);
          EXPECT_EQ(op.y1, 0);
        }
        EXPECT_EQ(drawn, 1) << "the starter's card is drawn once";
        const Sprite* card = h.scene().sprite(starter);
        ASSERT_NE(card, nullptr);
        pictures.insert(card->frame_path(0));
        // The card stands clear of the figures and of every control.
        const Box at = sprite_box(*card, 0, 0);
        for (const Instance* i : h.scene().instances()) {
          const std::string& kind = i->kind->name;
          if (kind == starter || !i->kind->sprite || kind.rfind("bg_", 0) == 0) continue;
          const Box other = sprite_box(*i->kind->sprite, i->x, i->y);
          // The bunting hangs down to y 110 and the pinwheel turns within its
          // circle; both are checked by their boxes.
          EXPECT_FALSE(overlap(at, other)) << kind << " " << other;
        }
      }
      EXPECT_EQ(pictures.size(), static_cast<size_t>(track_count(collection)))
          << "every track has a card of its own";
    }
  }
}

// The English list's sign stays on its track screens: on the stage floor,
// under the controls, touching no figure, control or card.
TEST(TrackScreenTest, TheEnglishSignCoversNothing) {
  for (const char* profile : kProfiles) {
    AppHarness h(display_options(profile), "room4");
    open_english_track_from_menu(h, "j6e");
    ASSERT_EQ(h.count("object77"), 1) << profile;
    const Instance& sign = *h.newest("object77");
    const Box at = sprite_box(*sign.kind->sprite, sign.x, sign.y);
    for (const Instance* i : h.scene().instances()) {
      const std::string& kind = i->kind->name;
      if (i == &sign || !i->kind->sprite || kind.rfind("bg_", 0) == 0) continue;
      EXPECT_FALSE(overlap(at, sprite_box(*i->kind->sprite, i->x, i->y))) << profile << " " << kind;
    }
  }
}

// The track screen's controls by size: play/pause the largest of all (its
// centre at x 435 lets it grow to 90), previous and next next, loop at least
// 64, and the list button, which stops the song and leaves, no larger than
// 80; none overlaps another or the seek bar's press strip.
TEST(TrackScreenTest, ControlsAreBigAndApart) {
  struct Size {
    const char* name;
    double at_least, at_most;
  };
  const Size sizes[] = {{"play/pause", 88, 90},
                        {"loop", 64, 90},
                        {"previous", 72, 90},
                        {"next", 72, 90},
                        {"list", 0, 80}};
  on_every_track_screen(5, [&sizes](AppHarness& h, const Track& track) {
    const Collection collection = track.collection;
    h.frames(1);
    const double y2 = track_screen_layout(display_class(h.scene().display())).y2;
    const PlayerFields& f = h.newest(family_kind("oPlayer_Minimalist", track))->as<PlayerFields>();
    const char* list = collection == Collection::indonesian ? "object7" : "object7e";
    std::vector<Named> controls = {
        {"play/pause", toggle_box(h.scene(), kPlaySprite, f.play_btn_x, f.play_btn_y)},
        {"loop", toggle_box(h.scene(), kLoopSprite, f.loop_btn_x, f.loop_btn_y)},
        {"previous", *h.scene().press_box(*h.newest(family_kind("o_back", track)))},
        {"next", *h.scene().press_box(*h.newest(family_kind("o_next", track)))},
        {"list", *h.scene().press_box(*h.newest(list))},
    };
    for (size_t i = 0; i < controls.size(); ++i) {
      const Box& b = controls[i].box;
      for (double side : {b.right - b.left, b.bottom - b.top}) {
        EXPECT_GE(side, sizes[i].at_least) << controls[i].name << " " << b;
        EXPECT_LE(side, sizes[i].at_most) << controls[i].name << " " << b;
      }
      EXPECT_GE(b.left, 0) << controls[i].name << " on the screen";
      EXPECT_LE(b.right, kRoomWidth) << controls[i].name << " on the screen";
      if (i > 0) {
        EXPECT_LT(b.right - b.left, controls[0].box.right - controls[0].box.left)
            << "play/pause is larger than " << controls[i].name;
      }
    }
    const Box bar_strip{f.x_bar, y2 - 10.25, f.x_bar + 180, y2 + 10.25};
    for (size_t a = 0; a < controls.size(); ++a) {
      EXPECT_FALSE(overlap(controls[a].box, bar_strip)) << controls[a].name << " and the bar";
      for (size_t b = a + 1; b < controls.size(); ++b) {
        EXPECT_FALSE(overlap(controls[a].box, controls[b].box))
            << controls[a].name << " " << controls[a].box << " and " << controls[b].name << " "
            << controls[b].box;
      }
    }
  });
}

// The figures stand whole inside the room and touch no control: the cat and
// the egg keep clear of the loop toggle, the star of play/pause, the bunting
// of the room's exit in the top corner.
TEST(TrackScreenTest, FiguresStandInsideTheRoomClearOfTheControls) {
  on_every_track_screen(7, [](AppHarness& h, const Track& track) {
    h.frames(1);
    const PlayerFields& f = h.newest(family_kind("oPlayer_Minimalist", track))->as<PlayerFields>();
    std::vector<Named> controls = {
        {"play/pause", toggle_box(h.scene(), kPlaySprite, f.play_btn_x, f.play_btn_y)},
        {"loop", toggle_box(h.scene(), kLoopSprite, f.loop_btn_x, f.loop_btn_y)},
    };
    for (const Instance* i : h.scene().instances()) {
      const std::string& kind = i->kind->name;
      if (kind.rfind("o_back", 0) == 0 || kind.rfind("o_next", 0) == 0 || kind == "object7" ||
          kind == "object7e" || kind.rfind("exit_", 0) == 0) {
        controls.push_back({kind, *h.scene().press_box(*i)});
      }
    }
    for (const char* figure : {"obint", "omuter", "ucing", "oendog", "bintang"}) {
      const Instance* i = h.newest(figure);
      ASSERT_NE(i, nullptr) << figure;
      const Box b = sprite_box(*i->kind->sprite, i->x, i->y);
      EXPECT_GE(b.left, 0) << figure << " " << b;
      EXPECT_LE(b.right, kRoomWidth) << figure << " " << b;
      EXPECT_GE(b.top, 0) << figure << " " << b;
      for (const Named& c : controls) {
        EXPECT_FALSE(touch(b, c.box)) << figure << " " << b << " and " << c.name << " " << c.box;
      }
    }
  });
}

// Previous, list and next stand as one row centred under the title card,
// with the same gap on either side of the list button.
TEST(TrackScreenTest, TheSteppingRowIsCentredUnderTheCard) {
  on_every_track_screen(5, [](AppHarness& h, const Track& track) {
    const Box card = *h.scene().press_box(*h.newest(family_kind("o_", track)));
    const Box back = *h.scene().press_box(*h.newest(family_kind("o_back", track)));
    const Box next = *h.scene().press_box(*h.newest(family_kind("o_next", track)));
    const Box list = *h.scene().press_box(
        *h.newest(track.collection == Collection::indonesian ? "object7" : "object7e"));
    const double card_middle = (card.left + card.right) / 2;
    EXPECT_NEAR((back.left + next.right) / 2, card_middle, 3);
    EXPECT_NEAR((list.left + list.right) / 2, card_middle, 3);
    EXPECT_NEAR(list.left - back.right, next.left - list.right, 5);
  });
}

TEST(MenuLayoutTest, HomeAndMenuButtonsAreBigTargets) {
  struct Case {
    const char* room;
    const char* build;  // "" or the list to build first
    const char* kind;
  } cases[] = {{"cover", "", "o_main"},          {"room4", "", "o_indo"},
               {"room4", "", "o_english"},       {"room4", "", "object7awal"},
               {"rm_mainind", "", "object7"},    {"rm_mainind", "", "o_main"},
               {"rm_mainind", "id", "object34"}, {"room4", "en", "object250"}};
  for (const char* profile : kProfiles) {
    for (const Case& c : cases) {
      AppHarness h(display_options(profile), c.room);
      if (std::string(c.build) == "id") build_indonesian_list(h.scene(), h.screen_kinds());
      if (std::string(c.build) == "en")
        build_english_list(h.scene(), h.screen_kinds(), EnglishRows::from_menu);
      const Instance* i = h.newest(c.kind);
      ASSERT_NE(i, nullptr) << c.kind;
      const Box b = *h.scene().press_box(*i);
      EXPECT_GE(b.right - b.left, kMinTarget) << c.kind;
      EXPECT_GE(b.bottom - b.top, kMinTarget) << c.kind;
      EXPECT_GE(b.left, 0) << c.kind << " on the screen";
      EXPECT_LE(b.right, kRoomWidth) << c.kind << " on the screen";
      EXPECT_LE(b.bottom, kRoomHeight) << c.kind << " on the screen";
    }
  }
}

// Every list: each entry's box apart from every other's and from the home
// button, and each draws its song's picture.
TEST(ListLayoutTest, EntriesCarryPicturesAndDoNotTouch) {
  struct Case {
    const char* name;
    const char* room;
    std::function<void(AppHarness&)> build;
    const char* home;
  } cases[] = {
      {"Indonesian", "rm_mainind",
       [](AppHarness& h) { build_indonesian_list(h.scene(), h.screen_kinds()); }, "object34"},
      {"English from the menu", "room4",
       [](AppHarness& h) {
         build_english_list(h.scene(), h.screen_kinds(), EnglishRows::from_menu);
       },
       "object250"},
      {"English from a track", "room4",
       [](AppHarness& h) {
         build_english_list(h.scene(), h.screen_kinds(), EnglishRows::from_track_screen);
       },
       "object250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppHarness h({}, c.room);
    c.build(h);
    h.frames(1);
    std::vector<Named> entries;
    std::set<std::string> pictures_drawn;
    for (const DrawOp& op : h.app().drawing().ops()) {
      if (op.kind == DrawOp::Kind::sprite && op.text.rfind("pic_", 0) == 0)
        pictures_drawn.insert(op.text);
    }
    const Box home = *h.scene().press_box(*h.newest(c.home));
    for (const Instance* i : h.scene().instances()) {
      if (i->kind->name[0] != 'j') continue;
      entries.push_back({i->kind->name, *h.scene().press_box(*i)});
      const std::string number = i->kind->name.substr(1);
      EXPECT_TRUE(pictures_drawn.count("pic_" + number)) << i->kind->name << " draws its picture";
    }
    ASSERT_GE(entries.size(), 30u);
    for (size_t a = 0; a < entries.size(); ++a) {
      EXPECT_FALSE(touch(entries[a].box, home)) << entries[a].name << " and the home button";
      EXPECT_LE(entries[a].box.right, kRoomWidth) << entries[a].name;
      for (size_t b = a + 1; b < entries.size(); ++b) {
        EXPECT_FALSE(touch(entries[a].box, entries[b].box))
            << entries[a].name << " " << entries[a].box << " and " << entries[b].name << " "
            << entries[b].box;
      }
    }
  }
}

// Store links, share and the exits leave or end the app: on the screens
// with a player, none is within 80 units of the player's row.
TEST(OutreachLayoutTest, NothingThatLeavesIsNearThePlayersRow) {
  const std::set<std::string> leaving = {"o_promo",    "o_tiluk", "o_quonder",  "o_pravelle",
                                         "o_dornival", "o_share", "exit_promo", "exit_game"};
  on_every_track_screen(1, [&leaving](AppHarness& h, const Track&) {
    const double y2 = track_screen_layout(display_class(h.scene().display())).y2;
    for (const char* link :
         {"o_promo", "o_tiluk", "o_quonder", "o_pravelle", "o_dornival", "o_share"}) {
      EXPECT_EQ(h.count(link), 0) << link << " lives on the cover";
    }
    for (const Instance* i : h.scene().instances()) {
      const std::string& kind = i->kind->name;
      if (!leaving.count(kind)) continue;
      const Box b = *h.scene().press_box(*i);
      EXPECT_TRUE(b.top >= y2 + kAwayFromPlayer || b.bottom <= y2 - kAwayFromPlayer)
          << kind << " " << b << ", player's row at y " << y2;
    }
  });
}

// On the child's path (the main menu, the Indonesian section, both lists and
// both collections' track screens) nothing leaves or ends the app and
// nothing silences it.
TEST(OutreachLayoutTest, NoExitLinkOrMuteOnTheChildsPath) {
  const char* const leaving_or_silencing[] = {"o_promo",    "o_tiluk",    "o_quonder",
                                              "o_pravelle", "o_dornival", "o_share",
                                              "exit_game",  "exit_promo", "exit_iklan"};
  struct Step {
    const char* screen;
    const char* tap;    // from the screen before
    const char* shows;  // a kind only that screen has
  };
  const Step walk[] = {
      {"main menu", nullptr, "o_indo"},      {"Indonesian section", "o_indo", "object7"},
      {"Indonesian list", "object7", "j40"}, {"Indonesian track", "j3", "oPlayer_Minimalist3"},
      {"Indonesian list", "object7", "j40"}, {"main menu", "object34", "o_english"},
      {"English list", "o_english", "j30e"}, {"English track", "j2e", "oPlayer_Minimalist2e"},
      {"English list", "object7e", "j30e"}};
  for (const char* profile : kProfiles) {
    AppHarness h(display_options(profile), "room4");
    for (const Step& step : walk) {
      if (step.tap) h.tap(step.tap);
      h.frames(2);
      ASSERT_EQ(h.count(step.shows), 1) << profile << " " << step.screen;
      for (const char* kind : leaving_or_silencing) {
        EXPECT_EQ(h.count(kind), 0) << profile << " " << step.screen << ": " << kind;
      }
    }
  }
}

TEST(OutreachLayoutTest, TheCoverHoldsTheMoreAppsStrip) {
  AppHarness h({}, "cover");
  const Box strip = *h.scene().press_box(*h.newest("more_apps"));
  const Box start = *h.scene().press_box(*h.newest("o_main"));
  for (const char* kind :
       {"o_promo", "o_tiluk", "o_quonder", "o_pravelle", "o_dornival", "o_share"}) {
    ASSERT_EQ(h.count(kind), 1) << kind;
    const Box b = *h.scene().press_box(*h.newest(kind));
    EXPECT_TRUE(b.left >= strip.left && b.right <= strip.right && b.top >= strip.top &&
                b.bottom <= strip.bottom)
        << kind << " inside the strip";
    EXPECT_GE(b.top, start.bottom + kAwayFromPlayer) << kind << " well below the start button";
  }
}

}  // namespace
}  // namespace vq::testing
