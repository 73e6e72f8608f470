// A headless app for tests, with helpers to press things and look around.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/display_profile.h"
#include "platform/headless/headless_app.h"

namespace vq::testing {

inline HeadlessOptions display_options(const char* profile) {
  HeadlessOptions options;
  options.display = *parse_display_profile(profile);
  return options;
}

class AppHarness {
 public:
  explicit AppHarness(const HeadlessOptions& options = {}, std::string_view room = {})
      : app_(options) {
    app_.start(room);
  }

  HeadlessApp& app() { return app_; }
  Scene& scene() { return app_.scene(); }
  const ScreenKinds& screen_kinds() const { return app_.screen_kinds(); }

  Instance* newest(std::string_view kind) {
    KindId id = scene().find_kind(kind);
    return id == kNoKind ? nullptr : scene().newest(id);
  }
  int count(std::string_view kind) {
    KindId id = scene().find_kind(kind);
    return id == kNoKind ? 0 : static_cast<int>(scene().instances_of(id).size());
  }
  std::vector<std::string> kinds() {
    std::vector<std::string> names;
    for (const Instance* i : scene().instances()) names.push_back(i->kind->name);
    return names;
  }
  // Creates an element of `kind` in the current room, as a layout would
  // place it: for controls that no shipped room places.
  Instance& place(std::string_view kind, double x, double y) {
    return scene().create(scene().find_kind(kind), x, y);
  }
  // The centre of the newest instance's press area.
  std::pair<double, double> centre_of(std::string_view kind) {
    Instance* instance = newest(kind);
    EXPECT_NE(instance, nullptr) << "no " << kind;
    if (!instance) return {-1000, -1000};
    auto box = scene().press_box(*instance);
    EXPECT_TRUE(box) << kind << " has no press area";
    if (!box) return {-1000, -1000};
    return {(box->left + box->right) / 2, (box->top + box->bottom) / 2};
  }
  // Press in one frame, release in the next, as a finger does.
  void tap(std::string_view kind) {
    auto [x, y] = centre_of(kind);
    tap_at(x, y);
  }
  void tap_at(double x, double y) {
    app_.input().press(x, y);
    scene().run_frame();
    app_.input().release(x, y);
    scene().run_frame();
  }
  void press_at(double x, double y) {
    app_.input().press(x, y);
    scene().run_frame();
  }
  void frames(int n) { app_.run_frames(n); }
  // Sounds with a live playback.
  std::vector<std::string> playing_sounds() {
    std::vector<std::string> names;
    for (const PlaybackInfo& p : app_.audio().playbacks()) {
      names.push_back(app_.audio().sound_name(p.sound));
    }
    return names;
  }

 private:
  HeadlessApp app_;
};

}  // namespace vq::testing
