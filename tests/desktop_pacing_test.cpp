// The real desktop app in a window (run on a virtual display), driven by
// synthetic mouse events and watched frame by frame: its frames see the
// audio position of their own moments, so a song whose last partial second
// is shorter than a tenth of a second still ends as the player's end rule
// says, with a sound device and without one; and without one, a track
// opened after a rest starts at its start position.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_app.h"
#include "playback/player_control.h"
#include "tests/ogg_fixture.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

// A sounds folder holding only Indonesian track 1's song, `seconds` long.
class SongFolder {
 public:
  explicit SongFolder(double seconds) {
    std::ofstream(dir_ / "sound_1.ogg", std::ios::binary)
        << test::encode_ogg(test::tone(seconds, 44100, 1), 1, 44100);
  }
  std::string path() const { return dir_.path().string(); }

 private:
  testing::ScratchDir dir_{"vq_pacing"};
};

void push_mouse(Uint32 type, Point2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = static_cast<int>(at.x + 0.5);
  e.button.y = static_cast<int>(at.y + 0.5);
  SDL_PushEvent(&e);
}

void push_quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

// The player's fields in one frame, and the frame times fallen due by then.
struct Seen {
  long frame, frame_times;
  double position, play;
};

// Walks the app from its cover to Indonesian track 1 with quick clicks
// (press and release pushed at once, as an 80 ms click between two frames
// arrives), then watches the player until the track ends, loops, or
// `watch_frames` frames have run. With `rest_first`, the list is left alone
// long enough for the loop to rest before the track is opened.
class Walk {
 public:
  Walk(bool rest_first, long watch_frames) : rest_first_(rest_first), watch_(watch_frames) {}

  void on_frame(const SdlApp& app) {
    const Scene& scene = *app.app().scene;
    const char* const route[] = {"o_main", "o_indo", "object7", "j1"};
    if (step_ < 4) {
      const Instance* target = scene.newest(scene.find_kind(route[step_]));
      if (!target) return;
      if (step_ == 3 && rest_first_ && !rested(app)) return;
      const Box box = *scene.press_box(*target);
      const Point2 at = app.window_point((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      push_mouse(SDL_MOUSEBUTTONDOWN, at);
      push_mouse(SDL_MOUSEBUTTONUP, at);
      ++step_;
      opened_at_ = app.frames_run();
      return;
    }
    const Instance* player = scene.newest(scene.find_kind("oPlayer_Minimalist1"));
    if (!player) return;
    const auto& f = player->as<PlayerFields>();
    seen.push_back({app.frames_run(), app.frame_times(), f.position, f.play});
    if (f.play == 0 || static_cast<long>(seen.size()) >= watch_) push_quit();
  }

  std::vector<Seen> seen;

 private:
  // The list has stood still for over a second: the loop rested meanwhile.
  bool rested(const SdlApp& app) {
    if (list_since_ < 0) list_since_ = SDL_GetTicks64();
    return SDL_GetTicks64() - list_since_ > 1500 && app.frames_run() > opened_at_;
  }

  bool rest_first_;
  long watch_;
  int step_ = 0;
  long opened_at_ = 0;
  long long list_since_ = -1;
};

std::vector<Seen> walk(const std::string& sounds, bool with_device, bool rest_first, long frames) {
  if (with_device) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  } else {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // no sound device opens
  }
  Walk walker(rest_first, frames);
  SdlOptions options;
  options.display = {1080, 2340, 420};
  options.sounds_dir = sounds;
  options.frames = 60 * 60;  // a bound, should the walk go wrong
  options.on_frame = [&](const SdlApp& app) { walker.on_frame(app); };
  SdlApp app(options);
  if (const std::optional<std::string> error = app.open()) {
    ADD_FAILURE() << "no window: " << *error;
    return {};
  }
  app.run();
  return walker.seen;
}

// The song plays to its end, watched frame by frame: it never goes back
// (loops) before the frame that ends it.
void expect_the_song_ends(bool device) {
  const SongFolder songs(10.03);
  const std::vector<Seen> seen = walk(songs.path(), device, false, 60 * 14);
  ASSERT_FALSE(seen.empty());
  double latest = 0;
  for (const Seen& s : seen) {
    if (s.play == 0) break;  // the end: rewound, paused
    ASSERT_GE(s.position, latest - 1e-9) << "the track went back (looped) at frame " << s.frame;
    latest = s.position;
  }
  EXPECT_EQ(seen.back().play, 0) << "the track did not end; last position " << latest;
  EXPECT_GE(latest, 10);
}

// Each test opens the app once: a process opens its sound device once (the
// desktop app leaves it for the process's end to close), so ctest runs them
// apart.
TEST(DesktopPacingTest, ASongOfTenSecondsAndThreeHundredthsEndsWithASoundDevice) {
  expect_the_song_ends(true);
}

TEST(DesktopPacingTest, ASongOfTenSecondsAndThreeHundredthsEndsWithoutASoundDevice) {
  expect_the_song_ends(false);
}

TEST(DesktopPacingTest, WithoutADeviceATrackOpenedAfterARestStartsAtItsStartPosition) {
  const SongFolder songs(3);
  const std::vector<Seen> seen = walk(songs.path(), false, true, 30);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0].position, 0) << "the first frame";
  // Each later frame is no further on than the frame times that fell due
  // since: no quarter second of catch-up mixed in once the track started.
  // (Frame times, not frames run: a loaded machine may wake the loop late,
  // and then the frame times before the last few are dropped, not run,
  // while the song's time runs on.)
  for (std::size_t i = 1; i < seen.size(); ++i) {
    const double frame_times = static_cast<double>(seen[i].frame_times - seen[0].frame_times);
    EXPECT_LE(seen[i].position, (frame_times + 2) / 60)
        << "frame " << i << " (" << seen[i].frame - seen[0].frame << " run)";
  }
}

}  // namespace
}  // namespace vq
