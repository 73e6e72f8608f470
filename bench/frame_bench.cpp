// One frame of the app's busiest screens, against the 16.7 ms a frame may
// take at 60 fps. Each frame includes mixing its 1/60 s of audio.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdlib>

#include "platform/common/display_profile.h"
#include "platform/headless/headless_app.h"
#include "playback/player_control.h"
#include "screens/track_lists.h"
#include "screens/track_screen.h"

// Every decoder seek the mixer makes, counted on its way to libvorbisfile:
// the drag case checks that it really seeks.
namespace {
long g_decoder_seeks = 0;
}  // namespace

extern "C" int ov_pcm_seek(OggVorbis_File* file, ogg_int64_t pos) {
  using Seek = int (*)(OggVorbis_File*, ogg_int64_t);
  static const auto real = reinterpret_cast<Seek>(dlsym(RTLD_NEXT, "ov_pcm_seek"));
  ++g_decoder_seeks;
  return real(file, pos);
}

namespace vq {
namespace {

constexpr double kFrameBudget = 1.0 / 60;

// Runs `frame` per iteration and reports the mean as a share of the budget;
// `between` runs untimed before each frame.
template <class Between, class Frame>
void measure_against_budget(benchmark::State& state, Between between, Frame frame) {
  std::chrono::duration<double> total{0};
  for (auto _ : state) {
    between();
    const auto start = std::chrono::steady_clock::now();
    frame();
    total += std::chrono::steady_clock::now() - start;
  }
  const double mean = total.count() / state.iterations();
  state.counters["frame_us"] = mean * 1e6;
  state.counters["share_of_16.7ms"] = mean / kFrameBudget;
}

HeadlessOptions tall() {
  HeadlessOptions options;
  options.display = *parse_display_profile("tall");
  return options;
}

// The English list: 30 entries with text, the picture, decorations, ads.
void BM_FrameEnglishList(benchmark::State& state) {
  HeadlessApp app(tall());
  app.start("room4");
  build_english_list(app.scene(), app.screen_kinds(), EnglishRows::from_menu);
  app.run_frames(10);
  measure_against_budget(
      state, [] {}, [&] { app.scene().run_frame(); });
}
BENCHMARK(BM_FrameEnglishList);

// A track screen whose song plays, opened as a finger opens it: the press
// on a list entry builds the screen, and the finger is still down when the
// player control first steps, so the control takes the song over (its own
// playback, which its seeks move). Then the finger lifts, or, to drag,
// presses the seek bar and stays down. A run is many times longer than a
// song, so the screen is opened afresh every 20 s of song time, untimed.
class TrackScreen {
 public:
  enum class Finger { lifts, holds_the_bar };
  TrackScreen(HeadlessApp& app, Finger finger) : app_(app), finger_(finger) { app_.start("room4"); }

  // Opens the screen afresh when due.
  void keep_playing() {
    if (frames_++ % 1200 != 0) return;
    app_.input().release(0, 0);
    app_.scene().run_frame();
    app_.input().move(kEntryX, kEntryY);
    open_track(app_.scene(), app_.screen_kinds(), kTrack);
    app_.scene().run_frame();
    app_.input().release(kEntryX, kEntryY);
    app_.run_frames(9);
    if (finger_ == Finger::holds_the_bar) {
      app_.input().press(player().x_bar + 90, player().y_bar);
      app_.scene().run_frame();
    }
    // Nothing would be measured otherwise.
    if (app_.audio().playbacks().empty() || player().snd.is_whole_sound()) std::abort();
    if (finger_ == Finger::holds_the_bar && player().a0 != 1) std::abort();
  }
  const PlayerFields& player() const {
    for (const Instance* i : app_.scene().instances()) {
      if (i->kind->dump_group == "players") return i->as<PlayerFields>();
    }
    std::abort();
  }

 private:
  static constexpr Track kTrack{Collection::english, 5};
  static constexpr double kEntryX = 92, kEntryY = 120;  // where the entry was
  HeadlessApp& app_;
  Finger finger_;
  long frames_ = 0;
};

void BM_FrameTrackPlaying(benchmark::State& state) {
  HeadlessApp app(tall());
  TrackScreen screen(app, TrackScreen::Finger::lifts);
  measure_against_budget(
      state, [&] { screen.keep_playing(); }, [&] { app.scene().run_frame(); });
}
BENCHMARK(BM_FrameTrackPlaying);

// The busiest frame: the finger holds the knob and drags it to a new place
// every frame, so the player seeks every frame.
void BM_FrameTrackDraggingKnob(benchmark::State& state) {
  HeadlessApp app(tall());
  TrackScreen screen(app, TrackScreen::Finger::holds_the_bar);
  bool left = false;
  const long seeks_before = g_decoder_seeks;
  measure_against_budget(
      state, [&] { screen.keep_playing(); },
      [&] {
        const PlayerFields& f = screen.player();
        left = !left;
        app.input().move(f.x_bar + (left ? 30 : 150), f.y_bar);
        app.scene().run_frame();
      });
  // Each reopening (every 1200 frames) seeks once more, to the start.
  const double seeks_per_frame =
      static_cast<double>(g_decoder_seeks - seeks_before) / static_cast<double>(state.iterations());
  state.counters["seeks_per_frame"] = seeks_per_frame;
  if (seeks_per_frame < 1) state.SkipWithError("the drag did not seek every frame");
}
BENCHMARK(BM_FrameTrackDraggingKnob);

}  // namespace
}  // namespace vq
