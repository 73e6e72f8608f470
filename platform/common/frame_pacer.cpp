#include "platform/common/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vq {

FramePacer::FramePacer(PacerSettings settings)
    : settings_(settings), period_(1 / (settings.fps > 0 ? settings.fps : 60)) {}

void FramePacer::start(double now) {
  next_due_ = wake_ = now;
  resting_ = false;
}

bool FramePacer::limit_reached() const {
  return settings_.frame_limit >= 0 && frame_times_ >= settings_.frame_limit;
}

long FramePacer::left() const {
  if (settings_.frame_limit < 0) return std::numeric_limits<long>::max() / 2;
  return std::max(0L, settings_.frame_limit - frame_times_);
}

void FramePacer::pass(long frames) {
  frame_times_ += std::clamp(frames, 0L, left());
}

namespace {
// The frame times from `due` up to and including `now`.
long times_until(double due, double now, double period) {
  if (now < due) return 0;
  const double times = std::floor((now - due) / period) + 1;
  return times > 1e9 ? 1000000000L : static_cast<long>(times);
}
}  // namespace

long FramePacer::frames_due(double now) {
  if (limit_reached()) return 0;
  if (resting_) {
    // The latest frame time runs; those before it were slept through.
    pass(times_until(next_due_, now, period_) - 1);
    if (limit_reached()) return 0;
    resting_ = false;
    next_due_ = now + period_;
    ++frame_times_;
    ++frames_run_;
    return 1;
  }
  long due = times_until(next_due_, now, period_);
  if (due > kMaxCatchUpFrames) {
    pass(due - kMaxCatchUpFrames);
    next_due_ += static_cast<double>(due - kMaxCatchUpFrames) * period_;
    due = kMaxCatchUpFrames;
  }
  due = std::min(due, left());
  next_due_ += static_cast<double>(due) * period_;
  frame_times_ += due;
  frames_run_ += due;
  return due;
}

void FramePacer::frames_ran(const FrameNeeds& needs, double now) {
  resting_ = !needs.busy;
  if (!resting_) {
    wake_ = next_due_;
    return;
  }
  wake_ = now + settings_.heartbeat_seconds;
  if (needs.timer) wake_ = std::min(wake_, std::max(now, *needs.timer));
  if (settings_.frame_limit >= 0) {
    // The wake at which the frame times slept through reach the limit.
    wake_ = std::min(wake_, next_due_ + static_cast<double>(left()) * period_);
  }
}

}  // namespace vq
