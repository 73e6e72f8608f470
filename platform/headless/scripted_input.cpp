#include "platform/headless/scripted_input.h"

namespace vq {

InputState ScriptedInput::sample() {
  InputState frame = next_;
  next_.pressed = next_.released = next_.backspace = false;
  return frame;
}

}  // namespace vq
