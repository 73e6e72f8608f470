// The grown-up gate's questions and answers, without a window.
#include "platform/common/grown_up_gate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/common/view_mapping.h"

namespace vq {
namespace {

constexpr DisplayMetrics kShort{720, 1280, 320};

Point2 centre(const Box& b) {
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

GrownUpGate::Outcome tap_key(GrownUpGate& gate, int digit) {
  const Point2 at = centre(gate.key(digit));
  return gate.press(at.x, at.y);
}

TEST(GrownUpGateTest, DigitsInWords) {
  EXPECT_EQ(digits_in_words({7, 2, 5}), "seven, two, five");
  EXPECT_EQ(digits_in_words({0, 1, 9}), "zero, one, nine");
}

// Each question: three different digits, said in words, never the same as
// the one before.
TEST(GrownUpGateTest, ANewQuestionOfThreeDifferentDigitsEachTime) {
  GrownUpGate gate(kShort, 1);
  std::set<std::string> questions;
  std::string last;
  for (int i = 0; i < 200; ++i) {
    gate.ask([] {});
    const auto& a = gate.answer();
    EXPECT_TRUE(a[0] != a[1] && a[1] != a[2] && a[0] != a[2]) << gate.question();
    for (int d : a) EXPECT_TRUE(d >= 0 && d <= 9);
    EXPECT_EQ(gate.question(), "For grown-ups: tap " + digits_in_words(a));
    EXPECT_NE(gate.question(), last);
    last = gate.question();
    questions.insert(last);
  }
  EXPECT_GT(questions.size(), 100u);
}

TEST(GrownUpGateTest, OnlyTheRightDigitsInOrderRunTheAction) {
  GrownUpGate gate(kShort, 7);
  int ran = 0;
  gate.ask([&] { ++ran; });
  ASSERT_TRUE(gate.is_open());
  const auto answer = gate.answer();
  EXPECT_EQ(tap_key(gate, answer[0]), GrownUpGate::Outcome::waiting);
  EXPECT_EQ(tap_key(gate, answer[1]), GrownUpGate::Outcome::waiting);
  EXPECT_EQ(gate.digits_tapped(), 2);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(tap_key(gate, answer[2]), GrownUpGate::Outcome::passed);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(gate.is_open());
  // Closed: presses do nothing, and the action does not run again.
  EXPECT_EQ(tap_key(gate, answer[0]), GrownUpGate::Outcome::none);
  EXPECT_EQ(ran, 1);
}

// A wrong digit at any place, a tap outside the panel, the back button: all
// close the gate and nothing runs; a tap on the panel between keys waits.
TEST(GrownUpGateTest, AnythingElseClosesItWithNothingDone) {
  enum class Wrong { first, second, third, outside, back };
  for (Wrong wrong : {Wrong::first, Wrong::second, Wrong::third, Wrong::outside, Wrong::back}) {
    GrownUpGate gate(kShort, 11);
    int ran = 0;
    gate.ask([&] { ++ran; });
    const auto answer = gate.answer();
    const Box panel = gate.panel();
    EXPECT_EQ(gate.press(panel.left + 2, panel.top + 2), GrownUpGate::Outcome::none);
    EXPECT_TRUE(gate.is_open());
    int step = 0;
    switch (wrong) {
      case Wrong::first:
        EXPECT_EQ(tap_key(gate, (answer[0] + 1) % 10), GrownUpGate::Outcome::refused);
        break;
      case Wrong::third:
        tap_key(gate, answer[0]);
        ++step;
        [[fallthrough]];
      case Wrong::second:
        tap_key(gate, answer[step]);
        EXPECT_EQ(tap_key(gate, answer[0]), GrownUpGate::Outcome::refused);  // a digit again
        break;
      case Wrong::outside:
        tap_key(gate, answer[0]);
        EXPECT_EQ(gate.press(panel.left - 5, panel.top - 5), GrownUpGate::Outcome::refused);
        break;
      case Wrong::back:
        tap_key(gate, answer[0]);
        gate.dismiss();
        break;
    }
    EXPECT_FALSE(gate.is_open()) << static_cast<int>(wrong);
    EXPECT_EQ(ran, 0) << static_cast<int>(wrong);
    EXPECT_EQ(gate.digits_tapped(), 0);
    // The right answer to the old question now opens nothing.
    for (int d : answer) EXPECT_EQ(tap_key(gate, d), GrownUpGate::Outcome::none);
    EXPECT_EQ(ran, 0);
  }
}

// Asked again while open: a new question, and only the newest action waits.
TEST(GrownUpGateTest, AskingAgainReplacesTheQuestionAndTheAction) {
  GrownUpGate gate(kShort, 3);
  std::string done;
  gate.ask([&] { done += "first"; });
  const auto first = gate.answer();
  gate.ask([&] { done += "second"; });
  EXPECT_NE(gate.answer(), first);
  for (int d : gate.answer()) tap_key(gate, d);
  EXPECT_EQ(done, "second");
}

// The panel and its ten keys lie inside the display and apart, on a small
// phone, a large one and a display too small for the panel's natural size.
TEST(GrownUpGateTest, TheKeypadFitsTheDisplay) {
  for (DisplayMetrics display : {DisplayMetrics{360, 640, 160}, DisplayMetrics{1080, 2340, 420},
                                 DisplayMetrics{1170, 2532, 460}, DisplayMetrics{240, 320, 160}}) {
    GrownUpGate gate(display, 5);
    const Box p = gate.panel();
    EXPECT_GE(p.left, 0);
    EXPECT_GE(p.top, 0);
    EXPECT_LE(p.right, display.width_px);
    EXPECT_LE(p.bottom, display.height_px);
    for (int a = 0; a <= 9; ++a) {
      const Box k = gate.key(a);
      EXPECT_TRUE(k.left >= p.left && k.right <= p.right && k.top >= p.top && k.bottom <= p.bottom)
          << a;
      for (int b = a + 1; b <= 9; ++b) {
        const Box o = gate.key(b);
        EXPECT_FALSE(k.left < o.right && o.left < k.right && k.top < o.bottom && o.top < k.bottom)
            << a << " and " << b;
      }
    }
  }
}

}  // namespace
}  // namespace vq
