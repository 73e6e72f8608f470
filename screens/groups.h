// Group bits of the app's kinds.
#pragma once

#include <cstdint>

namespace vq {

// Removed by clear-screen: list and track screens, menu buttons, figures but ucing.
inline constexpr std::uint32_t kClearScreenGroup = 1u << 0;
// Removed by clear-decorations: the five figures.
inline constexpr std::uint32_t kDecorationGroup = 1u << 1;

}  // namespace vq
