// The whole app on SDL: window, renderer, input, sound device, ads and the
// 60 fps frame loop. Assembled like the headless app, with real devices.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assembly/app_assembly.h"
#include "platform/common/changed_areas.h"
#include "platform/common/frame_pacer.h"
#include "platform/common/paint_pace.h"
#include "platform/common/recording_drawing.h"
#include "platform/common/recording_services.h"
#include "platform/common/simulated_ads.h"
#include "platform/common/touch_ripple.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_drawing.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_os.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vq {

class SdlApp;

struct SdlOptions {
  // The display the app sees on the desktop; a phone uses its own.
  DisplayMetrics display{1080, 2340, 420};
  std::string assets_dir;  // empty: the build's and the source tree's assets
  std::string sounds_dir;  // empty: the assets' sounds/
  long frames = -1;  // quit after this many frames' time (run, or slept through at rest); -1: never
  bool log_input = false;
  // Called after each frame runs (for tests that watch the app frame by frame).
  std::function<void(const SdlApp&)> on_frame;
};

class SdlApp {
 public:
  explicit SdlApp(SdlOptions options);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Opens the window and builds the scene. The reason, when there is no
  // display to open a window on (then the app cannot start).
  std::optional<std::string> open();
  // Runs until the window closes, the app ends or the frame limit is reached.
  // The frames are paced by a FramePacer: each 1/60 s while a song plays,
  // the picture changes or input came just now; on a still screen the loop
  // rests until input, a timer (a toast, an ad loading) or a one-second
  // heartbeat. Every frame runs the scene; only a frame that looks
  // different from the one on the screen is drawn and presented. Between
  // frames the loop sleeps in the event queue, so input is taken as it
  // comes, and reaches the frames in order (PointerQueue).
  int run();
  const App& app() const { return app_; }
  long frames_run() const { return pacer_.frames_run(); }
  // Frame times that have fallen due: run, slept through at rest, or
  // dropped after a late wake.
  long frame_times() const { return pacer_.frame_times(); }
  // Where a point of the room is in the window, in points (as SDL reports
  // the mouse): for driving the app with synthetic events.
  Point2 window_point(double room_x, double room_y) const {
    return room_to_window_.apply(room_x, room_y);
  }
  // On the desktop the process ends when the app does; a phone's process
  // may outlive the app and start it again.
  bool process_ends_with_app() const;

 private:
  void create_window();
  static bool render_driver_asked();
  void use_software_renderer();
  void build_scene();
  void update_views();
  void handle_events();
  void wait_in_background();
  void handle(const SDL_Event& event);
  void draw_overlays();
  // A pointer action at display pixels, before the app sees it: a ripple
  // where a finger lands; the interstitial or the grown-up gate, when up,
  // take it. True when the app must not see it.
  bool intercept(PointerAction action, Point2 at);
  void log_gate(const GrownUpGate& gate) const;
  void draw_no_sound_notice();

  // What a frame's end did with its picture.
  enum class Drawn { unchanged, presented, waiting /* changed, shown later */ };
  Drawn draw_if_changed();
  void paint(bool overlays_same);
  void run_one_frame();
  void run_due_frames();
  std::optional<double> next_timer(double now) const;
  double seconds_now() const;
  void wait_until(double deadline, bool until_event);
  bool song_playing() const;

  // What the overlays over the app show: when it changes, the frame is drawn.
  struct OverlayPicture {
    std::optional<Box> banner;
    bool covering = false;
    std::optional<std::string> toast;
    bool gate_open = false;
    std::uint64_t gate = 0;
    std::vector<int> ripples;
    bool operator==(const OverlayPicture& other) const;
  };
  OverlayPicture overlay_picture() const;

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool background_ = false;
  bool redraw_ = true;  // the screen must be drawn whatever the scene drew
  long presented_ = 0;
  long frame_ = 0;  // frames run
  FramePacer pacer_;
  PaintPace paint_pace_;

  std::unique_ptr<SdlAssets> assets_;
  SdlOs os_;
  SdlInput input_;
  std::unique_ptr<FixedDisplay> display_;
  std::unique_ptr<SimulatedAds> ads_;
  std::unique_ptr<SdlDrawing> drawing_;
  RecordingDrawing recorder_;             // the scene draws into it
  std::vector<DrawOp> shown_;             // what is on the screen
  std::vector<PixelRect> shown_extents_;  // where each of its ops drew
  SDL_Texture* canvas_ = nullptr;         // the frame on the screen, kept between presents
  int canvas_w_ = 0, canvas_h_ = 0;
  OverlayPicture shown_overlay_;
  ViewTransform shown_room_, shown_display_;
  ViewTransform room_to_window_;
  ViewTransform display_to_window_;  // display pixels to window points
  bool view_logged_ = false;         // the input log has the room's place
  TouchRipples ripples_;
  App app_;
  std::unique_ptr<SdlAudioDevice> device_;  // after app_: stops before the mixer goes
};

// The display metrics of the phone the app runs on.
DisplayMetrics phone_display_metrics(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace vq
