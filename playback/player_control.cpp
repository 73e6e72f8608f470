#include "playback/player_control.h"

#include <algorithm>
#include <cmath>

#include "playback/display_class.h"
#include "playback/ranks.h"
#include "runtime/json.h"
#include "runtime/scene.h"

namespace vq {

namespace {

constexpr double kBarLength = 180;
constexpr double kBarHitHalfHeight = 10.25;
constexpr double kPlayAreaReach = 150;  // the play area reaches this far right of its sprite
constexpr Rgb kBarGrey{205, 205, 205};
constexpr Rgb kProgressOrange{255, 84, 0};
constexpr Rgb kTotalGrey{128, 128, 128};

std::string two_digits(double whole) {
  std::string text = std::to_string(static_cast<long long>(whole));
  return text.size() < 2 ? "0" + text : text;
}

// The area of a centred toggle sprite, optionally reaching further right.
Box toggle_area(const Sprite* sprite, double x, double y, double reach_right = 0) {
  const double ox = sprite ? sprite->xorigin : 0;
  const double oy = sprite ? sprite->yorigin : 0;
  return {x - ox, y - oy, x + ox + reach_right, y + oy};
}

class PlayerControl {
 public:
  PlayerControl(Scene& scene, Instance& self)
      : scene_(scene), audio_(scene.audio()), self_(self), f_(self.as<PlayerFields>()) {}

  void create(int index);
  void step();
  void draw();
  void remove();

 private:
  SoundId track_sound() const { return f_.sound[static_cast<int>(f_.current)]; }
  AudioRef whole() const { return AudioRef::whole(track_sound()); }
  bool track_playing() const { return audio_.is_playing(whole()); }
  // A new looping playback at the sound's start position becomes the reference.
  void start_own_playback() {
    f_.snd = AudioRef::playback(track_sound(), audio_.start(track_sound(), kPlayerPriority, true));
  }
  // Rewind, stop the reference, and play again from the top.
  void restart_from_top() {
    audio_.set_position(whole(), 0);
    audio_.stop(f_.snd);
    start_own_playback();
  }
  bool at_end() const { return std::floor(f_.position) >= std::floor(f_.length); }
  void supervise();
  void handle_presses(const InputState& input);
  void move_knob(const InputState& input);

  Scene& scene_;
  AudioService& audio_;
  Instance& self_;
  PlayerFields& f_;
};

void PlayerControl::create(int index) {
  const bool short_display = display_class(scene_.display()) == DisplayClass::short_display;
  f_.current = index;
  sounds_config(audio_, f_.sound);
  f_.snd = whole();
  f_.x_bar = self_.x - 220;
  f_.y_bar = self_.y;
  f_.btn = f_.x_bar;
  f_.play_btn_y = short_display ? 568 : 530;
  f_.loop_btn_y = short_display ? 569 : 531;
}

// Resume, restart in loop mode, or stop at the end; pause when paused.
void PlayerControl::supervise() {
  if (f_.play == 1) {
    if (audio_.is_paused(f_.snd)) {
      audio_.resume(f_.snd);
    } else if (f_.loop == 1) {
      if (!track_playing()) start_own_playback();
    } else if (at_end()) {
      audio_.set_position(whole(), 0);
      f_.snd = whole();
      audio_.stop(f_.snd);
      f_.play = 0;
    }
  } else if (audio_.is_playing(f_.snd)) {
    audio_.pause(f_.snd);
  }
}

void PlayerControl::handle_presses(const InputState& input) {
  const double px = input.pointer_x, py = input.pointer_y;
  const Box bar{f_.x_bar, f_.y_bar - kBarHitHalfHeight, f_.x_bar + kBarLength,
                f_.y_bar + kBarHitHalfHeight};
  const Box play_area =
      toggle_area(scene_.sprite(kPlaySprite), f_.play_btn_x, f_.play_btn_y, kPlayAreaReach);
  const Box loop_area = toggle_area(scene_.sprite(kLoopSprite), f_.loop_btn_x, f_.loop_btn_y);

  // The toggles' frames are copied before their presses: a new state shows
  // one frame later.
  f_.img_play = f_.play;
  if (input.pressed && play_area.contains(px, py)) {
    f_.play = 1 - f_.play;
    if (f_.play == 1 && !track_playing()) start_own_playback();
  }
  f_.img_loop = f_.loop;
  if (input.pressed && loop_area.contains(px, py)) f_.loop = 1 - f_.loop;
  if (input.pressed && bar.contains(px, py)) {
    f_.btn = px;
    const double p = (f_.btn - f_.x_bar) / kBarLength;
    if (f_.length * p != 0) {
      audio_.set_position(f_.snd, f_.length * p);
      f_.a0 = 1;
    } else {
      restart_from_top();
    }
  }
}

void PlayerControl::move_knob(const InputState& input) {
  const double p = (f_.btn - f_.x_bar) / kBarLength;  // where the knob stood before this frame
  if (f_.a0 == 1) {
    f_.btn = std::clamp(input.pointer_x, f_.x_bar, f_.x_bar + kBarLength);
    const double target = f_.length * p;
    // `position` stays as this frame read it, so the elapsed time follows a
    // seek one frame later. A seek into the last whole second ends the track
    // here: the looping playback would wrap to the top before the next frame
    // could see it there.
    bool sought_to_end = false;
    if (f_.mouse_hspeed != 0) {
      if (target != 0) {
        audio_.set_position(f_.snd, target);
        sought_to_end = std::floor(target) >= std::floor(f_.length);
      } else {
        restart_from_top();
        f_.a0 = 0;
      }
    }
    if (at_end() || sought_to_end) {
      f_.snd = whole();
      audio_.set_position(f_.snd, 0);
      audio_.stop(f_.snd);
      f_.play = 0;
      f_.a0 = 0;
    }
  } else if (f_.length > 0) {
    f_.btn = f_.x_bar + kBarLength * (f_.position / f_.length);
  } else {
    f_.btn = f_.x_bar;  // a track of no length keeps its knob at the start
  }
}

void PlayerControl::step() {
  const InputState& input = scene_.input();
  f_.length = audio_.length(track_sound());
  if (input.released) f_.a0 = 0;
  supervise();
  f_.position = audio_.position(f_.snd);
  mouse_mov(f_, input.pointer_x, input.pointer_y);
  handle_presses(input);
  move_knob(input);
}

void PlayerControl::draw() {
  DrawingService& d = scene_.drawing();
  d.set_colour(kBarGrey);
  d.fill_rect(f_.x_bar, f_.y_bar - f_.size_bar_y, f_.x_bar + kBarLength, f_.y_bar + f_.size_bar_y);
  d.set_colour(kProgressOrange);
  d.fill_rect(f_.x_bar, f_.y_bar - f_.size_bar_y, f_.btn, f_.y_bar + f_.size_bar_y);
  const std::string elapsed = time_text(f_.position);
  const std::string total = time_text(f_.length);
  d.set_alpha(1);
  d.set_font("font0");
  d.set_valign(VAlign::middle);
  d.set_colour(kTotalGrey);
  d.text(f_.x_bar + 190, f_.y_bar, total);
  d.set_colour(kProgressOrange);
  d.text(f_.x_bar - 50, f_.y_bar, elapsed);
  d.set_colour({0, 0, 0});
  d.set_valign(VAlign::top);
  d.set_font(kDefaultFont);
  if (const Sprite* knob = scene_.sprite(kKnobSprite)) d.sprite(*knob, 0, f_.btn, f_.y_bar);
  if (const Sprite* s = scene_.sprite(kPlaySprite)) {
    d.sprite(*s, static_cast<int>(f_.img_play), f_.play_btn_x, f_.play_btn_y);
  }
  if (const Sprite* s = scene_.sprite(kLoopSprite)) {
    d.sprite(*s, static_cast<int>(f_.img_loop), f_.loop_btn_x, f_.loop_btn_y);
  }
}

void PlayerControl::remove() {
  audio_.stop(whole());
  audio_.set_position(whole(), 0);
}

std::string dump_player(const Instance& self) {
  const auto& f = self.as<PlayerFields>();
  json::Object o;
  o.add("current", f.current).add("play", f.play).add("loop", f.loop).add("a0", f.a0);
  o.add("btn", f.btn).add("x_bar", f.x_bar).add("y_bar", f.y_bar);
  o.add("play_btn_x", f.play_btn_x).add("play_btn_y", f.play_btn_y);
  o.add("loop_btn_x", f.loop_btn_x).add("loop_btn_y", f.loop_btn_y);
  o.add("length", f.length).add("position", f.position);
  o.add("img_play", f.img_play).add("img_loop", f.img_loop);
  if (f.snd.is_whole_sound()) {
    o.add("ref", "sound");
  } else {
    o.add("ref", static_cast<double>(f.snd.handle));
  }
  return o.members();
}

ElementKind player_kind(Track track, std::uint32_t groups) {
  ElementKind kind;
  kind.groups = groups;
  kind.depth = kPlayerDepth;
  kind.rank = kPlayerRank;
  kind.fields = [] { return std::make_unique<PlayerFields>(); };
  const int index = track_index(track);
  kind.on_create = [index](Scene& s, Instance& self) { PlayerControl(s, self).create(index); };
  kind.on_step = [](Scene& s, Instance& self) { PlayerControl(s, self).step(); };
  kind.on_draw = [](Scene& s, Instance& self) { PlayerControl(s, self).draw(); };
  kind.on_remove = [](Scene& s, Instance& self) { PlayerControl(s, self).remove(); };
  kind.dump_group = "players";
  kind.dump = [](const Scene&, const Instance& self) { return dump_player(self); };
  return kind;
}

}  // namespace

std::string time_text(double seconds) {
  return two_digits(std::floor(seconds / 60)) + ":" +
         two_digits(std::floor(std::fmod(seconds, 60)));
}

void mouse_mov(PlayerFields& f, double pointer_x, double pointer_y) {
  f.mouse_hspeed = std::abs(pointer_x - f.mouse_xprevious);
  f.mouse_xprevious = pointer_x;
  f.mouse_yprevious = pointer_y;
}

FamilyIds register_player_controls(Scene& scene, std::uint32_t groups) {
  return register_family(scene, kPlayerFamily,
                         [&](Track track) { return player_kind(track, groups); });
}

}  // namespace vq
