// How often a changed picture is painted. Shortly after input every change
// is painted in its own frame, and so is a changed text (what a person
// reads, the elapsed time among them, is never late). Other changes nobody's
// hand made (the knob following a song, the figures' steps) wait until a
// number of frames has passed since the last paint, so that they share
// their paints: four times a second on the desktop. Each paint costs the
// screen's compositing whatever its size, so while a song plays their number
// is the battery's cost. Frames are counted by the front end, one per frame
// run.
#pragma once

namespace vq {

class PaintPace {
 public:
  // Input within this many frames counts as "just now".
  static constexpr long kInputFrames = 30;
  // Unprompted changes are painted at most once in this many frames, unless
  // told otherwise.
  static constexpr long kFramesPerUnpromptedPaint = 15;

  explicit PaintPace(long frames_per_unprompted_paint = kFramesPerUnpromptedPaint)
      : frames_per_unprompted_paint_(frames_per_unprompted_paint) {}

  // The frame `frame` took input.
  void input(long frame) { input_frame_ = frame; }
  bool input_just_now(long frame) const { return frame - input_frame_ <= kInputFrames; }
  // Whether a change in frame `frame` is painted now rather than later;
  // `text_changed`: a text in it reads differently from the one shown.
  bool may_paint(long frame, bool text_changed = false) const {
    return text_changed || input_just_now(frame) ||
           frame - painted_frame_ >= frames_per_unprompted_paint_;
  }
  void painted(long frame) { painted_frame_ = frame; }

 private:
  long frames_per_unprompted_paint_;
  long input_frame_ = -1000, painted_frame_ = -1000;
};

}  // namespace vq
