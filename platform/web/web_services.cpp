#include "platform/web/web_services.h"

#include <random>

#include "platform/web/browser.h"

namespace vq {

namespace {
bool is_song(std::string_view path) {
  constexpr std::string_view kSounds = "sounds/", kOgg = ".ogg";
  return path.size() > kSounds.size() + kOgg.size() && path.starts_with(kSounds) &&
         path.ends_with(kOgg);
}
}  // namespace

std::optional<std::string> WebAssets::read(std::string_view path) const {
  if (!is_song(path)) return browser::preloaded(path);
  const auto bytes = songs_.bytes(path);
  return bytes ? std::optional<std::string>(*bytes) : std::nullopt;
}

// A song's playbacks share its bytes, not copies of them.
OpenedAsset WebAssets::open(std::string_view path) const {
  if (!is_song(path)) return AssetReader::open(path);
  auto bytes = songs_.bytes(path);
  if (!bytes) return {nullptr, "missing"};
  return {std::make_unique<MemorySource>(std::move(bytes)), {}};
}

void WebInput::set_view(ViewTransform room_to_canvas, double pixel_ratio) {
  room_ = room_to_canvas;
  ratio_ = pixel_ratio > 0 ? pixel_ratio : 1;
}

void WebInput::pointer(Action action, double page_x, double page_y) {
  const Point2 canvas{page_x * ratio_, page_y * ratio_};
  if (interceptor_ && interceptor_(action, canvas)) return;
  const Point2 at = room_.invert(canvas.x, canvas.y);
  if (action == Action::down) queue_.press(at);
  if (action == Action::up) queue_.release(at);
  if (action == Action::move) queue_.move(at);
  if (action != Action::move) last_ = at;
}

InputState WebInput::sample() {
  return queue_.take();
}

Point2 WebInput::to_page(double room_x, double room_y) const {
  const Point2 canvas = room_.apply(room_x, room_y);
  return {canvas.x / ratio_, canvas.y / ratio_};
}

WebOs::WebOs(Clock clock, DisplayMetrics display)
    : RecordingOs(browser::platform()),
      clock_(std::move(clock)),
      gate_(display, std::random_device{}()) {}

void WebOs::set_power_saving(bool enabled) {
  RecordingOs::set_power_saving(enabled);
  browser::keep_screen_awake(!enabled);
}

void WebOs::open_url(std::string_view url) {
  RecordingOs::open_url(url);
  gate_.ask([owned = std::string(url)] { browser::open_in_new_tab(owned); });
}

void WebOs::share(std::string_view text) {
  RecordingOs::share(text);
  gate_.ask([this, owned = std::string(text)] {
    if (!browser::share(owned)) toast_.show("Copied to clipboard", clock_());
  });
}

void WebOs::log(std::string_view line) {
  RecordingOs::log(line);
  browser::log(line);
}

bool WebOs::exit_app() {
  RecordingOs::exit_app();
  gate_.ask([this] {
    left_ = true;
    browser::say_goodbye();
  });
  return false;
}

void WebAds::configure(bool child_directed, bool non_personalized) {
  RecordingAds::configure(child_directed, non_personalized);
  ads_.configure(child_directed, non_personalized);
}

void WebAds::init(std::string_view unit_id) {
  RecordingAds::init(unit_id);
  ads_.init(unit_id);
}

void WebAds::init(std::string_view unit_id, std::string_view app_id) {
  RecordingAds::init(unit_id, app_id);
  ads_.init(unit_id, app_id);
}

void WebAds::banner_move(double x, double y) {
  RecordingAds::banner_move(x, y);
  ads_.banner_move(x, y);
}

void WebAds::banner_add(std::string_view unit_id, int size_kind, double x, double y) {
  RecordingAds::banner_add(unit_id, size_kind, x, y);
  ads_.banner_add(unit_id, size_kind, x, y);
}

void WebAds::interstitial_load() {
  RecordingAds::interstitial_load();
  ads_.interstitial_load();
}

void WebAds::interstitial_show() {
  RecordingAds::interstitial_show();
  ads_.interstitial_show();
}

}  // namespace vq
