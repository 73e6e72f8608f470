#include "screens/screen_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "playback/display_class.h"
#include "runtime/scene.h"
#include "screens/groups.h"

namespace vq {

namespace {
constexpr double kDecorationDepth = 100;  // behind every control
constexpr double kEggDepth = 0;
// The figures move only while a song plays, and only for a while after
// they are put up (a track starting) and after a touch: then they stand
// still, so a playing track changes little on the screen but the knob and
// the elapsed time. They move a step at a time, kFigureFps steps a second
// (as often as the front ends paint changes nobody's finger made): between
// steps the picture does not change, so the frame loop need not draw.
constexpr double kFigureFps = 4;
constexpr double kLivelySeconds = 4;
constexpr double kPinwheelDegreesPerSecond = 90;
constexpr double kStarSwayDegrees = 6, kStarSwayPerSecond = 1.5;  // radians of phase

struct FigureFields : ElementFields {
  std::uint64_t lively_until = 0;  // the frame the figure stands still from
  double phase = 0;                // radians, the star's sway
};

double frames_per_second(const Scene& scene) {
  return scene.fps() > 0 ? scene.fps() : 60;
}

void wake_up(const Scene& scene, FigureFields& fields) {
  fields.lively_until =
      scene.frame_count() + static_cast<std::uint64_t>(kLivelySeconds * frames_per_second(scene));
}

// The seconds a figure moves on by in this frame: one step's worth on the
// frames where its clock ticks while it is lively and a song plays, else 0.
double figure_step(const Scene& scene, FigureFields& fields) {
  if (scene.input().pressed) wake_up(scene, fields);
  if (scene.frame_count() >= fields.lively_until) return 0;
  const double fps = frames_per_second(scene);
  const auto frames_per_step =
      static_cast<std::uint64_t>(std::max(1.0, std::round(fps / kFigureFps)));
  if (scene.frame_count() % frames_per_step != 0) return 0;
  for (const PlaybackInfo& playback : scene.audio().playbacks()) {
    if (!playback.paused) return static_cast<double>(frames_per_step) / fps;
  }
  return 0;
}
}  // namespace

void hapus_objek(Scene& scene) {
  scene.remove_groups(kClearScreenGroup);
}

void hapus_endog(Scene& scene) {
  scene.stop_all_sound();
  scene.remove_groups(kDecorationGroup);
}

void keep_awake(Scene& scene) {
  if (scene.os().on_phone()) scene.os().set_power_saving(false);
}

void show_decorations(Scene& scene, const ScreenKinds& kinds) {
  hapus_endog(scene);
  scene.create(kinds.obint, 40, 0);
  scene.create(kinds.omuter, 40, 325);
  const bool short_display = display_class(scene.display()) == DisplayClass::short_display;
  scene.create(kinds.ucing, -60, short_display ? 438 : 401);
  scene.create(kinds.oendog, 48, short_display ? 538 : 500, kEggDepth);
  scene.create(kinds.bintang, 407, short_display ? 496 : 460);
}

namespace {
ElementKind figure(Scene& scene, const char* name, bool cleared_by_clear_screen) {
  ElementKind kind;
  kind.name = name;
  kind.depth = kDecorationDepth;
  kind.sprite = scene.sprite(name);
  kind.groups = kDecorationGroup | (cleared_by_clear_screen ? kClearScreenGroup : 0);
  return kind;
}
}  // namespace

void register_decorations(Scene& scene, ScreenKinds& kinds) {
  kinds.obint = scene.add_kind(figure(scene, "obint", true));
  ElementKind pinwheel = figure(scene, "omuter", true);
  pinwheel.fields = [] { return std::make_unique<FigureFields>(); };
  pinwheel.on_create = [](Scene& s, Instance& self) { wake_up(s, self.as<FigureFields>()); };
  pinwheel.on_step = [](Scene& s, Instance& self) {
    const double step = figure_step(s, self.as<FigureFields>());
    self.angle = std::fmod(self.angle + kPinwheelDegreesPerSecond * step, 360.0);
  };
  kinds.omuter = scene.add_kind(std::move(pinwheel));
  kinds.ucing = scene.add_kind(figure(scene, "ucing", false));
  kinds.oendog = scene.add_kind(figure(scene, "oendog", true));
  ElementKind star = figure(scene, "bintang", true);
  // A slow sway of a few degrees either way.
  star.fields = [] { return std::make_unique<FigureFields>(); };
  star.on_create = [](Scene& s, Instance& self) { wake_up(s, self.as<FigureFields>()); };
  star.on_step = [](Scene& s, Instance& self) {
    auto& fields = self.as<FigureFields>();
    fields.phase += kStarSwayPerSecond * figure_step(s, fields);
    self.angle = kStarSwayDegrees * std::sin(fields.phase);
  };
  kinds.bintang = scene.add_kind(std::move(star));
}

}  // namespace vq
