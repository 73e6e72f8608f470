// A short note over the app ("Copied to clipboard"), shown for a moment.
#pragma once

#include <optional>
#include <string>

#include "platform/common/overlay_canvas.h"
#include "runtime/platform_services.h"

namespace vq {

// How long a note stays up.
inline constexpr double kToastSeconds = 2;

class Toast {
 public:
  void show(std::string text, double now_seconds, double seconds = kToastSeconds);
  // The note to show at `now_seconds`, if any.
  std::optional<std::string> at(double now_seconds) const;
  // When the note shown at `now_seconds` goes; nothing when none is up.
  std::optional<double> ends(double now_seconds) const;

 private:
  std::string text_;
  double until_ = -1;
};

// A dark pill three quarters of the way down the display.
void draw_toast(OverlayCanvas& canvas, const DisplayMetrics& display, std::string_view text);

}  // namespace vq
