// Most of the app's controls are a sprite and a press handler.
#pragma once

#include <cstdint>

#include "runtime/scene.h"

namespace vq {

inline constexpr double kControlDepth = 0;

// A kind named `name` showing the sprite of the same name (or `sprite`).
ElementKind button_kind(Scene& scene, const char* name, Handler on_press, std::uint32_t groups = 0,
                        const char* sprite = nullptr);

}  // namespace vq
