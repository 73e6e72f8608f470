// Ads on the desktop and the web page: behaves like a real ads SDK (asynchronous loading,
// notifications, a banner strip, a full-screen interstitial that takes every
// press until closed) and draws test pictures instead of ads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/overlay_canvas.h"
#include "platform/common/view_mapping.h"
#include "runtime/platform_services.h"
#include "runtime/problem_report.h"
#include "runtime/sprite.h"

namespace vq {

// Seconds an interstitial takes to load.
inline constexpr double kInterstitialLoadSeconds = 2;
// After an interstitial is shown, the network makes the next one ready on
// its own, but no sooner than this: at most one in ten minutes.
inline constexpr double kInterstitialSpacingSeconds = 600;
// After an interstitial closes, touches are ignored this long: a second tap
// meant for the close button must not land on the app beneath.
inline constexpr double kAfterInterstitialSeconds = 0.5;

// A banner strip with "Test ad" across it, in display pixels.
void draw_test_banner(OverlayCanvas& canvas, const Box& banner, double density);

class SimulatedAds : public AdsService {
 public:
  using Clock = std::function<double()>;  // seconds
  // `log` hears what a real SDK would print; it may be empty.
  SimulatedAds(DisplayMetrics display, Clock clock, ProblemReport log = {});

  void configure(bool child_directed, bool non_personalized) override;
  void init(std::string_view unit_id) override;
  void init(std::string_view unit_id, std::string_view app_id) override;
  int banner_width() override { return banner_width_px(display_); }
  int banner_height() override { return banner_height_px(display_); }
  void banner_move(double x, double y) override;
  void banner_add(std::string_view unit_id, int size_kind, double x, double y) override;
  void interstitial_load() override;
  std::string interstitial_status() override;
  void interstitial_show() override;
  std::vector<Notification> take_notifications() override;

  // While the interstitial is up it covers the app and takes all input.
  bool covering() const { return showing_; }
  // Covering, or closed less than kAfterInterstitialSeconds ago: the
  // front end keeps every touch from the app.
  bool holds_touches() const;
  // A press at display pixels while covering; the close button closes it.
  void press(double x, double y);
  // The phone's back button closes the interstitial, as SDKs do.
  void back() { close(); }
  std::optional<Box> banner() const { return banner_; }
  Box close_button() const;
  // The banner, and over everything the interstitial when shown.
  void draw(OverlayCanvas& canvas) const;
  // When, on the ads' clock, an interstitial being loaded will be ready (the
  // next one after a show included): the frame loop must run then, however
  // still the screen is.
  std::optional<double> next_event() const { return loaded_at_; }

 private:
  void update();
  void close();
  double now() const { return clock_(); }
  void log(const std::string& line) const;

  DisplayMetrics display_;
  Clock clock_;
  ProblemReport log_;
  std::optional<Box> banner_;
  std::optional<double> loaded_at_;  // while loading
  std::optional<double> shown_at_, closed_at_;
  bool ready_ = false;
  bool showing_ = false;
  std::vector<Notification> pending_;
};

}  // namespace vq
