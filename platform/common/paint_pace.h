// How often a changed picture is painted. Shortly after input every change
// is painted in its own frame; changes nobody's hand made (a song's time,
// the knob following it, the figures' steps) at most four times a second,
// so that they share their paints: a change in between waits at most a
// quarter of a second. Each paint costs the screen's compositing whatever
// its size, so while a song plays their number is the battery's cost.
// Frames are counted by the front end, one per frame run.
#pragma once

namespace vq {

class PaintPace {
 public:
  // Input within this many frames counts as "just now".
  static constexpr long kInputFrames = 30;
  // Unprompted changes are painted at most once in this many frames.
  static constexpr long kFramesPerUnpromptedPaint = 15;

  // The frame `frame` took input.
  void input(long frame) { input_frame_ = frame; }
  bool input_just_now(long frame) const { return frame - input_frame_ <= kInputFrames; }
  // Whether a change in frame `frame` is painted now rather than later.
  bool may_paint(long frame) const {
    return input_just_now(frame) || frame - painted_frame_ >= kFramesPerUnpromptedPaint;
  }
  void painted(long frame) { painted_frame_ = frame; }

 private:
  long input_frame_ = -1000, painted_frame_ = -1000;
};

}  // namespace vq
