// Writes the last frame of each dump as DIR/dump-N.png, through the SDL
// renderer (software, offscreen). Empty when the build has no SDL.
#pragma once

#include <string>

#include "tools/sim/runner.h"

namespace vq::sim {

DumpHook make_png_hook(const std::string& dir);

}  // namespace vq::sim
