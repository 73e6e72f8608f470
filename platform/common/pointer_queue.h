// The pointer's actions as they come, handed to the frames in the order and
// frames a person makes them. A frame takes the actions up to and including
// its first press or release; a later press or release waits for the next
// frame. So a quick tap whose press and release both arrive between two
// frames is a press in one frame and a release in the next, as it would be
// if the frames came faster: the app never sees a tap as nothing at all.
#pragma once

#include <deque>

#include "platform/common/view_mapping.h"
#include "runtime/platform_services.h"

namespace vq {

class PointerQueue {
 public:
  // Positions in room units.
  void move(Point2 at) { actions_.push_back({Kind::move, at}); }
  void press(Point2 at) { actions_.push_back({Kind::press, at}); }
  void release(Point2 at) { actions_.push_back({Kind::release, at}); }
  void back() { back_ = true; }

  // One frame's input: the pointer where the actions it takes leave it.
  InputState take();
  // Actions that no frame has taken yet: the next frame should not wait.
  bool waiting() const { return !actions_.empty() || back_; }

 private:
  enum class Kind { move, press, release };
  struct Action {
    Kind kind;
    Point2 at;
  };
  std::deque<Action> actions_;
  bool back_ = false;
  Point2 at_{0, 0};
};

}  // namespace vq
