// The web page's assets, input, OS and ads services. Each also records what
// the headless ones record, so the page's dump matches the scenario runner's.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/common/grown_up_gate.h"
#include "platform/common/pointer_queue.h"
#include "platform/common/recording_services.h"
#include "platform/common/simulated_ads.h"
#include "platform/common/toast.h"
#include "platform/common/view_mapping.h"
#include "platform/web/song_downloads.h"

namespace vq {

// Sprites, the catalogue and the sound index are loaded by the page before
// the app starts; a song is there once it has arrived (SongPlaybacks asks
// for it and starts its playbacks then).
class WebAssets : public AssetReader {
 public:
  explicit WebAssets(const SongDownloads& songs) : songs_(songs) {}
  std::optional<std::string> read(std::string_view path) const override;
  OpenedAsset open(std::string_view path) const override;

 private:
  const SongDownloads& songs_;
};

// Pointer events at page (CSS) pixels into the app's one pointer, in room
// units. The page sends the newest finger only: a finger that lands takes
// the pointer over, and a resting one is ignored from then on.
class WebInput : public InputService {
 public:
  enum class Action { down, move, up };
  // Sees each press first at canvas pixels; true keeps it from the app.
  using Interceptor = std::function<bool(Action, Point2 canvas)>;

  void set_view(ViewTransform room_to_canvas, double pixel_ratio);
  void set_interceptor(Interceptor interceptor) { interceptor_ = std::move(interceptor); }
  void pointer(Action action, double page_x, double page_y);
  void back() { queue_.back(); }
  // A frame's input: the actions up to its first press or release (PointerQueue).
  InputState sample() override;
  // Actions that no frame has taken yet.
  bool waiting() const { return queue_.waiting(); }

  // Room units to page pixels, the inverse of what pointer() does.
  Point2 to_page(double room_x, double room_y) const;
  // Where the last press or release landed, in room units.
  Point2 last_point() const { return last_; }

 private:
  ViewTransform room_;
  double ratio_ = 1;
  Interceptor interceptor_;
  PointerQueue queue_;
  Point2 last_;
};

// Opening a page, sharing and ending record the app's call at once, as the
// headless services do, and happen once a grown-up has passed the gate.
class WebOs : public RecordingOs {
 public:
  using Clock = std::function<double()>;
  WebOs(Clock clock, DisplayMetrics display);
  void set_power_saving(bool enabled) override;
  // A new tab.
  void open_url(std::string_view url) override;
  // Web Share where the browser has it, else the clipboard and a note.
  void share(std::string_view text) override;
  void log(std::string_view line) override;
  // The page says goodbye.
  bool exit_app() override;

  GrownUpGate& gate() { return gate_; }
  const GrownUpGate& gate() const { return gate_; }
  // The gate was passed after the app asked to end.
  bool left() const { return left_; }
  std::optional<std::string> toast() const { return toast_.at(clock_()); }
  std::optional<double> toast_ends() const { return toast_.ends(clock_()); }

 private:
  Clock clock_;
  Toast toast_;
  GrownUpGate gate_;
  bool left_ = false;
};

// The simulated ads behind the calls the headless ads record.
class WebAds : public RecordingAds {
 public:
  WebAds(SimulatedAds& ads, const DisplayMetrics& display) : RecordingAds(display), ads_(ads) {}
  void configure(bool child_directed, bool non_personalized) override;
  void init(std::string_view unit_id) override;
  void init(std::string_view unit_id, std::string_view app_id) override;
  int banner_width() override { return ads_.banner_width(); }
  int banner_height() override { return ads_.banner_height(); }
  void banner_move(double x, double y) override;
  void banner_add(std::string_view unit_id, int size_kind, double x, double y) override;
  void interstitial_load() override;
  std::string interstitial_status() override { return ads_.interstitial_status(); }
  void interstitial_show() override;
  std::vector<Notification> take_notifications() override { return ads_.take_notifications(); }

 private:
  SimulatedAds& ads_;
};

}  // namespace vq
