#include "platform/common/display_profile.h"

#include <charconv>

namespace vq {

namespace {
// No phone's display is larger: a bigger number is a typo.
constexpr int kMaxDisplayPx = 20000;

bool parse_int(std::string_view text, int& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<DisplayMetrics> parse_display_profile(std::string_view text) {
  if (text == "short") return DisplayMetrics{720, 1280, 320};
  if (text == "tall") return DisplayMetrics{1080, 2340, 420};
  const auto x = text.find('x');
  const auto at = text.find('@');
  if (x == std::string_view::npos || at == std::string_view::npos || at < x) return std::nullopt;
  DisplayMetrics m;
  int dpi = 0;
  if (!parse_int(text.substr(0, x), m.width_px) ||
      !parse_int(text.substr(x + 1, at - x - 1), m.height_px) ||
      !parse_int(text.substr(at + 1), dpi)) {
    return std::nullopt;
  }
  if (m.width_px <= 0 || m.height_px <= 0 || dpi <= 0 || m.width_px > kMaxDisplayPx ||
      m.height_px > kMaxDisplayPx) {
    return std::nullopt;
  }
  m.ydpi = dpi;
  return m;
}

}  // namespace vq
