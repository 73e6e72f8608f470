// The pointer's actions reach the frames in the order they were made, one
// press or release a frame.
#include "platform/common/pointer_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq {
namespace {

// A frame's input as "x,y" with "P" for a press, "R" for a release, "B" for back.
std::string seen(const InputState& s) {
  std::string out = std::to_string(static_cast<int>(s.pointer_x)) + "," +
                    std::to_string(static_cast<int>(s.pointer_y));
  if (s.pressed) out += " P";
  if (s.released) out += " R";
  if (s.backspace) out += " B";
  return out;
}

std::vector<std::string> frames(PointerQueue& queue, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(seen(queue.take()));
  return out;
}

TEST(PointerQueueTest, APressAndAReleaseBetweenTwoFramesGoToTwoSuccessiveFrames) {
  PointerQueue queue;
  queue.move({10, 20});
  queue.press({12, 22});
  queue.release({14, 24});
  EXPECT_TRUE(queue.waiting());
  EXPECT_EQ(frames(queue, 3), (std::vector<std::string>{"12,22 P", "14,24 R", "14,24"}));
  EXPECT_FALSE(queue.waiting());
}

TEST(PointerQueueTest, MovesBetweenEdgesAreOneFrameAndTheirLastPositionCounts) {
  PointerQueue queue;
  queue.press({1, 1});
  queue.move({5, 1});
  queue.move({9, 1});
  queue.release({9, 2});
  queue.move({30, 3});
  queue.press({31, 3});
  EXPECT_EQ(frames(queue, 4), (std::vector<std::string>{"1,1 P", "9,2 R", "31,3 P", "31,3"}));
}

TEST(PointerQueueTest, TheBackKeyGoesWithTheNextFrameWhateverElseWaits) {
  PointerQueue queue;
  queue.press({3, 4});
  queue.release({3, 4});
  queue.back();
  EXPECT_EQ(frames(queue, 3), (std::vector<std::string>{"3,4 P B", "3,4 R", "3,4"}));
}

TEST(PointerQueueTest, AFrameWithNothingQueuedKeepsThePointerWhereItWas) {
  PointerQueue queue;
  EXPECT_EQ(seen(queue.take()), "0,0");
  queue.move({7, 8});
  EXPECT_EQ(frames(queue, 2), (std::vector<std::string>{"7,8", "7,8"}));
}

}  // namespace
}  // namespace vq
