// The frame loop's test for "nothing changed on the screen": two recorded
// frames compared at the resolution of output pixels.
#include "platform/sdl/recorded_frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/common/display_profile.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_drawing.h"
#include "playback/player_control.h"
#include "runtime/sprite.h"

namespace vq {
namespace {

DrawOp rect(double x1, double y1, double x2, double y2) {
  DrawOp op;
  op.kind = DrawOp::Kind::rect;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  return op;
}

DrawOp text(double x, double y, std::string words) {
  DrawOp op;
  op.kind = DrawOp::Kind::text;
  op.x1 = x, op.y1 = y;
  op.text = std::move(words);
  op.font = "font0";
  return op;
}

const Sprite kStar{"bintang", 40, 40, 20, 20, 2};

DrawOp sprite(double x, double y, double angle = 0, int frame = 0) {
  DrawOp op;
  op.kind = DrawOp::Kind::sprite;
  op.x1 = x, op.y1 = y;
  op.sprite = &kStar;
  op.text = kStar.name;
  op.frame = frame;
  op.angle = angle;
  return op;
}

template <class Change>
DrawOp changed(DrawOp op, Change change) {
  change(op);
  return op;
}

TEST(RecordedFrameTest, SameOnScreenMeansSamePixels) {
  const ViewTransform half{0.5, 10, 20};  // two room units an output pixel
  struct Case {
    const char* name;
    std::vector<DrawOp> a, b;
    bool same;
  } cases[] = {
      {"the same frame",
       {rect(0, 0, 100, 4), text(5, 5, "00:01")},
       {rect(0, 0, 100, 4), text(5, 5, "00:01")},
       true},
      {"a knob moved less than a pixel", {sprite(100, 50)}, {sprite(100.6, 50)}, true},
      {"a knob moved a whole pixel", {sprite(100, 50)}, {sprite(102, 50)}, false},
      {"a bar grown by a pixel", {rect(0, 0, 100, 4)}, {rect(0, 0, 102, 4)}, false},
      {"a bar grown by less", {rect(0, 0, 100, 4)}, {rect(0, 0, 100.4, 4)}, true},
      {"new text", {text(5, 5, "00:01")}, {text(5, 5, "00:02")}, false},
      {"another colour",
       {rect(0, 0, 10, 10)},
       {changed(rect(0, 0, 10, 10),
                [](DrawOp& op) {
                  op.rgb = {255, 84, 0};
                })},
       false},
      {"alpha by less than a level",
       {rect(0, 0, 10, 10)},
       {changed(rect(0, 0, 10, 10), [](DrawOp& op) { op.alpha = 0.999; })},
       true},
      {"alpha by more",
       {rect(0, 0, 10, 10)},
       {changed(rect(0, 0, 10, 10), [](DrawOp& op) { op.alpha = 0.9; })},
       false},
      {"another font",
       {text(5, 5, "a")},
       {changed(text(5, 5, "a"), [](DrawOp& op) { op.font = "entry"; })},
       false},
      {"another alignment",
       {text(5, 5, "a")},
       {changed(text(5, 5, "a"), [](DrawOp& op) { op.halign = HAlign::right; })},
       false},
      {"another sprite frame", {sprite(100, 50, 0, 0)}, {sprite(100, 50, 0, 1)}, false},
      // The star's corner is 28 units (14 pixels) from its origin: a pixel
      // there is about 4 degrees.
      {"turned a little", {sprite(100, 50, 1)}, {sprite(100, 50, 2)}, true},
      {"turned a pixel's worth", {sprite(100, 50, 0)}, {sprite(100, 50, 6)}, false},
      {"one op more", {rect(0, 0, 10, 10)}, {rect(0, 0, 10, 10), rect(0, 0, 10, 10)}, false},
      {"the same ops in another order",
       {rect(0, 0, 10, 10), text(5, 5, "a")},
       {text(5, 5, "a"), rect(0, 0, 10, 10)},
       false},
      {"a rect and a text at one place", {rect(5, 5, 5, 5)}, {text(5, 5, "")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(same_on_screen(c.a, c.b, half), c.same);
    EXPECT_EQ(same_on_screen(c.b, c.a, half), c.same);
  }
}

// The desktop window's scale for the tall display (the room's 480 units
// across 425 pixels), counting the frames the loop would draw: those that
// differ from the last one drawn.
class DrawnFramesTest : public ::testing::Test {
 protected:
  DrawnFramesTest() {
    HeadlessOptions options;
    options.display = *parse_display_profile("tall");
    app_ = std::make_unique<HeadlessApp>(options);
    app_->start();
  }
  void tap(std::string_view kind) {
    const Instance* i = app_->scene().newest(app_->scene().find_kind(kind));
    ASSERT_NE(i, nullptr) << kind;
    const Box box = *app_->scene().press_box(*i);
    tap_at((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  }
  void tap_at(double x, double y) {
    app_->input().press(x, y);
    app_->run_frames(1);
    app_->input().release(x, y);
    app_->run_frames(1);
  }
  int drawn_frames(int frames) {
    const ViewTransform window{425.0 / 480, 0, 94};
    std::vector<DrawOp> shown = app_->drawing().ops();
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      app_->run_frames(1);
      if (same_on_screen(app_->drawing().ops(), shown, window)) continue;
      shown = app_->drawing().ops();
      ++drawn;
    }
    return drawn;
  }
  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(DrawnFramesTest, APlayingTrackIsDrawnAFewTimesASecondAPausedOneNever) {
  tap("o_main");
  tap("o_indo");
  tap("object7");
  app_->run_frames(10);
  EXPECT_EQ(drawn_frames(120), 0) << "the list";
  tap("j1");
  app_->run_frames(10);
  // The first seconds: the figures' steps (four a second for four seconds
  // after the track starts), the elapsed time and the knob.
  const int lively = drawn_frames(220);
  EXPECT_GE(lively, 20);
  EXPECT_LE(lively, 40);
  // Then the figures stand still: six seconds of the elapsed time's 6
  // changes and the knob's 17 pixels along the bar, some in the same frame.
  const int resting = drawn_frames(360);
  EXPECT_GE(resting, 12);
  EXPECT_LE(resting, 23);
  // A touch that presses nothing wakes the figures for four seconds more.
  tap_at(240, 60);
  EXPECT_GE(drawn_frames(230), 20);
  EXPECT_LE(drawn_frames(360), 23);
  const Instance* player = app_->scene().newest(app_->scene().find_kind("oPlayer_Minimalist1"));
  ASSERT_NE(player, nullptr);
  const auto& f = player->as<PlayerFields>();
  tap_at(f.play_btn_x, f.play_btn_y);
  app_->run_frames(2);
  ASSERT_EQ(f.play, 0);
  EXPECT_EQ(drawn_frames(600), 0) << "paused";
}

// The loop repaints only where a frame changed: on a canvas that holds the
// previous frame, repainting the changed areas must give exactly the pixels
// a whole repaint gives. Checked on a playing track screen at the desktop
// window's scale, for the figures' steps, the time and the knob, and for a
// press that changes the play button.
class RepaintTest : public DrawnFramesTest {
 protected:
  static constexpr int kW = 425, kH = 921;
  // SDL's software renderer, which these tests draw with, may place a
  // sprite cut by the clip rectangle a pixel apart from the whole sprite
  // along its edges; an area left unrepainted differs by thousands.
  static constexpr int kClipSeamPixels = 64;
  RepaintTest() : assets_(SdlAssets::default_roots()) {
    for (Canvas* c : {&partial_, &whole_}) {
      c->surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
      c->renderer = SDL_CreateSoftwareRenderer(c->surface);
      c->drawing = std::make_unique<SdlDrawing>(c->renderer, assets_);
      const DisplayMetrics m = app_->display().metrics();
      const ViewTransform display = display_fit(m.width_px, m.height_px, kW, kH);
      c->drawing->set_views(room_view(m, app_->ads().banner_size().second).then(display), display,
                            m.width_px, m.height_px);
    }
  }
  ~RepaintTest() override {
    for (Canvas* c : {&partial_, &whole_}) {
      c->drawing.reset();
      SDL_DestroyRenderer(c->renderer);
      SDL_FreeSurface(c->surface);
    }
  }
  struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawing> drawing;
  };
  static void whole(Canvas& c, const std::vector<DrawOp>& ops) {
    c.drawing->begin_frame();
    replay(*c.drawing, ops);
    SDL_RenderPresent(c.renderer);
  }
  // Repaints the partial canvas from `shown` to the app's current frame;
  // the number of areas repainted, or -1 for a whole repaint.
  // As the frame loop keeps them: what is on the partial canvas, and where.
  int repaint(std::vector<DrawOp>& shown, std::vector<PixelRect>& shown_extents,
              const std::vector<DrawOp>& ops) {
    std::vector<PixelRect> extents = op_extents(*partial_.drawing, ops);
    const ViewTransform& room = partial_.drawing->room_transform();
    const auto areas = changed_areas(shown, shown_extents, ops, extents, room, kW, kH);
    if (!areas) {
      whole(partial_, ops);
      shown = ops;
      shown_extents = std::move(extents);
      return -1;
    }
    partial_.drawing->begin_repaint();
    for (const PixelRect& area : *areas) {
      partial_.drawing->repaint_area(to_sdl(area));
      replay(*partial_.drawing, ops);
    }
    SDL_RenderPresent(partial_.renderer);
    note_repainted(shown, shown_extents, ops, extents, room);
    return static_cast<int>(areas->size());
  }
  // Pixels of the two canvases that differ.
  int differing_pixels() const {
    int differ = 0;
    for (int y = 0; y < kH; ++y) {
      const auto* a =
          static_cast<const Uint8*>(partial_.surface->pixels) + y * partial_.surface->pitch;
      const auto* b = static_cast<const Uint8*>(whole_.surface->pixels) + y * whole_.surface->pitch;
      for (int x = 0; x < kW; ++x) differ += std::memcmp(a + 4 * x, b + 4 * x, 4) != 0;
    }
    return differ;
  }
  SdlAssets assets_;
  Canvas partial_, whole_;
};

TEST_F(RepaintTest, RepaintingTheChangedAreasGivesTheWholeFrame) {
  tap("o_main");
  tap("o_indo");
  tap("object7");
  tap("j1");
  app_->run_frames(10);
  std::vector<DrawOp> shown = app_->drawing().ops();
  std::vector<PixelRect> shown_extents = op_extents(*partial_.drawing, shown);
  whole(partial_, shown);
  int partial_repaints = 0;
  for (int step = 0; step < 40; ++step) {
    if (step == 20) {  // a press: pause, the button's picture changes
      const auto& f =
          app_->scene().newest(app_->scene().find_kind("oPlayer_Minimalist1"))->as<PlayerFields>();
      tap_at(f.play_btn_x, f.play_btn_y);
    }
    app_->run_frames(15);  // the figures' step
    if (repaint(shown, shown_extents, app_->drawing().ops()) > 0) ++partial_repaints;
    whole(whole_, shown);
    ASSERT_LE(differing_pixels(), kClipSeamPixels) << "step " << step;
  }
  EXPECT_GE(partial_repaints, 20) << "the figures' steps repaint only where they are";
}

// Small frames of their own: what moves, turns, changes colour or text is
// repainted where it was and where it is.
// Real pictures: the play button's two frames.
const Sprite kPlayButton{"spr_play", 64, 64, 32, 32, 2};

DrawOp button(double x, double y, double angle = 0, int frame = 0) {
  DrawOp op = sprite(x, y, angle, frame);
  op.sprite = &kPlayButton;
  op.text = kPlayButton.name;
  return op;
}

TEST_F(RepaintTest, AChangedOpIsRepaintedWhereItWasAndWhereItIs) {
  DrawOp ground = rect(0, 0, 480, 760);
  ground.rgb = {200, 230, 255};
  DrawOp red = rect(20, 20, 60, 40);
  red.rgb = {255, 0, 0};
  DrawOp blue = red;
  blue.rgb = {0, 0, 255};
  struct Case {
    const char* what;
    std::vector<DrawOp> a, b;
  } cases[] = {
      {"moved far", {ground, button(60, 100)}, {ground, button(400, 600)}},
      {"turned", {ground, button(200, 300)}, {ground, button(200, 300, 45)}},
      {"next frame", {ground, button(200, 300)}, {ground, button(200, 300, 0, 1)}},
      {"recoloured", {ground, red}, {ground, blue}},
      {"text changed", {ground, text(100, 500, "00:09")}, {ground, text(100, 500, "00:10")}},
      {"under another", {ground, red, button(40, 30)}, {ground, blue, button(40, 30)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<DrawOp> shown = c.a;
    std::vector<PixelRect> shown_extents = op_extents(*partial_.drawing, shown);
    whole(partial_, shown);
    EXPECT_GT(repaint(shown, shown_extents, c.b), 0);
    whole(whole_, c.b);
    EXPECT_LE(differing_pixels(), kClipSeamPixels);
  }
}

}  // namespace
}  // namespace vq
