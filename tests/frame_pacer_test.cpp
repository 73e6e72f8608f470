// The frame pacer on a clock the test moves: evenly spaced frames while the
// app is busy, rest on a still screen, one catch-up rule, and a frame limit
// that holds however late the wake-ups come.
#include "platform/common/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace vq {
namespace {

constexpr double kPeriod = 1.0 / 60;

// A front end's loop: waits until the pacer's wake (plus how late the clock
// wakes it), runs the frames due, and tells the pacer whether it is busy.
struct Loop {
  FramePacer pacer;
  double now = 100;
  std::vector<double> frame_moments;
  explicit Loop(PacerSettings settings) : pacer(settings) { pacer.start(now); }

  void turn(bool busy, double late = 0) {
    const long due = pacer.frames_due(now);
    for (long i = 0; i < due; ++i) frame_moments.push_back(now);
    pacer.frames_ran({busy, {}}, now);
    now = std::max(now, pacer.next_wake()) + late;
  }
};

TEST(FramePacerTest, BusyFramesAreEvenlySpacedOnePerWake) {
  Loop loop({60, 1, -1});
  for (int i = 0; i < 120; ++i) loop.turn(true);
  ASSERT_EQ(loop.frame_moments.size(), 120u);
  for (std::size_t i = 1; i < loop.frame_moments.size(); ++i) {
    EXPECT_NEAR(loop.frame_moments[i] - loop.frame_moments[i - 1], kPeriod, 1e-9) << i;
  }
  EXPECT_EQ(loop.pacer.frames_run(), 120);
}

TEST(FramePacerTest, AStillScreenRestsUntilTheHeartbeatAndCountsTheTimeSleptThrough) {
  Loop loop({60, 1, -1});
  loop.turn(false);  // the first frame: nothing moves
  EXPECT_TRUE(loop.pacer.resting());
  EXPECT_NEAR(loop.pacer.next_wake() - 100, 1.0, 1e-9);
  loop.turn(false);  // the heartbeat's frame
  EXPECT_EQ(loop.pacer.frames_run(), 2);
  EXPECT_EQ(loop.pacer.frame_times(), 61);  // a second's frame times, the first frame's too
}

TEST(FramePacerTest, AnEventDuringARestRunsAFrameAtOnce) {
  FramePacer pacer({60, 1, -1});
  pacer.start(0);
  ASSERT_EQ(pacer.frames_due(0), 1);
  pacer.frames_ran({false, {}}, 0);
  EXPECT_EQ(pacer.frames_due(0.004), 1) << "a press 4 ms after the last frame";
  pacer.frames_ran({true, {}}, 0.004);
  EXPECT_EQ(pacer.frames_due(0.010), 0) << "busy again: the next frame waits for its time";
  EXPECT_NEAR(pacer.next_wake(), 0.004 + kPeriod, 1e-9);
}

TEST(FramePacerTest, ATimerEndsTheRestAtItsMoment) {
  FramePacer pacer({60, 1, -1});
  pacer.start(0);
  pacer.frames_due(0);
  pacer.frames_ran({false, 0.25}, 0);
  EXPECT_DOUBLE_EQ(pacer.next_wake(), 0.25);
  pacer.frames_ran({false, -3.0}, 0);  // overdue: at once
  EXPECT_DOUBLE_EQ(pacer.next_wake(), 0);
}

TEST(FramePacerTest, ALateWakeRunsTheFramesDueUpToTheCatchUpAndDropsTheRest) {
  struct Case {
    double late_frames;
    long run, counted;
  };
  for (const Case c : {Case{0.5, 1, 1}, Case{2.5, 3, 3}, Case{5.2, 6, 6}, Case{40.5, 6, 41}}) {
    FramePacer pacer({60, 1, -1});
    pacer.start(0);
    pacer.frames_due(0);
    pacer.frames_ran({true, {}}, 0);
    const double wake = pacer.next_wake() + c.late_frames * kPeriod;
    EXPECT_EQ(pacer.frames_due(wake), c.run) << c.late_frames;
    EXPECT_EQ(pacer.frame_times(), 1 + c.counted) << c.late_frames;
    pacer.frames_ran({true, {}}, wake);
    EXPECT_GT(pacer.next_wake(), wake) << "the next frame is in the future" << c.late_frames;
    EXPECT_LE(pacer.next_wake(), wake + kPeriod) << c.late_frames;
  }
}

// The desktop's --frames: a clock that oversleeps every wait by up to
// several frames, busy and still turns mixed; the count of frame times ends
// exactly at the limit, never one more.
TEST(FramePacerTest, TheFrameLimitIsExactHoweverLateTheWakeUps) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> late(0, 9 * kPeriod);
    std::bernoulli_distribution busy(0.6);
    for (const long limit : {1L, 2L, 120L, 500L}) {
      Loop loop({60, 1, limit});
      int turns = 0;
      while (!loop.pacer.limit_reached() && turns++ < 100000) loop.turn(busy(random), late(random));
      EXPECT_EQ(loop.pacer.frame_times(), limit) << "seed " << seed;
      EXPECT_LE(loop.pacer.frames_run(), limit) << "seed " << seed;
      EXPECT_EQ(loop.pacer.frames_due(loop.now + 10), 0) << "none after the limit";
    }
  }
}

TEST(FramePacerTest, AtRestTheLoopWakesWhenTheLimitIsReached) {
  Loop loop({60, 1, 30});
  loop.turn(false);
  EXPECT_NEAR(loop.pacer.next_wake() - 100, 30 * kPeriod, 1e-9) << "before the heartbeat";
  loop.turn(false);
  EXPECT_TRUE(loop.pacer.limit_reached());
  EXPECT_EQ(loop.pacer.frames_run(), 1);
  EXPECT_EQ(loop.pacer.frame_times(), 30);
}

}  // namespace
}  // namespace vq
