// Drawing through the renderer a desktop window has on a graphics chip
// (OpenGL under X where there is one; the app itself draws with SDL's
// software renderer where that GL rasterises in software, as here), at the
// size the short display's window has on a tall desktop screen. The
// software renderer behind valquen-sim --png rounds thin rectangles up by
// itself; a GPU rasteriser drops a 0.54-pixel bar unless the drawing gives
// it a whole pixel. Run on a virtual display; without one the tests skip.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assembly/dev_rooms.h"
#include "platform/common/display_profile.h"
#include "platform/common/view_mapping.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_drawing.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

constexpr int kWindowW = 518, kWindowH = 921;
constexpr Rgb kBarGrey{205, 205, 205};
constexpr Rgb kProgress{255, 84, 0};

bool near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

class WindowRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    window_ = SDL_CreateWindow("valquen test", 0, 0, kWindowW, kWindowH, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    std::cout << "renderer: " << info.name << "\n";
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                kWindowW, kWindowH);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    SDL_SetRenderTarget(renderer_, target_);
  }
  void TearDown() override {
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The app's last frame, as the desktop front end draws it in the window,
  // saved to a PNG and read back.
  SDL_Surface* draw_to_png(const HeadlessApp& app, const std::filesystem::path& png) {
    SdlAssets assets(SdlAssets::default_roots());
    SdlDrawing drawing(renderer_, assets);
    const DisplayMetrics m = app.display().metrics();
    const ViewTransform display = display_fit(m.width_px, m.height_px, kWindowW, kWindowH);
    const ViewTransform room = room_view(m, app.ads().banner_size().second).then(display);
    drawing.set_views(room, display, m.width_px, m.height_px);
    drawing.begin_frame();
    for (const DrawOp& op : app.drawing().ops()) {
      drawing.set_colour(op.rgb);
      drawing.set_alpha(op.alpha);
      if (op.kind == DrawOp::Kind::rect) drawing.fill_rect(op.x1, op.y1, op.x2, op.y2);
      if (op.kind == DrawOp::Kind::sprite && op.sprite)
        drawing.sprite(*op.sprite, op.frame, op.x1, op.y1, op.angle);
    }
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    IMG_SavePNG(shot, png.c_str());
    SDL_FreeSurface(shot);
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

Rgb pixel(const SDL_Surface* s, int x, int y) {
  const Uint32 value = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  Rgb c;
  SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
  return c;
}

// Every pixel column along the bar shows the bar's colour in some row near
// its centre line: the orange progress up to the knob, the grey track after.
TEST_F(WindowRenderer, SeekBarIsSeenAlongItsWholeLengthInTheShortDisplaysWindow) {
  HeadlessOptions options;
  options.display = *parse_display_profile("short");
  HeadlessApp app(options);
  app.start(kDevPlayerRoom);
  for (int i = 0; i < 3; ++i) app.scene().run_frame();
  // Seek to the middle: press and release on the bar.
  const double x_bar = 149, y_bar = 533;
  app.input().press(x_bar + 90, y_bar);
  app.scene().run_frame();
  app.input().release(x_bar + 90, y_bar);
  app.scene().run_frame();

  const testing::ScratchDir dir("vq_window_bar");
  const auto png = dir / "bar.png";
  SDL_Surface* shot = draw_to_png(app, png);
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, kWindowW);
  EXPECT_EQ(shot->h, kWindowH);

  const DisplayMetrics m = app.display().metrics();
  const ViewTransform view = room_view(m, app.ads().banner_size().second)
                                 .then(display_fit(m.width_px, m.height_px, kWindowW, kWindowH));
  // Clear of the knob (24 units wide, at the middle) by a margin.
  for (double along : {5.0, 30.0, 60.0, 75.0, 105.0, 130.0, 160.0, 175.0}) {
    const Rgb want = along < 90 ? kProgress : kBarGrey;
    const Point2 p = view.apply(x_bar + along, y_bar);
    bool seen = false;
    for (int dy = -2; dy <= 2 && !seen; ++dy)
      seen = near(pixel(shot, static_cast<int>(p.x), static_cast<int>(p.y) + dy), want);
    EXPECT_TRUE(seen) << along << " units along the bar, pixel " << p.x << "," << p.y;
  }
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace vq
