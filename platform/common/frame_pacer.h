// When a front end runs its frames, on its own clock (seconds).
//
// While anything plays or moves the frames are evenly spaced at the frame
// rate, one per frame time, so each sees the audio position of its own
// moment. On a still screen the loop rests: no frames, but for input, a
// timer the screen changes at (a note ending, an ad loading) and a
// heartbeat, so a change nothing announced still shows. After a rest the
// frame times it slept through are counted but not run: nothing in the
// scene could change. A wake that comes late runs the frames that fell due,
// back to back, up to kMaxCatchUpFrames; the frame times before those are
// dropped, so a stall (a debugger, a suspended machine) does not end in a
// long burst. With a frame limit the count of frame times, run or slept
// through, stops exactly there however late the wake-ups.
#pragma once

#include <optional>

namespace vq {

struct PacerSettings {
  double fps = 60;
  double heartbeat_seconds = 1;  // at rest, a frame at least this often
  long frame_limit = -1;         // frame times to stop after; -1: never
};

// What the app told of itself after its frames ran.
struct FrameNeeds {
  // Something plays or moves, input waits or came just now, or the picture
  // changed: the next frame runs at its time.
  bool busy = false;
  // When a timer falls due that changes the screen, on the pacer's clock.
  std::optional<double> timer;
};

class FramePacer {
 public:
  // Frame times that fell due while a wake was late, run back to back at
  // most; beyond these they are dropped.
  static constexpr long kMaxCatchUpFrames = 6;

  explicit FramePacer(PacerSettings settings);

  // The first frame is due at `now`.
  void start(double now);
  // The frames to run now, counted as run: none before the next is due,
  // one after a rest (at once, whatever woke it), up to kMaxCatchUpFrames
  // after a late wake; none once the frame limit is reached.
  long frames_due(double now);
  // After the frames ran: how the loop waits for the next.
  void frames_ran(const FrameNeeds& needs, double now);

  // When the loop must wake at the latest.
  double next_wake() const { return wake_; }
  // Whether the loop rests: then any event (input, the window shown again)
  // ends its wait and a frame runs at once.
  bool resting() const { return resting_; }
  bool limit_reached() const;
  long frame_times() const { return frame_times_; }  // run, slept through or dropped
  long frames_run() const { return frames_run_; }
  double period() const { return period_; }

 private:
  // Counts `frames` frame times that pass without running, up to the limit.
  void pass(long frames);
  long left() const;  // frame times before the limit; a lot without one

  PacerSettings settings_;
  double period_;
  double next_due_ = 0;  // when the next frame time falls
  double wake_ = 0;
  bool resting_ = false;
  long frame_times_ = 0;
  long frames_run_ = 0;
};

}  // namespace vq
