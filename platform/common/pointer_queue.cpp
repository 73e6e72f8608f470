#include "platform/common/pointer_queue.h"

namespace vq {

InputState PointerQueue::take() {
  InputState frame;
  frame.backspace = back_;
  back_ = false;
  while (!actions_.empty() && !frame.pressed && !frame.released) {
    const Action action = actions_.front();
    actions_.pop_front();
    at_ = action.at;
    frame.pressed = action.kind == Kind::press;
    frame.released = action.kind == Kind::release;
  }
  frame.pointer_x = at_.x;
  frame.pointer_y = at_.y;
  return frame;
}

}  // namespace vq
