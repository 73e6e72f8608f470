// Screens stay still unless something on them moves: the desktop and phone
// front ends draw only frames that look different, so a screen nobody
// touches must record the same drawing frame after frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "playback/player_control.h"

namespace vq {
namespace {

using testing::AppHarness;
using testing::display_options;

// The frame's drawing, as the scenario dump writes it.
std::vector<std::string> drawing_of(HeadlessApp& app) {
  std::vector<std::string> ops;
  for (const DrawOp& op : app.drawing().ops()) ops.push_back(draw_op_json(op));
  return ops;
}

// How many of the next `frames` frames draw something different from the
// frame before.
int changed_frames(AppHarness& h, int frames) {
  std::vector<std::string> last = drawing_of(h.app());
  int changed = 0;
  for (int i = 0; i < frames; ++i) {
    h.frames(1);
    std::vector<std::string> now = drawing_of(h.app());
    if (now != last) ++changed;
    last = std::move(now);
  }
  return changed;
}

double pinwheel_angle(AppHarness& h) {
  Instance* pinwheel = h.newest("omuter");
  return pinwheel ? pinwheel->angle : -1;
}

class StillScreensTest : public ::testing::Test {
 protected:
  StillScreensTest() : h_(display_options("tall")) {}
  void open_indonesian_list() {
    h_.tap("o_main");
    h_.tap("o_indo");
    h_.tap("object7");
    h_.frames(10);
  }
  AppHarness h_;
};

TEST_F(StillScreensTest, AListNobodyTouchesDrawsTheSameEveryFrame) {
  open_indonesian_list();
  EXPECT_EQ(changed_frames(h_, 300), 0);
}

// The pinwheel's steps in the next `frames` frames.
int pinwheel_steps(AppHarness& h, int frames) {
  int steps = 0;
  double angle = pinwheel_angle(h);
  for (int i = 0; i < frames; ++i) {
    h.frames(1);
    if (pinwheel_angle(h) != angle) ++steps;
    angle = pinwheel_angle(h);
  }
  return steps;
}

TEST_F(StillScreensTest, FiguresStepFourTimesASecondForAWhileAfterATrackOpensAndATouch) {
  open_indonesian_list();
  h_.tap("j1");
  h_.frames(10);
  ASSERT_EQ(h_.playing_sounds(), std::vector<std::string>{"sound_1"});
  EXPECT_EQ(pinwheel_steps(h_, 120), 8) << "two seconds after the track opened";
  EXPECT_EQ(pinwheel_steps(h_, 300), 8) << "the rest of their four seconds, then still";
  EXPECT_EQ(pinwheel_steps(h_, 600), 0) << "ten seconds more, the song playing";
  h_.tap_at(240, 60);  // a touch on nothing
  EXPECT_EQ(pinwheel_steps(h_, 300), 16) << "four seconds after the touch";
  EXPECT_EQ(pinwheel_steps(h_, 300), 0);
}

TEST_F(StillScreensTest, APausedTrackIsStill) {
  open_indonesian_list();
  h_.tap("j1");
  h_.frames(30);
  const auto* player = h_.app().scene().newest(h_.app().scene().find_kind("oPlayer_Minimalist1"));
  ASSERT_NE(player, nullptr);
  const auto& f = player->as<PlayerFields>();
  h_.tap_at(f.play_btn_x, f.play_btn_y);
  h_.frames(5);
  ASSERT_EQ(f.play, 0);
  const double angle = pinwheel_angle(h_);
  EXPECT_EQ(changed_frames(h_, 600), 0);
  EXPECT_EQ(pinwheel_angle(h_), angle);
}

}  // namespace
}  // namespace vq
