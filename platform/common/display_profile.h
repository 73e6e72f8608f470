#pragma once

#include <optional>
#include <string_view>

#include "runtime/platform_services.h"

namespace vq {

// The display profiles shared by the scenario runner and the desktop app:
// "short" (720x1280 at 320 dpi), "tall" (1080x2340 at 420 dpi) or "WxH@DPI".
std::optional<DisplayMetrics> parse_display_profile(std::string_view text);

}  // namespace vq
