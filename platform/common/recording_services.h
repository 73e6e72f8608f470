// The display, OS and ads services that record what was asked of them: the
// headless app, the tests and the scenario dump read the records; the desktop
// and the web page derive their own OS and ads services from them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/platform_services.h"

namespace vq {

class FixedDisplay : public DisplayService {
 public:
  explicit FixedDisplay(DisplayMetrics metrics) : metrics_(metrics) {}
  DisplayMetrics metrics() const override { return metrics_; }
  void set(DisplayMetrics metrics) { metrics_ = metrics; }

 private:
  DisplayMetrics metrics_;
};

class RecordingOs : public OsService {
 public:
  explicit RecordingOs(std::string platform = "Linux") : platform_(std::move(platform)) {}
  std::string platform() const override { return platform_; }
  void set_power_saving(bool enabled) override { power_saving_ = enabled; }
  void open_url(std::string_view url) override { urls_.emplace_back(url); }
  void share(std::string_view text) override { shares_.emplace_back(text); }
  void log(std::string_view line) override { log_.emplace_back(line); }
  bool exit_app() override {
    exited_ = true;
    return true;
  }

  bool power_saving() const { return power_saving_; }
  bool exited() const { return exited_; }
  const std::vector<std::string>& urls() const { return urls_; }
  const std::vector<std::string>& shares() const { return shares_; }
  const std::vector<std::string>& log_lines() const { return log_; }

 private:
  std::string platform_;
  bool power_saving_ = true;
  bool exited_ = false;
  std::vector<std::string> urls_, shares_, log_;
};

class RecordingAds : public AdsService {
 public:
  // The banner is a standard one on `display`.
  explicit RecordingAds(const DisplayMetrics& display)
      : banner_width_(banner_width_px(display)), banner_height_(banner_height_px(display)) {}
  void configure(bool child_directed, bool non_personalized) override;
  void init(std::string_view unit_id) override;
  void init(std::string_view unit_id, std::string_view app_id) override;
  int banner_width() override { return banner_width_; }
  int banner_height() override { return banner_height_; }
  void banner_move(double x, double y) override;
  void banner_add(std::string_view unit_id, int size_kind, double x, double y) override;
  void interstitial_load() override { calls_.push_back("interstitial_load"); }
  std::string interstitial_status() override { return status_; }
  void interstitial_show() override { calls_.push_back("interstitial_show"); }

  void set_status(std::string status) { status_ = std::move(status); }
  // The banner's width and height, for readers that only look.
  std::pair<int, int> banner_size() const { return {banner_width_, banner_height_}; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::string status_ = "Not ready";
  int banner_width_;
  int banner_height_;
  std::vector<std::string> calls_;
};

}  // namespace vq
