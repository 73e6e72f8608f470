// When a changed picture is painted: after input at once, a changed text at
// once, other changes once the pace's frames have passed since the last paint.
#include "platform/common/paint_pace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/same_picture.h"

namespace vq {
namespace {

TEST(PaintPaceTest, UnpromptedChangesWaitForThePaceTextAndInputDoNot) {
  struct Case {
    const char* name;
    long pace, painted, input, frame;
    bool text_changed, paints;
  } cases[] = {
      {"the first change", 60, -1, -1, 100, false, true},
      {"a knob's creep a frame after a paint", 60, 100, -1, 101, false, false},
      {"a frame before the pace's end", 60, 100, -1, 159, false, false},
      {"at the pace's end", 60, 100, -1, 160, false, true},
      {"the desktop's pace", PaintPace::kFramesPerUnpromptedPaint, 100, -1, 115, false, true},
      {"a changed text a frame after a paint", 60, 100, -1, 101, true, true},
      {"input just now", 60, 100, 90, 101, false, true},
      {"input long ago", 60, 100, 30, 101, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintPace pace(c.pace);
    if (c.painted >= 0) pace.painted(c.painted);
    if (c.input >= 0) pace.input(c.input);
    EXPECT_EQ(pace.may_paint(c.frame, c.text_changed), c.paints);
  }
}

// A playing track at the web's pace: the elapsed time changes each 60
// frames, the knob every frame. Painted on each second, and only then.
TEST(PaintPaceTest, APlayingTrackPaintsOnItsSeconds) {
  PaintPace pace(60);
  std::vector<long> paints;
  std::string shown;
  for (long frame = 0; frame < 300; ++frame) {
    const std::string time = std::to_string((frame + 37) / 60);  // the song began mid-second
    if (pace.may_paint(frame, time != shown)) {
      pace.painted(frame);
      paints.push_back(frame);
      shown = time;
    }
  }
  EXPECT_EQ(paints, (std::vector<long>{0, 23, 83, 143, 203, 263}));
}

DrawOp text(std::string words, double x = 5) {
  DrawOp op;
  op.kind = DrawOp::Kind::text;
  op.x1 = x;
  op.text = std::move(words);
  return op;
}

DrawOp sprite(std::string name, double x = 5) {
  DrawOp op;
  op.kind = DrawOp::Kind::sprite;
  op.x1 = x;
  op.text = std::move(name);  // a sprite op names its sprite
  return op;
}

TEST(SameTextsTest, OnlyWhatTheTextsSayCounts) {
  struct Case {
    const char* name;
    std::vector<DrawOp> a, b;
    bool same;
  } cases[] = {
      {"the same", {text("00:01"), sprite("knob")}, {text("00:01"), sprite("knob")}, true},
      {"the knob moved",
       {text("00:01"), sprite("knob", 5)},
       {text("00:01"), sprite("knob", 9)},
       true},
      {"a text moved", {text("00:01", 5)}, {text("00:01", 9)}, true},
      {"another sprite", {sprite("knob")}, {sprite("star")}, true},
      {"the time changed", {text("00:01"), text("01:02")}, {text("00:02"), text("01:02")}, false},
      {"a text more", {text("00:01")}, {text("00:01"), text("01:02")}, false},
      {"none at all", {}, {sprite("knob")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(same_texts(c.a, c.b), c.same);
    EXPECT_EQ(same_texts(c.b, c.a), c.same);
  }
}

}  // namespace
}  // namespace vq
