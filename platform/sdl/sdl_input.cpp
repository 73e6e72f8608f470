#include "platform/sdl/sdl_input.h"

#include <SDL.h>

namespace vq {

void SdlInput::set_views(ViewTransform room, ViewTransform display, int window_w, int window_h) {
  room_ = room;
  display_ = display;
  window_w_ = window_w;
  window_h_ = window_h;
}

void SdlInput::act(PointerAction action, double window_x, double window_y) {
  if (interceptor_ && interceptor_(action, display_.invert(window_x, window_y))) return;
  if (action == PointerAction::back) {
    queue_.back();
    if (logging_) SDL_Log("input: back");
    return;
  }
  const Point2 at = room_.invert(window_x, window_y);
  if (action == PointerAction::down) queue_.press(at);
  if (action == PointerAction::up) queue_.release(at);
  if (action == PointerAction::move) queue_.move(at);
  if (logging_ && action != PointerAction::move) {
    SDL_Log("input: %s %.1f %.1f", action == PointerAction::down ? "press" : "release", at.x, at.y);
  }
}

void SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      act(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::down : PointerAction::up, e.button.x,
          e.button.y);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      act(PointerAction::move, e.motion.x, e.motion.y);
      return;
    case SDL_FINGERDOWN:
      // The newest finger is the pointer: a thumb resting on the screen
      // blocks nothing, and its lifting later releases nothing.
      finger_down_ = true;
      finger_ = e.tfinger.fingerId;
      act(PointerAction::down, e.tfinger.x * window_w_, e.tfinger.y * window_h_);
      return;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.fingerId != finger_) return;
      if (e.type == SDL_FINGERUP) finger_down_ = false;
      act(e.type == SDL_FINGERUP ? PointerAction::up : PointerAction::move, e.tfinger.x * window_w_,
          e.tfinger.y * window_h_);
      return;
    case SDL_KEYDOWN:
      if (e.key.repeat) return;
      if (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK) {
        act(PointerAction::back, 0, 0);
      }
      return;
    default:
      return;
  }
}

InputState SdlInput::sample() {
  return queue_.take();
}

}  // namespace vq
