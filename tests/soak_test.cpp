// Soak: the whole headless app under a long run of random input from a fixed
// seed, in both display classes. After every frame it checks what must hold
// however a child pounds on the screen: at most one player control, the live
// playbacks belong to at most one track and stay few. An exit control ends
// the app; the run then starts a new one and goes on, as a child reopening it
// would.
//
// A failure prints the seed and frame. Replay with
//   VALQUEN_SOAK_SEED=S VALQUEN_SOAK_FRAMES=N build/tests/soak_tests
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/headless_app.h"
#include "playback/player_control.h"

namespace vq::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kFullFrames = 200'000;
constexpr long kSanitizedFrames = 30'000;  // ASan + UBSan are ~10x slower
constexpr std::size_t kMaxPlaybacks = 2;   // a track's starter and its player's own loop

long env_number(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

struct SoakConfig {
  std::uint64_t seed;
  long frames;
};

SoakConfig soak_config() {
  const bool sanitized = std::getenv("VALQUEN_SANITIZED") != nullptr;
  return {static_cast<std::uint64_t>(env_number("VALQUEN_SOAK_SEED", kDefaultSeed)),
          env_number("VALQUEN_SOAK_FRAMES", sanitized ? kSanitizedFrames : kFullFrames)};
}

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

std::string describe(const char* what, Point p) {
  std::ostringstream out;
  out << what << " " << p.x << " " << p.y;
  return out.str();
}

// The player's bar and toggles: it reads the pointer itself, so they are no
// press areas the runtime knows about.
std::vector<Point> player_points(const Scene& scene) {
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

Point Monkey::target(const Scene& scene) {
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

std::string Monkey::drag_step(HeadlessApp& app) {
  if (--drag_moves_left_ == 0) {
    app.input().release(finger_.x, finger_.y);
    return describe("drag-release", finger_);
  }
  finger_ = {finger_.x + uniform(-25, 25), finger_.y + uniform(-6, 6)};
  app.input().move(finger_.x, finger_.y);
  return describe("drag-move", finger_);
}

std::string Monkey::notify(HeadlessApp& app) {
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

std::string Monkey::act(HeadlessApp& app) {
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

// The player control's kind on screen, or empty.
std::string player_kind(const Scene& scene) {
  for (const Instance* i : scene.instances()) {
    if (i->kind->dump_group == "players") return i->kind->name;
  }
  return {};
}

// What must hold after every frame; empty when it does.
std::string check_invariants(HeadlessApp& app) {
  int players = 0;
  for (const Instance* i : app.scene().instances()) players += i->kind->dump_group == "players";
  if (players > 1) return std::to_string(players) + " player controls";
  const std::vector<PlaybackInfo> playbacks = app.audio().playbacks();
  std::set<std::string> sounds;
  for (const PlaybackInfo& p : playbacks) sounds.insert(app.audio().sound_name(p.sound));
  if (sounds.size() > 1) {
    std::string names;
    for (const std::string& s : sounds) names += " " + s;
    return "playbacks of " + std::to_string(sounds.size()) + " tracks:" + names;
  }
  if (playbacks.size() > kMaxPlaybacks) return std::to_string(playbacks.size()) + " playbacks";
  return {};
}

std::unique_ptr<HeadlessApp> new_app(const char* profile) {
  HeadlessOptions options;
  options.display = *parse_display_profile(profile);
  auto app = std::make_unique<HeadlessApp>(options);
  app->start();
  return app;
}

void soak(const char* profile) {
  const SoakConfig config = soak_config();
  Monkey monkey(config.seed);
  std::unique_ptr<HeadlessApp> app = new_app(profile);
  std::deque<std::string> recent;  // the last few actions, for the failure note
  int restarts = 0;
  long frames_with_player = 0;
  std::set<std::string> rooms, tracks_opened;
  for (long frame = 0; frame < config.frames; ++frame) {
    recent.push_back(monkey.act(*app));
    if (recent.size() > 12) recent.pop_front();
    app->scene().run_frame();
    if (std::string problem = check_invariants(*app); !problem.empty()) {
      std::string actions;
      for (const std::string& a : recent) actions += "\n  " + a;
      FAIL() << profile << ": " << problem << " after frame " << frame << " (room "
             << app->scene().room() << ")\nreplay: VALQUEN_SOAK_SEED=" << config.seed
             << " VALQUEN_SOAK_FRAMES=" << frame + 1 << "\nlast actions:" << actions;
    }
    if (const std::string track = player_kind(app->scene()); !track.empty()) {
      ++frames_with_player;
      tracks_opened.insert(track);
    }
    rooms.insert(app->scene().room());
    if (app->scene().ended()) {
      app = new_app(profile);
      ++restarts;
    }
  }
  std::cout << profile << ": " << config.frames << " frames, seed " << config.seed << ", "
            << restarts << " restarts, " << rooms.size() << " rooms, " << tracks_opened.size()
            << " tracks opened, " << frames_with_player << " frames on a track screen\n";
  // A run that never left the cover would prove nothing.
  if (config.frames >= 10'000) {
    EXPECT_GE(rooms.size(), 3u);
    EXPECT_GT(frames_with_player, config.frames / 20);
    EXPECT_GE(tracks_opened.size(), 10u);
  }
}

TEST(SoakTest, ShortDisplay) {
  soak("short");
}
TEST(SoakTest, TallDisplay) {
  soak("tall");
}

}  // namespace
}  // namespace vq::testing
