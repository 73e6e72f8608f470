// Mouse, touch and keys into the one pointer the app knows, in room units.
// Each touch counts once: SDL's touch-to-mouse events are ignored and the
// newest finger down drives the pointer until it lifts or another lands.
#pragma once

#include <SDL_events.h>

#include <functional>

#include "platform/common/pointer_queue.h"
#include "platform/common/view_mapping.h"
#include "runtime/platform_services.h"

namespace vq {

enum class PointerAction { down, move, up, back };

class SdlInput : public InputService {
 public:
  // Sees every pointer action first, at display pixels; returning true
  // keeps it from the app (an interstitial covering the window).
  using Interceptor = std::function<bool(PointerAction, Point2 display)>;

  // `room` and `display` map to window coordinates (points, as SDL reports
  // the mouse); the window size in points places fingers.
  void set_views(ViewTransform room, ViewTransform display, int window_w, int window_h);
  void set_interceptor(Interceptor interceptor) { interceptor_ = std::move(interceptor); }
  // Logs presses and releases (VALQUEN_LOG_INPUT=1 turns it on in the app).
  void set_logging(bool on) { logging_ = on; }

  void handle(const SDL_Event& event);
  // A frame's input: the actions up to its first press or release (PointerQueue).
  InputState sample() override;
  // Actions that no frame has taken yet.
  bool waiting() const { return queue_.waiting(); }

 private:
  void act(PointerAction action, double window_x, double window_y);

  ViewTransform room_, display_;
  int window_w_ = 1, window_h_ = 1;
  Interceptor interceptor_;
  bool logging_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
  PointerQueue queue_;
};

}  // namespace vq
