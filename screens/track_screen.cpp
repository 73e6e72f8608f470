#include "screens/track_screen.h"

#include "playback/player_control.h"
#include "screens/groups.h"
#include "screens/screen_ops.h"

namespace vq {

TrackScreenLayout track_screen_layout(DisplayClass display_class) {
  if (display_class == DisplayClass::short_display) return {545, 533};
  return {507, 496};
}

const char* list_button_kind(Collection collection) {
  return collection == Collection::indonesian ? "object7" : "object7e";
}

void open_track(Scene& scene, Track track) {
  hapus_objek(scene);
  const TrackScreenLayout layout = track_screen_layout(scene.display_class());
  scene.create(scene.find_kind(list_button_kind(track.collection)), kListButtonX, layout.y1);
  scene.create(scene.find_kind(family_kind("oPlayer_Minimalist", track)), kPlayerX, layout.y2,
               kPlayerDepth);
  scene.create(scene.find_kind(family_kind("o_back", track)), kBackX, layout.y1);
  scene.create(scene.find_kind(family_kind("o_next", track)), kNextX, layout.y1);
  scene.create(scene.find_kind(family_kind("o_", track)), 0, 0);
}

Track next_track(Track track) {
  return {track.collection, track.number % track_count(track.collection) + 1};
}

// Previous from the first track opens the last, mirroring next.
Track previous_track(Track track) {
  const int number = track.number == 1 ? track_count(track.collection) : track.number - 1;
  return {track.collection, number};
}

namespace {

ElementKind stepping_control(Scene& scene, const char* prefix, const char* sprite, Track opens,
                             Track own) {
  ElementKind kind;
  kind.name = family_kind(prefix, own);
  kind.sprite = scene.sprite(sprite);
  kind.groups = kClearScreenGroup;
  kind.on_press = [opens](Scene& s, Instance&) { open_track(s, opens); };
  return kind;
}

// The previous control of track 2 checks Backspace once, in its creation
// frame: pressed then, it goes to the cover (without stopping sound).
void back_key_check(Scene& scene, Instance&) {
  if (scene.input().backspace) scene.goto_room("cover");
}

}  // namespace

void register_stepping_controls(Scene& scene) {
  for_each_track([&](Track track) {
    ElementKind back = stepping_control(scene, "o_back", "spr_back", previous_track(track), track);
    if (track.number == 2) back.on_create = back_key_check;
    scene.add_kind(std::move(back));
    scene.add_kind(stepping_control(scene, "o_next", "spr_next", next_track(track), track));
  });
}

}  // namespace vq
