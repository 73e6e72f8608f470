#include "platform/common/simulated_ads.h"

#include <algorithm>
#include <utility>

#include "runtime/json.h"

namespace vq {

namespace {
constexpr Rgb kBannerFill{236, 236, 236};
constexpr Rgb kBannerEdge{120, 120, 120};
constexpr Rgb kAdText{60, 60, 60};
constexpr Rgb kInterstitialFill{30, 60, 110};
constexpr Rgb kWhite{255, 255, 255};
constexpr double kCloseDp = 40, kCloseMarginDp = 16;
}  // namespace

void draw_test_banner(OverlayCanvas& drawing, const Box& banner, double density) {
  drawing.display_rect(banner.left, banner.top, banner.right, banner.bottom, kBannerEdge, 1);
  drawing.display_rect(banner.left + density, banner.top + density, banner.right - density,
                       banner.bottom - density, kBannerFill, 1);
  drawing.display_text((banner.left + banner.right) / 2, (banner.top + banner.bottom) / 2,
                       "Test ad", kAdText, 16 * density, HAlign::center, VAlign::middle);
}

SimulatedAds::SimulatedAds(DisplayMetrics display, Clock clock, ProblemReport log)
    : display_(display), clock_(std::move(clock)), log_(std::move(log)) {}

void SimulatedAds::log(const std::string& line) const {
  log_(line);
}

void SimulatedAds::configure(bool child_directed, bool non_personalized) {
  log("ads: configure child_directed=" + std::to_string(child_directed ? 1 : 0) +
      " non_personalized=" + std::to_string(non_personalized ? 1 : 0));
}

void SimulatedAds::init(std::string_view unit_id) {
  log("ads: init " + std::string(unit_id));
}

void SimulatedAds::init(std::string_view unit_id, std::string_view app_id) {
  log("ads: init " + std::string(unit_id) + " app " + std::string(app_id));
}

void SimulatedAds::banner_add(std::string_view unit_id, int size_kind, double x, double y) {
  log("ads: banner " + std::string(unit_id) + " kind " + std::to_string(size_kind) + " at " +
      json::number(x) + "," + json::number(y));
  banner_ = Box{x, y, x + banner_width(), y + banner_height()};
}

void SimulatedAds::banner_move(double x, double y) {
  if (banner_) banner_ = Box{x, y, x + banner_width(), y + banner_height()};
}

void SimulatedAds::interstitial_load() {
  if (ready_ || loaded_at_) return;
  double at = now() + kInterstitialLoadSeconds;
  if (shown_at_) at = std::max(at, *shown_at_ + kInterstitialSpacingSeconds);
  loaded_at_ = at;
}

void SimulatedAds::update() {
  if (!loaded_at_ || now() < *loaded_at_) return;
  loaded_at_.reset();
  ready_ = true;
  Notification loaded;
  loaded.values["id"] = kAdNotificationId;
  loaded.values["type"] = std::string("interstitial_load");
  loaded.values["loaded"] = 1.0;
  pending_.push_back(std::move(loaded));
}

std::string SimulatedAds::interstitial_status() {
  update();
  return ready_ ? "Ready" : "Not ready";
}

void SimulatedAds::interstitial_show() {
  update();
  if (!ready_) {
    log("ads: interstitial not ready");
    return;
  }
  ready_ = false;
  showing_ = true;
  shown_at_ = now();
  log("ads: interstitial shown");
  // As a network that preloads does: the next one, in ten minutes.
  loaded_at_ = *shown_at_ + kInterstitialSpacingSeconds;
}

bool SimulatedAds::holds_touches() const {
  return showing_ || (closed_at_ && now() < *closed_at_ + kAfterInterstitialSeconds);
}

std::vector<Notification> SimulatedAds::take_notifications() {
  update();
  return std::exchange(pending_, {});
}

Box SimulatedAds::close_button() const {
  const double d = display_density(display_);
  const double right = display_.width_px - kCloseMarginDp * d, top = kCloseMarginDp * d;
  return {right - kCloseDp * d, top, right, top + kCloseDp * d};
}

void SimulatedAds::press(double x, double y) {
  if (showing_ && close_button().contains(x, y)) close();
}

void SimulatedAds::close() {
  if (!showing_) return;
  showing_ = false;
  closed_at_ = now();
  log("ads: interstitial closed");
}

void SimulatedAds::draw(OverlayCanvas& drawing) const {
  const double d = display_density(display_);
  if (banner_) draw_test_banner(drawing, *banner_, d);
  if (!showing_) return;
  const double w = display_.width_px, h = display_.height_px;
  drawing.display_rect(0, 0, w, h, kInterstitialFill, 1);
  drawing.display_text(w / 2, h / 2, "Test interstitial", kWhite, 24 * d, HAlign::center,
                       VAlign::middle);
  const Box x = close_button();
  drawing.display_rect(x.left, x.top, x.right, x.bottom, kWhite, 1);
  drawing.display_text((x.left + x.right) / 2, (x.top + x.bottom) / 2, "X", kInterstitialFill,
                       24 * d, HAlign::center, VAlign::middle);
}

}  // namespace vq
