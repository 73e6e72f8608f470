#include "platform/web/web_app.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_index.h"
#include "platform/common/overlay_timers.h"
#include "platform/common/scenario_dump.h"
#include "platform/web/browser.h"
#include "platform/web/song_notice.h"

namespace vq {

namespace {
// At rest the page still runs a frame this often, so a change that nothing
// announced shows at most this late.
constexpr double kRestHeartbeatSeconds = 1;
}  // namespace

DisplayMetrics page_display(double page_width, double page_height, double pixel_ratio) {
  const double ratio = pixel_ratio > 0 ? pixel_ratio : 1;
  return {std::max(1, static_cast<int>(std::lround(page_width * ratio))),
          std::max(1, static_cast<int>(std::lround(page_height * ratio))), 160 * ratio};
}

WebApp::WebApp(const WebOptions& options)
    : options_(options),
      downloads_([](int id, std::string_view path) { browser::start_download(id, path); },
                 [this] { return now(); }),
      assets_(downloads_),
      catalogue_(Catalogue::load(assets_)),
      display_(page_display(options.page_width, options.page_height, options.pixel_ratio)),
      os_([this] { return now(); }, display_.metrics()),
      pacer_({kWebFps, kRestHeartbeatSeconds, -1}) {
  // A stepped page holds the ads' clock still: an interstitial never
  // finishes loading, as in valquen-sim, where none ever does.
  simulated_ads_ = std::make_unique<SimulatedAds>(
      display_.metrics(), [this] { return options_.stepped ? 0.0 : now(); },
      [](std::string_view line) { browser::log(line); });
  ads_ = std::make_unique<WebAds>(*simulated_ads_, display_.metrics());
  input_.set_interceptor(
      [this](WebInput::Action action, Point2 at) { return intercept(action, at); });
  const AudioWrapper wrap = [this](std::unique_ptr<AudioService> mixer, AudioRender render) {
    auto infos = song_infos(*mixer);
    auto songs = std::make_unique<SongPlaybacks>(std::move(mixer), std::move(infos), downloads_,
                                                 [this](SoundId s) { song_unavailable(s); });
    auto audio = std::make_unique<WebAudio>(std::move(songs), std::move(render), options_.stepped);
    audio_ = audio.get();
    return audio;
  };
  app_ = make_app({&assets_, &drawing_, &input_, &display_, &os_, ads_.get()}, AudioClock::device,
                  kWebFps, wrap);
  update_views();
}

// Each sound's file, and its format and length from the sound index (read
// in one pass when it follows the catalogue, as the site's does).
std::vector<SongPlaybacks::SongInfo> WebApp::song_infos(const AudioService& mixer) const {
  std::vector<std::string> names;
  std::vector<SongPlaybacks::SongInfo> infos;
  for (SoundId s = 0; s < mixer.sound_count(); ++s) {
    names.push_back(mixer.sound_name(s));
    infos.push_back({std::nullopt, "sounds/" + names.back() + ".ogg"});
  }
  const std::vector<std::string_view> wanted(names.begin(), names.end());
  audio::describe_from_index(
      assets_.read(audio::kSoundIndexPath).value_or(""), wanted,
      [&infos](std::size_t k, const audio::StreamInfo& format) { infos[k].format = format; });
  return infos;
}

// Named on screen by its title, and in the browser's console.
void WebApp::song_unavailable(SoundId sound) {
  const std::string name = audio_ ? audio_->sound_name(sound) : std::string();
  std::string title = name;
  for (const CatalogueEntry& entry : catalogue_.entries()) {
    if (entry.asset == name) title = entry.title;
  }
  song_notice_.show(title, now(), kSongNoticeSeconds);
  browser::log("web: sounds/" + name + ".ogg could not be fetched; it plays when asked again");
}

void WebApp::song_arrived(int id, std::optional<std::string> bytes) {
  downloads_.arrived(id, std::move(bytes));
  audio_->settle();
}

// A ripple where a finger lands; the interstitial, or else the grown-up
// gate, when up, takes the press. The gate's last right digit runs its
// action here, inside the page's pointer event, as a new tab and sharing
// need.
bool WebApp::intercept(WebInput::Action action, Point2 at) {
  if (action == WebInput::Action::down) ripples_.add(at.x, at.y, now());
  if (simulated_ads_->holds_touches()) {
    if (action == WebInput::Action::down) simulated_ads_->press(at.x, at.y);
    return true;
  }
  if (!os_.gate().is_open()) return false;
  if (action == WebInput::Action::down) os_.gate().press(at.x, at.y);
  return true;
}

void WebApp::start() {
  app_.scene->start();
}

// The clock the app's timers follow: the frame count when stepped, so a
// stepped run is the same every time.
double WebApp::now() const {
  if (options_.stepped) return app_.scene ? app_.scene->frame_count() / kWebFps : 0;
  return browser::seconds_now();
}

void WebApp::update_views() {
  const DisplayMetrics m = display_.metrics();
  const ViewTransform room = room_view(m, ads_->banner_height());
  drawing_.set_view(room, m.width_px, m.height_px);
  input_.set_view(room, options_.pixel_ratio);
}

void WebApp::resize(double page_width, double page_height, double pixel_ratio) {
  options_.page_width = page_width;
  options_.page_height = page_height;
  options_.pixel_ratio = pixel_ratio;
  display_.set(page_display(page_width, page_height, pixel_ratio));
  os_.gate().set_display(display_.metrics());
  update_views();
}

void WebApp::back() {
  if (simulated_ads_->holds_touches()) {
    simulated_ads_->back();
  } else if (os_.gate().is_open()) {
    os_.gate().dismiss();
  } else {
    input_.back();
  }
}

bool WebApp::ended() const {
  return app_.scene->ended() || os_.left();
}

// Runs a frame and paints it if it changed, as often as PaintPace lets a
// page in use (a stepped page paints every change: the test looks at each
// frame it steps to). True if it painted or has a change still to paint.
bool WebApp::run_frame() {
  const auto frame = static_cast<long>(app_.scene->frame_count());
  if (input_.waiting()) paint_pace_.input(frame);
  audio_->settle();
  app_.scene->run_frame();
  drawing_.begin_overlays();
  simulated_ads_->draw(drawing_);
  if (const auto toast = os_.toast()) draw_toast(drawing_, display_.metrics(), *toast);
  if (const auto title = song_notice_.at(now()))
    draw_song_notice(drawing_, display_.metrics(), *title);
  os_.gate().draw(drawing_);
  ripples_.draw(drawing_, display_density(display_.metrics()), now());
  if (!drawing_.changed()) return false;
  if (!options_.stepped && !paint_pace_.may_paint(frame, drawing_.text_changed())) return true;
  paint_pace_.painted(frame);
  return drawing_.paint_if_changed();
}

// Whether the next frame runs at its time: something plays, the picture
// changed, or input waits or came just now.
bool WebApp::busy(bool painted) const {
  if (painted || input_.waiting()) return true;
  if (paint_pace_.input_just_now(static_cast<long>(app_.scene->frame_count()))) return true;
  for (const PlaybackInfo& playback : app_.audio->playbacks()) {
    if (!playback.paused) return true;
  }
  return false;
}

std::optional<double> WebApp::tick(double now) {
  if (ended()) return std::nullopt;
  if (!pacing_) pacer_.start(now);
  pacing_ = true;
  const long due = pacer_.frames_due(now);
  if (due > 0) {
    bool painted = false;
    for (long i = 0; i < due && !ended(); ++i) painted = run_frame() || painted;
    if (ended()) return std::nullopt;
    std::optional<double> timer = next_timer();
    if (timer) *timer += now;
    pacer_.frames_ran({busy(painted), timer}, now);
  }
  return std::max(0.0, pacer_.next_wake() - now);
}

int WebApp::step(int count) {
  int ran = 0;
  while (ran < count && !ended()) {
    run_frame();
    ++ran;
    if (audio_->waiting()) break;
  }
  return ran;
}

std::string WebApp::dump_json() const {
  return scenario_dump({*app_.scene, *app_.audio, drawing_.ops(), os_.urls(), os_.shares(),
                        os_.log_lines(), ads_->calls()});
}

Point2 WebApp::gate_key_on_page(int digit) const {
  const Box key = os_.gate().key(digit);
  const double ratio = options_.pixel_ratio > 0 ? options_.pixel_ratio : 1;
  return {(key.left + key.right) / 2 / ratio, (key.top + key.bottom) / 2 / ratio};
}

std::optional<double> WebApp::next_timer() const {
  return seconds_to_next({.toast_ends = os_.toast_ends(),
                          .ad_ready = simulated_ads_->next_event(),
                          .song_notice_ends = song_notice_.ends(now())},
                         now());
}

std::string WebApp::display_profile() const {
  const DisplayMetrics m = display_.metrics();
  return std::to_string(m.width_px) + "x" + std::to_string(m.height_px) + "@" +
         std::to_string(static_cast<int>(std::lround(m.ydpi)));
}

}  // namespace vq
