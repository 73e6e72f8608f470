// The headless app's input: set by a script or a test.
#pragma once

#include "runtime/platform_services.h"

namespace vq {

// Input set by a script: the pointer stays where it was last put; presses,
// releases and Backspace apply to the next sampled frame only.
class ScriptedInput : public InputService {
 public:
  void move(double x, double y) { next_.pointer_x = x, next_.pointer_y = y; }
  void press(double x, double y) { move(x, y), next_.pressed = true; }
  void release(double x, double y) { move(x, y), next_.released = true; }
  void backspace() { next_.backspace = true; }
  InputState sample() override;

 private:
  InputState next_;
};

}  // namespace vq
