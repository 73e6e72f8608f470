#include "screens/rooms.h"

#include "playback/player_control.h"
#include "runtime/scene.h"
#include "screens/track_screen.h"

namespace vq {

namespace {

// The bottom band's rows, below every screen.
constexpr double kLinkRow = 606;
constexpr double kExitRow = 688;

Room cover_room() {
  return {"cover",
          {{"cover_art", 20, 70},
           {"o_main", 192, 380},
           {"exit_game", 8, kExitRow},
           {"o_share", 416, kExitRow}}};
}

Room menu_room() {
  return {"room4",
          {{"o_iklan", 0, 0},
           {"ads_sorrin", 0, 0},
           {"object7awal", 8, 8},
           {"o_indo", 60, 220},
           {"o_english", 300, 220},
           {"o_promo", 24, kLinkRow},
           {"o_tiluk", 112, kLinkRow},
           {"o_quonder", 208, kLinkRow},
           {"o_pravelle", 304, kLinkRow},
           {"o_dornival", 392, kLinkRow},
           {"exit_iklan", 8, kExitRow},
           {"o_share", 212, kExitRow},
           {"exit_promo", 416, kExitRow}}};
}

Room indonesian_room() {
  return {"rm_mainind",
          {{"o_iklan", 0, 0},
           {"ads_sorrin", 0, 0},
           {"object7", 218, 250},
           {"o_main", 192, 620},
           {"exit_iklan", 416, kExitRow}}};
}

// Builds what open-track builds for a track, minus the list button and the
// stepping controls: the player control and its starter.
void place_dev_player(Scene& scene, Instance&) {
  const Track track{Collection::indonesian, 1};
  const TrackScreenLayout layout = track_screen_layout(scene.display_class());
  scene.create(scene.find_kind(family_kind("oPlayer_Minimalist", track)), kPlayerX, layout.y2,
               kPlayerDepth);
  scene.create(scene.find_kind(family_kind("o_", track)), 0, 0);
}

}  // namespace

void register_rooms(Scene& scene) {
  ElementKind picture;
  picture.name = "cover_art";
  picture.depth = 100;
  picture.sprite = scene.sprite("cover_art");
  scene.add_kind(std::move(picture));

  ElementKind dev;
  dev.name = "dev_player_builder";
  dev.on_create = place_dev_player;
  scene.add_kind(std::move(dev));

  scene.add_room(cover_room());
  scene.add_room(menu_room());
  scene.add_room(indonesian_room());
  scene.add_room({kDevPlayerRoom, {{"dev_player_builder", 0, 0}}});
  scene.set_start_room("cover");
}

}  // namespace vq
