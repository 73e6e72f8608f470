#include "screens/rooms.h"

#include "runtime/scene.h"
#include "screens/screen_kinds.h"

namespace vq {

namespace {

constexpr double kBackgroundDepth = 100000;  // behind everything

// Every room has a background, drawn behind everything. What leaves or ends
// the app lives only on the cover, where the platform asks a grown-up first:
// the store links and sharing in a strip of their own below the start
// button, the exit at the right edge between the start button and the strip.
// No top corner holds anything
// that leaves, since an interstitial's close button sits there and a second
// tap on it lands on the room beneath. The main menu, the Indonesian section
// and the list and track screens built inside them hold no exit and no mute:
// a child's finger on the path to a song never ends the app or silences it.
constexpr double kCoverExitX = 416, kCoverExitY = 484;
// The cover's "more apps" strip: five store links and share in one row.
constexpr double kStripX = 8, kStripY = 560;
constexpr double kStripButtonY = 606;
constexpr double kStripFirstX = 18, kStripStep = 76;

Room cover_room() {
  Room room{kCoverRoom,
            {{"bg_cover", 0, 0},
             {"cover_art", 20, 78},
             {"o_main", 192, 376},
             {"exit_game", kCoverExitX, kCoverExitY},
             {"more_apps", kStripX, kStripY}}};
  double x = kStripFirstX;
  for (const char* link :
       {"o_promo", "o_tiluk", "o_quonder", "o_pravelle", "o_dornival", "o_share"}) {
    room.layout.push_back({link, x, kStripButtonY});
    x += kStripStep;
  }
  return room;
}

Room menu_room() {
  return {kMenuRoom,
          {{"o_iklan", 0, 0},
           {"ads_sorrin", 0, 0},
           {"bg_menu", 0, 0},
           {"object7awal", 16, 48},
           {"o_indo", 56, 250},
           {"o_english", 256, 250}}};
}

Room indonesian_room() {
  return {kIndonesianRoom,
          {{"o_iklan", 0, 0},
           {"ads_sorrin", 0, 0},
           {"bg_indo", 0, 0},
           {"object7", 217, 250},  // as on the track screens: centred on x 240
           {"o_main", 192, 600}}};
}

// A kind that only shows its sprite, at a depth.
void add_picture(Scene& scene, const char* name, double depth) {
  ElementKind picture;
  picture.name = name;
  picture.depth = depth;
  picture.sprite = scene.sprite(name);
  scene.add_kind(std::move(picture));
}

}  // namespace

void register_rooms(Scene& scene) {
  add_picture(scene, "cover_art", 100);
  add_picture(scene, "more_apps", 100);
  for (const char* background : {"bg_cover", "bg_menu", "bg_indo"}) {
    add_picture(scene, background, kBackgroundDepth);
  }

  scene.add_room(cover_room());
  scene.add_room(menu_room());
  scene.add_room(indonesian_room());
  scene.set_start_room(kCoverRoom);
}

}  // namespace vq
