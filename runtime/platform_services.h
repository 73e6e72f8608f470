// The services other than audio and drawing that the runtime and the app use:
// pointer and keyboard input, display metrics, the operating system, the ads
// SDK, and reading asset files.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/asset_reader.h"

namespace vq {

// What the input devices did during one frame, pointer in room units.
struct InputState {
  double pointer_x = 0;
  double pointer_y = 0;
  bool pressed = false;    // primary button or touch went down this frame
  bool released = false;   // ... went up this frame (both may be true)
  bool backspace = false;  // Backspace (or the phone's back button) this frame
};

class InputService {
 public:
  virtual ~InputService() = default;
  virtual InputState sample() = 0;
};

struct DisplayMetrics {
  int width_px = 0;
  int height_px = 0;
  double ydpi = 160;
};

// Display pixels per density-independent unit (dp, 1/160 inch).
double display_density(const DisplayMetrics& display);

// A standard banner ad: 320 x 50 dp, in the display's pixels.
inline constexpr double kBannerWidthDp = 320;
inline constexpr double kBannerHeightDp = 50;
int banner_width_px(const DisplayMetrics& display);
int banner_height_px(const DisplayMetrics& display);

class DisplayService {
 public:
  virtual ~DisplayService() = default;
  virtual DisplayMetrics metrics() const = 0;
};

// Android and iOS: the platforms where the app owns the whole screen and the
// system's power saving.
bool is_phone_platform(std::string_view platform);

class OsService {
 public:
  virtual ~OsService() = default;
  // "Android", "iOS", "Linux", ... as SDL_GetPlatform names them.
  virtual std::string platform() const = 0;
  bool on_phone() const { return is_phone_platform(platform()); }
  virtual void set_power_saving(bool enabled) = 0;
  // Opening a page, sharing and ending the app may first ask a grown-up
  // (the desktop and the web page do): then they happen later, or never.
  virtual void open_url(std::string_view url) = 0;
  virtual void share(std::string_view text) = 0;
  virtual void log(std::string_view line) = 0;
  // True when the app ends at once; false when the platform asks a grown-up
  // first and, once answered, ends the app itself.
  virtual bool exit_app() = 0;
};

// An asynchronous notification: a key-value record (numbers stay numbers).
using NotificationValue = std::variant<double, std::string>;
struct Notification {
  std::map<std::string, NotificationValue, std::less<>> values;

  std::optional<double> number(std::string_view key) const;
  std::optional<std::string> text(std::string_view key) const;
};

// The id every notification of the ads SDK carries.
inline constexpr double kAdNotificationId = 9817;

class AdsService {
 public:
  virtual ~AdsService() = default;
  // Ad request configuration, made before any init.
  virtual void configure(bool child_directed, bool non_personalized) = 0;
  virtual void init(std::string_view unit_id) = 0;
  virtual void init(std::string_view unit_id, std::string_view app_id) = 0;
  virtual int banner_width() = 0;   // display pixels
  virtual int banner_height() = 0;  // display pixels
  virtual void banner_move(double x, double y) = 0;
  virtual void banner_add(std::string_view unit_id, int size_kind, double x, double y) = 0;
  virtual void interstitial_load() = 0;
  virtual std::string interstitial_status() = 0;
  virtual void interstitial_show() = 0;
  // Notifications the SDK produced since the last call; polled every frame.
  virtual std::vector<Notification> take_notifications() { return {}; }
};

}  // namespace vq
