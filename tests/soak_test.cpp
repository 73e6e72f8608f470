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
#include <set>
#include <string>

#include "platform/common/display_profile.h"
#include "platform/headless/headless_app.h"
#include "soak_monkey.h"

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
      app.reset();  // gone before it is opened again, as on a phone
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
