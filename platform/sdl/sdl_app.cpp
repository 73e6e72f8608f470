#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/common/overlay_timers.h"
#include "platform/sdl/recorded_frame.h"
#include "platform/sdl/software_gl.h"

namespace vq {

namespace {
constexpr double kFps = 60;
// At rest the loop still runs a frame this often, so a change that nothing
// announced (no input, no song, no timer) shows at most this late.
constexpr double kRestHeartbeatSeconds = 1;
// On the desktop the window shows the whole display within this share of
// the screen.
constexpr double kScreenShare = 0.9;
constexpr Rgb kNoticeFill{255, 244, 214};
constexpr Rgb kNoticeText{120, 70, 0};
// Room units: the room's bottom strip, under the English sign and every control.
constexpr double kNoticeLeft = 140, kNoticeRight = 340, kNoticeTop = 716, kNoticeBottom = 746;

bool plausible_dpi(double dpi, int w, int h) {
  if (!(dpi > 0)) return false;
  const double inches = std::hypot(w, h) / dpi;
  return inches >= 3 && inches <= 14;  // phones to large tablets
}
}  // namespace

// SDL_GetDisplayDPI is unreliable on phones: some report per window point,
// some nonsense. Check it against the screen's size in pixels and points.
DisplayMetrics phone_display_metrics(SDL_Window* window, SDL_Renderer* renderer) {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  SDL_GetWindowSize(window, &ww, &wh);
  const double pixels_per_point = ww > 0 ? static_cast<double>(ow) / ww : 1;
  float ddpi = 0, hdpi = 0, vdpi = 0;
  double dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, &hdpi, &vdpi) == 0) dpi = vdpi;
  if (!plausible_dpi(dpi, ow, oh) && plausible_dpi(dpi * pixels_per_point, ow, oh)) {
    dpi *= pixels_per_point;
  }
  if (!plausible_dpi(dpi, ow, oh)) {
    // iOS points are about 160 dpi; otherwise guess a 6-inch phone.
    dpi = pixels_per_point > 1.01 ? 160 * pixels_per_point : std::hypot(ow, oh) / 6.0;
  }
  return {ow, oh, dpi};
}

SdlApp::SdlApp(SdlOptions options)
    : options_(std::move(options)), pacer_({kFps, kRestHeartbeatSeconds, options_.frames}) {}

bool SdlApp::process_ends_with_app() const {
  return !os_.on_phone();
}

SdlApp::~SdlApp() {
  // On the desktop the process ends with the app: the sound device is left
  // for the process's end to close, so the exit does not wait on it. A
  // phone's process may outlive the app and start it again: there
  // everything is closed.
  const bool process_ends = process_ends_with_app();
  if (device_ && process_ends) device_->leave_open_at_exit();
  // The scene and services go before the renderer and window they use.
  app_.scene.reset();
  device_.reset();
  app_ = {};
  drawing_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (process_ends) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  } else {
    SDL_Quit();
  }
}

namespace {
// SDL falls back to an invisible offscreen "display" when there is no
// screen; unless asked for by name, that is no display at all.
bool no_screen() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return false;
  const std::string platform = SDL_GetPlatform();
  if (platform == "Linux" || platform == "FreeBSD") {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x && *x) && !(wayland && *wayland)) return true;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}
}  // namespace

std::optional<std::string> SdlApp::open() {
  // Each touch is handled once, as a finger; the back button reaches us.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (no_screen()) return "no display to open a window on";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return std::string("no display to open a window on (") + SDL_GetError() + ")";
  }
  if (no_screen()) return "no display to open a window on";
  create_window();
  if (!renderer_) return std::string("cannot open a window (") + SDL_GetError() + ")";
  build_scene();
  return std::nullopt;
}

void SdlApp::create_window() {
  const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (os_.on_phone()) {
    window_ = SDL_CreateWindow("Valquen", 0, 0, 0, 0, flags | SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const DisplayMetrics& d = options_.display;
    const double fit = std::min(
        {kScreenShare * usable.w / d.width_px, kScreenShare * usable.h / d.height_px, 1.0});
    window_ = SDL_CreateWindow("Valquen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, static_cast<int>(d.width_px * fit)),
                               std::max(1, static_cast<int>(d.height_px * fit)), flags);
  }
  if (!window_) return;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  const std::string gl(gl_renderer_name(renderer_));
  const bool software_gl = names_software_rasteriser(gl);
  if (renderer_ && software_gl && !render_driver_asked()) use_software_renderer();
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (options_.log_input) {
    SDL_Log("window: drawn by SDL's %s renderer%s", info.name,
            software_gl ? (" (the GL, " + gl + ", rasterises in software)").c_str() : "");
  }
}

// Whoever runs the app chose the renderer by SDL's own setting: it is kept.
bool SdlApp::render_driver_asked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && *driver;
}

// The GL rasterises in software: SDL's software renderer draws the same
// frames for a fraction of the cost (see software_gl.h), into the window's
// memory in the windowing system (MIT-SHM on X), not, as SDL would by
// default, into a GL texture that is rasterised again at every present.
// Should it not open on this window, the GL renderer comes back.
void SdlApp::use_software_renderer() {
  SDL_DestroyRenderer(renderer_);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
}

void SdlApp::build_scene() {
  const DisplayMetrics metrics =
      os_.on_phone() ? phone_display_metrics(window_, renderer_) : options_.display;
  assets_ =
      std::make_unique<SdlAssets>(SdlAssets::roots_for(options_.assets_dir), options_.sounds_dir);
  display_ = std::make_unique<FixedDisplay>(metrics);
  ads_ = std::make_unique<SimulatedAds>(
      metrics, [] { return SDL_GetTicks64() / 1000.0; }, ProblemReport::to_log(os_));
  drawing_ = std::make_unique<SdlDrawing>(renderer_, *assets_, ProblemReport::to_log(os_));
  input_.set_logging(options_.log_input);
  input_.set_interceptor([this](PointerAction action, Point2 at) { return intercept(action, at); });
  os_.gate().set_display(metrics);
  if (options_.log_input) os_.set_gate_listener([this](const GrownUpGate& g) { log_gate(g); });
  app_ = make_app({assets_.get(), &recorder_, &input_, display_.get(), &os_, ads_.get()},
                  AudioClock::device_thread, kFps);
  device_ = std::make_unique<SdlAudioDevice>(app_.render, ProblemReport::to_log(os_));
  update_views();
}

bool SdlApp::intercept(PointerAction action, Point2 at) {
  if (action == PointerAction::down) ripples_.add(at.x, at.y, SDL_GetTicks64() / 1000.0);
  if (ads_->holds_touches()) {
    if (action == PointerAction::down) ads_->press(at.x, at.y);
    if (action == PointerAction::back) ads_->back();
    return true;
  }
  GrownUpGate& gate = os_.gate();
  if (!gate.is_open()) return false;
  if (action == PointerAction::down) {
    const GrownUpGate::Outcome outcome = gate.press(at.x, at.y);
    if (options_.log_input && outcome == GrownUpGate::Outcome::passed) SDL_Log("gate: passed");
    if (options_.log_input && outcome == GrownUpGate::Outcome::refused) SDL_Log("gate: closed");
  }
  if (action == PointerAction::back) {
    gate.dismiss();
    if (options_.log_input) SDL_Log("gate: closed");
  }
  return true;
}

// The question and where each key is in the window, for the window tests.
void SdlApp::log_gate(const GrownUpGate& gate) const {
  std::string keys;
  for (int digit = 0; digit <= 9; ++digit) {
    const Box k = gate.key(digit);
    const Point2 c = display_to_window_.apply((k.left + k.right) / 2, (k.top + k.bottom) / 2);
    keys += " " + std::to_string(digit) + "@" + std::to_string(std::lround(c.x)) + "," +
            std::to_string(std::lround(c.y));
  }
  SDL_Log("gate: asked \"%s\"; keys%s", gate.question().c_str(), keys.c_str());
}

// The window may have been resized (or the phone turned): the display stays
// the same on the desktop and follows the screen on a phone.
void SdlApp::update_views() {
  int ow = 1, oh = 1, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (os_.on_phone()) {
    DisplayMetrics m = display_->metrics();
    if (m.width_px != ow || m.height_px != oh) display_->set({ow, oh, m.ydpi});
  }
  const DisplayMetrics m = display_->metrics();
  const ViewTransform display = display_fit(m.width_px, m.height_px, ow, oh);
  const ViewTransform room = room_view(m, ads_->banner_height()).then(display);
  drawing_->set_views(room, display, m.width_px, m.height_px);
  auto moved = [](const ViewTransform& a, const ViewTransform& b) {
    return a.scale != b.scale || a.dx != b.dx || a.dy != b.dy;
  };
  if (moved(room, shown_room_) || moved(display, shown_display_)) redraw_ = true;
  shown_room_ = room;
  shown_display_ = display;
  const ViewTransform to_points{ow > 0 ? static_cast<double>(ww) / ow : 1, 0, 0};
  const ViewTransform room_before = room_to_window_;
  room_to_window_ = room.then(to_points);
  input_.set_views(room_to_window_, display.then(to_points), ww, wh);
  os_.gate().set_display(m);
  if (options_.log_input && (!view_logged_ || moved(room_before, room_to_window_))) {
    SDL_Log("input: room to window: scale %.4f offset %.2f,%.2f", room_to_window_.scale,
            room_to_window_.dx, room_to_window_.dy);
    view_logged_ = true;
  }
  display_to_window_ = display.then(to_points);
}

void SdlApp::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      os_.request_quit();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) os_.request_quit();
      // The window's content may be gone: show the frame again.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_ = true;
      }
      return;
    case SDL_RENDER_TARGETS_RESET:  // the canvas's pixels are gone
    case SDL_RENDER_DEVICE_RESET:
      redraw_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      return;
    default:
      input_.handle(event);
      if (event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE) paint_pace_.input(frame_);
  }
}

void SdlApp::handle_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (background_) wait_in_background();
}

// In the background nothing runs: no frames, no sound, until we are back.
void SdlApp::wait_in_background() {
  device_->set_paused(true);
  SDL_Event event;
  while (background_ && !os_.quit_requested() && SDL_WaitEvent(&event)) handle(event);
  device_->set_paused(false);
  redraw_ = true;
  pacer_.start(seconds_now());
}

// Without a sound device the songs run silently; a parent should know why.
// A small label low in the room, in the strip that no screen uses (above the
// banner, between the bottom corners' buttons).
void SdlApp::draw_no_sound_notice() {
  const DisplayMetrics m = display_->metrics();
  const ViewTransform room = room_view(m, ads_->banner_height());
  const Point2 a = room.apply(kNoticeLeft, kNoticeTop), b = room.apply(kNoticeRight, kNoticeBottom);
  drawing_->display_rect(a.x, a.y, b.x, b.y, kNoticeFill, 0.95);
  drawing_->display_text((a.x + b.x) / 2, (a.y + b.y) / 2, "No sound device", kNoticeText,
                         (b.y - a.y) * 0.6, HAlign::center, VAlign::middle);
}

void SdlApp::draw_overlays() {
  if (!device_->has_device()) draw_no_sound_notice();
  ads_->draw(*drawing_);
  if (const auto toast = os_.toast()) draw_toast(*drawing_, display_->metrics(), *toast);
  os_.gate().draw(*drawing_);
  ripples_.draw(*drawing_, display_density(display_->metrics()), SDL_GetTicks64() / 1000.0);
}

bool SdlApp::OverlayPicture::operator==(const OverlayPicture& other) const {
  auto same_box = [](const std::optional<Box>& a, const std::optional<Box>& b) {
    if (!a || !b) return !a && !b;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
  };
  return same_box(banner, other.banner) && covering == other.covering && toast == other.toast &&
         gate_open == other.gate_open && gate == other.gate && ripples == other.ripples;
}

SdlApp::OverlayPicture SdlApp::overlay_picture() const {
  return {ads_->banner(),       ads_->covering(),     os_.toast(),
          os_.gate().is_open(), os_.gate().picture(), ripples_.picture(SDL_GetTicks64() / 1000.0)};
}

// The scene has drawn its frame into the recorder; it reaches the screen
// only when it looks different from what is there, and as often as
// PaintPace lets it.
SdlApp::Drawn SdlApp::draw_if_changed() {
  OverlayPicture overlay = overlay_picture();
  if (!redraw_ && overlay == shown_overlay_ &&
      same_on_screen(recorder_.ops(), shown_, drawing_->room_transform())) {
    return Drawn::unchanged;
  }
  if (!redraw_ && !paint_pace_.may_paint(frame_)) return Drawn::waiting;
  paint_pace_.painted(frame_);
  paint(overlay == shown_overlay_);
  shown_overlay_ = std::move(overlay);
  redraw_ = false;
  ++presented_;
  return Drawn::presented;
}

// The frame is painted on a canvas the size of the output, which keeps it
// between presents: when only a few ops changed (the figures' step, a time,
// the knob), only the places they were and are get repainted, and the
// canvas is copied to the window. A software rasteriser's cost follows the
// pixels drawn, and a whole frame draws the screen over several times.
void SdlApp::paint(bool overlays_same) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (canvas_ && (canvas_w_ != w || canvas_h_ != h)) {
    SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
  }
  bool fresh = false;
  if (!canvas_ && SDL_RenderTargetSupported(renderer_)) {
    canvas_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    canvas_w_ = w, canvas_h_ = h;
    if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    fresh = true;
  }
  std::vector<PixelRect> extents = op_extents(*drawing_, recorder_.ops());
  std::optional<std::vector<PixelRect>> areas;
  if (canvas_ && !fresh && !redraw_ && overlays_same) {
    areas = changed_areas(shown_, shown_extents_, recorder_.ops(), extents,
                          drawing_->room_transform(), w, h);
  }
  if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
  if (areas) {
    drawing_->begin_repaint();
    for (const PixelRect& area : *areas) {
      drawing_->repaint_area(to_sdl(area));
      replay(*drawing_, recorder_.ops());
      draw_overlays();
    }
  } else {
    drawing_->begin_frame();
    replay(*drawing_, recorder_.ops());
    draw_overlays();
  }
  if (canvas_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  if (areas) {
    note_repainted(shown_, shown_extents_, recorder_.ops(), extents, drawing_->room_transform());
  } else {
    shown_ = recorder_.ops();
    shown_extents_ = std::move(extents);
  }
}

// Seconds on the performance counter: the clock the frames are paced by.
double SdlApp::seconds_now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps in the event queue until `deadline` (seconds_now's clock),
// handling events as they come; with `until_event`, the first event ends
// the wait.
//
// On the desktop SDL's wait sleeps in the windowing system's own (X11,
// Wayland, Windows, macOS). On Android and iOS SDL 2 has none and its wait
// polls every millisecond; there the loop polls once a frame's time and
// sleeps in between, so a resting app wakes 60 times a second, not 1000.
void SdlApp::wait_until(double deadline, bool until_event) {
  const int frame_ms = static_cast<int>(1000 / kFps);
  while (!os_.quit_requested()) {
    const auto ms = static_cast<int>(std::ceil((deadline - seconds_now()) * 1000));
    if (ms <= 0) return;
    SDL_Event event;
    if (os_.on_phone()) {
      bool any = false;
      while (SDL_PollEvent(&event)) {
        handle(event);
        any = true;
      }
      if (any && until_event) return;
      SDL_Delay(static_cast<Uint32>(std::min(ms, frame_ms)));
    } else if (SDL_WaitEventTimeout(&event, ms)) {
      handle(event);
      if (until_event) return;
    }
  }
}

bool SdlApp::song_playing() const {
  for (const PlaybackInfo& playback : app_.audio->playbacks()) {
    if (!playback.paused) return true;
  }
  return false;
}

// Runs one frame of the scene: input, presses, notifications, per-frame
// handlers and its drawing into the recorder. Without a sound device the
// mix first catches up with the time since the last frame, as a device
// would have played it: what the last frame left playing, not what this
// one starts.
void SdlApp::run_one_frame() {
  device_->pump();
  update_views();
  app_.scene->run_frame();
  ++frame_;
  if (options_.on_frame) options_.on_frame(*this);
}

// Runs the frames the pacer says are due, shows the last of them if it
// looks different, and tells the pacer what the app needs next.
void SdlApp::run_due_frames() {
  const double now = seconds_now();
  const long due = pacer_.frames_due(now);
  if (due == 0) return;
  for (long i = 0; i < due && !app_.scene->ended(); ++i) run_one_frame();
  const Drawn drawn = draw_if_changed();
  const bool busy = redraw_ || drawn != Drawn::unchanged || input_.waiting() ||
                    paint_pace_.input_just_now(frame_) || song_playing();
  pacer_.frames_ran({busy, next_timer(now)}, now);
}

// The soonest timer the screen changes at (the toast ending, an ad
// loading), on seconds_now's clock; they run on SDL's ticks. A millisecond
// late, so that the timer has passed on the ticks when its frame runs.
std::optional<double> SdlApp::next_timer(double now) const {
  const std::optional<double> in = seconds_to_next(
      {.toast_ends = os_.toast_ends(), .ad_ready = ads_->next_event()}, SDL_GetTicks64() / 1000.0);
  if (!in) return std::nullopt;
  return now + *in + 0.001;
}

int SdlApp::run() {
  app_.scene->start();
  pacer_.start(seconds_now());
  while (!os_.quit_requested() && !app_.scene->ended()) {
    handle_events();
    if (os_.quit_requested()) break;
    run_due_frames();
    if (pacer_.limit_reached()) break;
    wait_until(pacer_.next_wake(), pacer_.resting());
  }
  if (options_.frames >= 0) {
    SDL_Log("%ld frames, %ld run, %ld drawn", pacer_.frame_times(), pacer_.frames_run(),
            presented_);
  }
  return 0;
}

}  // namespace vq
