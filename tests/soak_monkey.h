// Random input for the whole app, one frame at a time, from a seed: the soak
// test and the memory benchmark drive the app with it.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "playback/player_control.h"

namespace vq::testing {

struct Point {
  double x, y;
};

// Random input, one frame at a time. Half the presses land on the centre of a
// live element's press area (or on the player's bar and toggles) so the run
// travels through the app instead of tapping empty space.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : rng_(seed) {}

  // Sets the input of the next frame; returns what it did, for the failure note.
  std::string act(HeadlessApp& app);

 private:
  double uniform(double lo, double hi) { return std::uniform_real_distribution(lo, hi)(rng_); }
  int below(int n) { return std::uniform_int_distribution(0, n - 1)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  Point anywhere() { return {uniform(-20, kRoomWidth + 20), uniform(-20, kRoomHeight + 20)}; }
  Point target(const Scene& scene);
  std::string drag_step(HeadlessApp& app);
  std::string notify(HeadlessApp& app);

  std::mt19937_64 rng_;
  int drag_moves_left_ = 0;
  Point finger_{0, 0};
};

inline std::string describe(const char* what, Point p) {
  std::ostringstream out;
  out << what << " " << p.x << " " << p.y;
  return out.str();
}

// The player's bar and toggles: it reads the pointer itself, so they are no
// press areas the runtime knows about.
inline std::vector<Point> player_points(const Scene& scene) {
  std::vector<Point> points;
  for (const Instance* i : scene.instances()) {
    if (i->kind->dump_group != "players") continue;
    const auto& f = i->as<PlayerFields>();
    points.push_back({f.x_bar + 90, f.y_bar});
    points.push_back({f.btn, f.y_bar});
    points.push_back({f.play_btn_x, f.play_btn_y});
    points.push_back({f.loop_btn_x, f.loop_btn_y});
  }
  return points;
}

inline Point Monkey::target(const Scene& scene) {
  if (chance(0.5)) return anywhere();
  std::vector<Point> points = player_points(scene);
  for (const Instance* i : scene.instances()) {
    if (auto box = scene.press_box(*i)) {
      points.push_back({(box->left + box->right) / 2, (box->top + box->bottom) / 2});
    }
  }
  if (points.empty()) return anywhere();
  Point p = points[below(static_cast<int>(points.size()))];
  // Near, not always dead centre: fingers are imprecise.
  if (chance(0.3)) p = {p.x + uniform(-12, 12), p.y + uniform(-12, 12)};
  return p;
}

inline std::string Monkey::drag_step(HeadlessApp& app) {
  if (--drag_moves_left_ == 0) {
    app.input().release(finger_.x, finger_.y);
    return describe("drag-release", finger_);
  }
  finger_ = {finger_.x + uniform(-25, 25), finger_.y + uniform(-6, 6)};
  app.input().move(finger_.x, finger_.y);
  return describe("drag-move", finger_);
}

inline std::string Monkey::notify(HeadlessApp& app) {
  Notification n;
  switch (below(4)) {
    case 0:
      n.values = {{"id", 9817.0}, {"type", std::string("interstitial_load")}, {"loaded", 1.0}};
      break;
    case 1:
      n.values = {{"id", 9817.0}, {"type", std::string("interstitial_load")}, {"loaded", 0.0}};
      break;
    case 2:
      n.values = {{"id", static_cast<double>(below(20000))}, {"type", std::string("banner")}};
      break;
    default:
      n.values = {{"event", std::string("something_else")}};
  }
  app.scene().post_notification(std::move(n));
  return "notify";
}

inline std::string Monkey::act(HeadlessApp& app) {
  if (drag_moves_left_ > 0) return drag_step(app);
  const int roll = below(100);
  if (roll < 50) return "idle";
  if (roll < 68) {
    const Point p = target(app.scene());
    app.input().press(p.x, p.y);
    finger_ = p;
    return describe("press", p);
  }
  if (roll < 80) {
    app.input().release(finger_.x, finger_.y);
    return describe("release", finger_);
  }
  if (roll < 87) {
    finger_ = target(app.scene());
    app.input().press(finger_.x, finger_.y);
    drag_moves_left_ = 1 + below(30);
    return describe("drag-press", finger_);
  }
  if (roll < 93) {
    const Point p = target(app.scene());
    app.input().press(p.x, p.y);
    app.input().release(p.x, p.y);
    return describe("press+release", p);
  }
  if (roll < 95) {
    app.input().backspace();
    return "backspace";
  }
  if (roll < 98) return notify(app);
  const char* status = chance(0.5) ? "Ready" : "Not ready";
  app.ads().set_status(status);
  return std::string("ad-status ") + status;
}

}  // namespace vq::testing
