// The SDL front end's pieces without a window: drawing through the software
// renderer, the simulated ads SDK, and input events into the one pointer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/common/simulated_ads.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/rw_source.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_drawing.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/svg_check.h"
#include "runtime/sprite.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

// --- Drawing ------------------------------------------------------------------

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOrange{255, 84, 0};
constexpr Rgb kRed{255, 0, 0};

// A software renderer on a surface the size of the room at scale 1, with
// assets from a scratch folder (sprites) and the build's (the font).
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "sprites");
    std::ofstream(dir_ / "sprites/bar.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='10' viewBox='0 0 40 10'>"
           "<rect width='40' height='10' fill='#ff0000'/></svg>";
    assets_ = std::make_unique<SdlAssets>(
        std::vector<std::string>{dir_.path().string(), VALQUEN_BUILD_ASSETS});
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 760, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    drawing_ = std::make_unique<SdlDrawing>(
        renderer_, *assets_, [this](std::string_view line) { log_.emplace_back(line); });
    drawing_->set_views({}, {}, 480, 760);
    drawing_->begin_frame();
  }
  void TearDown() override {
    drawing_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  Rgb pixel(int x, int y) const {
    SDL_RenderPresent(renderer_);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + 4 * x, 4);
    Rgb c;
    SDL_GetRGB(value, surface_->format, &c.r, &c.g, &c.b);
    return c;
  }
  // The box around every pixel that is not background.
  Box ink() const {
    Box box{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) {
        if (pixel(x, y) == kWhite) continue;
        box = {std::min(box.left, 1.0 * x), std::min(box.top, 1.0 * y),
               std::max(box.right, 1.0 * x), std::max(box.bottom, 1.0 * y)};
      }
    }
    return box;
  }

  vq::testing::ScratchDir dir_{"vq_drawing"};
  std::unique_ptr<SdlAssets> assets_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawing> drawing_;
  std::vector<std::string> log_;
};

void expect_near(Rgb got, Rgb want, int tolerance = 2) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(DrawingTest, RectanglesInColourAndAlphaThroughTheRoomView) {
  drawing_->set_views({0.5, 10, 20}, {}, 480, 760);  // room (x, y) at (10 + x/2, 20 + y/2)
  drawing_->begin_frame();
  drawing_->set_colour(kOrange);
  drawing_->fill_rect(200, 200, 100, 100);  // corners in either order
  drawing_->set_colour({0, 0, 0});
  drawing_->set_alpha(0.5);
  drawing_->fill_rect(300, 100, 400, 200);
  expect_near(pixel(10 + 75, 20 + 75), kOrange);
  expect_near(pixel(10 + 45, 20 + 75), kWhite);
  expect_near(pixel(10 + 175, 20 + 75), {128, 128, 128});
}

TEST_F(DrawingTest, SpritesAtTheirOriginTurningCounterClockwise) {
  Sprite bar{"bar", 40, 10, 0, 5, 1};  // origin at the middle of its left end
  drawing_->sprite(bar, 0, 100, 100, 0);
  drawing_->sprite(bar, 0, 300, 300, 90);
  struct Case {
    int x, y;
    Rgb want;
  } cases[] = {
      {120, 100, kRed}, {99, 100, kWhite},  {120, 108, kWhite},  // reaching right
      {300, 280, kRed}, {320, 300, kWhite}, {300, 320, kWhite},  // turned: reaching up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    expect_near(pixel(c.x, c.y), c.want, 8);
  }
}

// One stroked polygon of `points` points scattered over a 100 x 100 box:
// the rasteriser's time for it grows far faster than its size.
std::string tangled_polygon(int points) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> tenths(0, 1000);
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><polygon points='";
  for (int i = 0; i < points; ++i) {
    svg += std::to_string(tenths(rng) / 10.0).substr(0, 4) + "," +
           std::to_string(tenths(rng) / 10.0).substr(0, 4) + " ";
  }
  return svg + "' fill='none' stroke='#c33' stroke-width='2' stroke-linejoin='round'/></svg>";
}

// Sprite files are untrusted: each kind of bad one is named once in the log
// with what is wrong with it, drawn as nothing (at any scale), and read only
// once. The FIFO must not block and the tangle must not be rasterised.
TEST_F(DrawingTest, BadSpriteFilesAreNamedOnceAndDrawnAsNothing) {
  namespace fs = std::filesystem;
  const fs::path sprites = dir_ / "sprites";
  std::ofstream(sprites / "empty.svg");
  std::ofstream(sprites / "words.svg") << "a sprite was meant to be here";
  std::ofstream(sprites / "png.svg", std::ios::binary) << "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  fs::create_directory(sprites / "folder.svg");
  fs::create_symlink(dir_ / "nowhere.svg", sprites / "dangling.svg");
  ASSERT_EQ(mkfifo((sprites / "fifo.svg").c_str(), 0600), 0);
  std::ofstream(sprites / "huge.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><!--"
                                      << std::string(kMaxSvgBytes, '-') << "--></svg>";
  const std::string tangle = tangled_polygon(20'000);
  ASSERT_GT(tangle.size(), 200'000u);
  std::ofstream(sprites / "tangle.svg") << tangle;
  struct Case {
    const char* name;
    const char* problem;
  } cases[] = {
      {"empty", "empty file"},  {"words", "not SVG"},    {"png", "not SVG"},
      {"folder", "not a file"}, {"dangling", "missing"}, {"absent", "missing"},
      {"fifo", "not a file"},   {"huge", "too large"},   {"tangle", "too complex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    const Sprite sprite{c.name, 60, 30, 30, 15, 1};
    for (double scale : {1.0, 0.5, 1.0}) {
      drawing_->set_views({scale, 0, 0}, {}, 480, 760);
      drawing_->begin_frame();
      drawing_->sprite(sprite, 0, 240, 380, 0);
      const Box box = ink();
      EXPECT_GT(box.left, box.right) << "drew something";
    }
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0],
              "sprites/" + std::string(c.name) + ".svg: " + c.problem + "; drawn as nothing");
  }
}

// The limits leave the app's own art well alone.
TEST(SvgCheckTest, EverySpriteOfTheAppIsWithinTheLimits) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(default_assets_dir()) / "sprites")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(svg_problem(bytes), "") << entry.path();
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// "1 1 1 ...": `count` numbers.
std::string numbers(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "1 ";
  return text;
}

TEST(SvgCheckTest, WhatCountsAsAnSvgDocumentWithinTheLimits) {
  const std::string busiest = "<path d='" + numbers(kMaxSvgNumbersInOneValue) + "'/>";
  std::string spread_out;  // many shapes, none too busy, too many in all
  for (std::size_t i = 0; i <= kMaxSvgNumbers / 1000; ++i)
    spread_out += "<path d='" + numbers(1000) + "'/>";
  struct Case {
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"<svg/>", ""},
      {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- <svg> -->\n<!DOCTYPE svg>\n<svg width='1'/>", ""},
      {"<svg>" + busiest + "</svg>", ""},
      {"<!-- never closed <svg/>", "not SVG"},
      {"<svgx/>", "not SVG"},
      {"<html><svg/></html>", "not SVG"},
      {"<svg><path d='" + numbers(kMaxSvgNumbersInOneValue + 1) + "'/></svg>", "too complex"},
      {"<svg>" + spread_out + "</svg>", "too complex"},
  };
  for (const Case& c : cases) EXPECT_EQ(svg_problem(c.bytes), c.problem) << c.bytes.substr(0, 80);
}

// A bad font is named once and no text is drawn; the app goes on.
TEST(BadFontTest, AFontThatIsNoFontIsNamedOnceAndDrawsNoText) {
  namespace fs = std::filesystem;
  const vq::testing::ScratchDir scratch("vq_bad_font");
  const fs::path& dir = scratch.path();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  struct Case {
    const char* what;
    const char* problem;
  } cases[] = {{"empty", "empty file"},
               {"words", "not a font"},
               {"folder", "not a file"},
               {"absent", "missing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "fonts");
    fs::create_directories(dir / "fonts");
    const fs::path font = dir / "fonts/font0.ttf";
    if (std::string(c.what) == "empty") std::ofstream{font};
    if (std::string(c.what) == "words") std::ofstream(font) << "no glyphs in here";
    if (std::string(c.what) == "folder") fs::create_directory(font);
    SdlAssets assets({dir.string()});
    std::vector<std::string> log;
    SdlDrawing drawing(renderer, assets, [&](std::string_view line) { log.emplace_back(line); });
    drawing.set_views({}, {}, 200, 100);
    drawing.begin_frame();
    drawing.text(100, 50, "hello");
    drawing.display_text(100, 20, "hello", {0, 0, 0}, 16, HAlign::center, VAlign::middle);
    EXPECT_FALSE(drawing.has_font());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], std::string("fonts/font0.ttf: ") + c.problem + "; text is not drawn");
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST_F(DrawingTest, TextIsAnchoredByItsAlignment) {
  ASSERT_TRUE(drawing_->has_font());
  struct Case {
    HAlign h;
    VAlign v;
  } cases[] = {
      {HAlign::left, VAlign::top},
      {HAlign::center, VAlign::middle},
      {HAlign::right, VAlign::bottom},
      {HAlign::center, VAlign::top},
  };
  constexpr double x = 240, y = 380;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
    drawing_->begin_frame();
    drawing_->set_colour({0, 0, 0});
    drawing_->set_halign(c.h);
    drawing_->set_valign(c.v);
    drawing_->text(x, y, "00:42");
    const Box box = ink();
    const double width = box.right - box.left, height = box.bottom - box.top;
    EXPECT_GT(width, 20);
    // Digits are about cap height: some 0.6 of a line.
    EXPECT_NEAR(height, 0.6 * kTextSize, 0.2 * kTextSize);
    if (c.h == HAlign::left) {
      EXPECT_NEAR(box.left, x, 3);
    }
    if (c.h == HAlign::center) {
      EXPECT_NEAR((box.left + box.right) / 2, x, 3);
    }
    if (c.h == HAlign::right) {
      EXPECT_NEAR(box.right, x, 3);
    }
    if (c.v == VAlign::top) {
      EXPECT_TRUE(box.top >= y && box.top < y + kTextSize / 2);
    }
    if (c.v == VAlign::middle) {
      EXPECT_NEAR((box.top + box.bottom) / 2, y, kTextSize / 4);
    }
    if (c.v == VAlign::bottom) {
      EXPECT_TRUE(box.bottom <= y && box.bottom > y - kTextSize / 2);
    }
  }
}

TEST_F(DrawingTest, TextCacheHoldsOnlyWhatRecentFramesDrew) {
  ASSERT_TRUE(drawing_->has_font());
  for (int second = 0; second < 200; ++second) {
    drawing_->begin_frame();
    drawing_->text(10, 10, "00:" + std::to_string(second));
    drawing_->text(10, 40, "03:15");
  }
  EXPECT_LE(drawing_->cached_text_count(), 3u);
}

// --- Simulated ads --------------------------------------------------------------

TEST(SimulatedAdsTest, InterstitialLoadsAfterTwoSecondsAndNotifiesOnce) {
  double now = 100;
  SimulatedAds ads({1080, 2340, 420}, [&] { return now; });
  EXPECT_EQ(ads.interstitial_status(), "Not ready");
  ads.interstitial_load();
  now += 1.9;
  EXPECT_EQ(ads.interstitial_status(), "Not ready");
  EXPECT_TRUE(ads.take_notifications().empty());
  now += 0.2;
  EXPECT_EQ(ads.interstitial_status(), "Ready");
  const auto notes = ads.take_notifications();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].number("id"), 9817);
  EXPECT_EQ(notes[0].text("type"), "interstitial_load");
  EXPECT_EQ(notes[0].number("loaded"), 1);
  EXPECT_TRUE(ads.take_notifications().empty());
}

TEST(SimulatedAdsTest, ShownInterstitialCoversUntilItsCloseButton) {
  double now = 0;
  SimulatedAds ads({720, 1280, 320}, [&] { return now; });
  ads.interstitial_show();  // not loaded: nothing happens
  EXPECT_FALSE(ads.covering());
  ads.interstitial_load();
  now = 3;
  ads.interstitial_show();
  EXPECT_TRUE(ads.covering());
  EXPECT_EQ(ads.interstitial_status(), "Not ready");
  ads.press(360, 640);  // the middle: still covered
  EXPECT_TRUE(ads.covering());
  const Box x = ads.close_button();
  ads.press((x.left + x.right) / 2, (x.top + x.bottom) / 2);
  EXPECT_FALSE(ads.covering());
}

TEST(SimulatedAdsTest, BannerIsItsReportedSizeWhereTheAppPutsIt) {
  SimulatedAds ads({1080, 2340, 420}, [] { return 0.0; });
  EXPECT_EQ(ads.banner_width(), 840);
  EXPECT_EQ(ads.banner_height(), 131);
  EXPECT_FALSE(ads.banner());
  ads.banner_move(120, 2209);  // before the banner exists: no banner yet
  EXPECT_FALSE(ads.banner());
  ads.banner_add("unit", 6, 120, 2209);
  ASSERT_TRUE(ads.banner());
  EXPECT_EQ(ads.banner()->left, 120);
  EXPECT_EQ(ads.banner()->bottom, 2340);
  ads.banner_move(0, 0);
  EXPECT_EQ(ads.banner()->right, 840);
}

// --- Input ----------------------------------------------------------------------

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
  }
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym, e.key.repeat = repeat;
  return e;
}

TEST(SdlInputTest, MouseTouchAndKeysDriveTheOnePointer) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    bool pressed, released, backspace;
    double x, y;
    // Where a release that waited for the next frame lands; none when none.
    std::optional<Point2> release_next = std::nullopt;
  } cases[] = {
      {"click",
       {mouse(SDL_MOUSEBUTTONDOWN, 50, 100), mouse(SDL_MOUSEBUTTONUP, 60, 100)},
       true,
       false,
       false,
       100,
       200,
       Point2{120, 200}},
      {"move", {mouse(SDL_MOUSEMOTION, 20, 30)}, false, false, false, 40, 60},
      {"right button",
       {mouse(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_BUTTON_RIGHT)},
       false,
       false,
       false,
       0,
       0},
      {"touch's mouse copy",
       {mouse(SDL_MOUSEBUTTONDOWN, 50, 100, 1, SDL_TOUCH_MOUSEID)},
       false,
       false,
       false,
       0,
       0},
      {"finger", {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)}, true, false, false, 240, 190},
      {"finger lifts",
       {finger(SDL_FINGERDOWN, 7, 0, 0), finger(SDL_FINGERUP, 7, 0.25f, 0.5f)},
       true,
       false,
       false,
       0,
       0,
       Point2{120, 380}},
      {"backspace", {key(SDLK_BACKSPACE)}, false, false, true, 0, 0},
      {"back button", {key(SDLK_AC_BACK)}, false, false, true, 0, 0},
      {"held key repeats", {key(SDLK_BACKSPACE, 1)}, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlInput input;
    // The window shows the room at half size: 240 x 380 points.
    input.set_views({0.5, 0, 0}, {0.5, 0, 0}, 240, 380);
    for (const SDL_Event& e : c.events) input.handle(e);
    const InputState s = input.sample();
    EXPECT_EQ(s.pressed, c.pressed);
    EXPECT_EQ(s.released, c.released);
    EXPECT_EQ(s.backspace, c.backspace);
    EXPECT_DOUBLE_EQ(s.pointer_x, c.x);
    EXPECT_DOUBLE_EQ(s.pointer_y, c.y);
    if (c.release_next) {  // a press and its release: two frames
      const InputState release = input.sample();
      EXPECT_TRUE(release.released && !release.pressed);
      EXPECT_DOUBLE_EQ(release.pointer_x, c.release_next->x);
      EXPECT_DOUBLE_EQ(release.pointer_y, c.release_next->y);
    }
    const InputState next = input.sample();  // edges last one frame
    EXPECT_FALSE(next.pressed || next.released || next.backspace);
  }
}

// A thumb resting on the screen: every later finger presses, frame after
// frame, and the thumb's own lifting releases nothing.
TEST(SdlInputTest, ARestingThumbBlocksNoTap) {
  SdlInput input;
  input.set_views({0.5, 0, 0}, {0.5, 0, 0}, 240, 380);
  input.handle(finger(SDL_FINGERDOWN, 1, 0.05f, 0.9f));  // the thumb
  EXPECT_TRUE(input.sample().pressed);
  for (SDL_FingerID tap = 2; tap < 5; ++tap) {
    input.handle(finger(SDL_FINGERDOWN, tap, 0.5f, 0.25f));
    const InputState down = input.sample();
    EXPECT_TRUE(down.pressed) << tap;
    EXPECT_DOUBLE_EQ(down.pointer_x, 240);
    EXPECT_DOUBLE_EQ(down.pointer_y, 190);
    input.handle(finger(SDL_FINGERUP, tap, 0.5f, 0.25f));
    EXPECT_TRUE(input.sample().released) << tap;
  }
  input.handle(finger(SDL_FINGERUP, 1, 0.05f, 0.9f));
  const InputState lifted = input.sample();
  EXPECT_FALSE(lifted.pressed || lifted.released);
}

TEST(SdlInputTest, InterceptorKeepsPressesFromTheApp) {
  SdlInput input;
  input.set_views({0.5, 0, 0}, {2, 0, 0}, 240, 380);
  std::vector<Point2> seen;
  input.set_interceptor([&](PointerAction action, Point2 at) {
    if (action == PointerAction::down) seen.push_back(at);
    return true;
  });
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 50, 100));
  input.handle(key(SDLK_AC_BACK));
  const InputState s = input.sample();
  EXPECT_FALSE(s.pressed || s.backspace);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_DOUBLE_EQ(seen[0].x, 25);  // display pixels
  EXPECT_DOUBLE_EQ(seen[0].y, 50);
}

// --- Streaming through SDL_RWops --------------------------------------------------

// Where a song is no file on disk it streams through SDL_RWops: reads at any
// offset, forwards and back, cut at the size it had when opened.
TEST(RwSourceTest, ReadsRangesUpToTheSizeItOpenedWith) {
  const vq::testing::ScratchDir dir("vq_rw_source");
  const std::filesystem::path file = dir / "song";
  std::string bytes(20000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 256);
  std::ofstream(file, std::ios::binary) << bytes;
  std::unique_ptr<RwSource> source = RwSource::open(file.string());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->size(), bytes.size());
  std::ofstream(file, std::ios::binary | std::ios::app) << "grown since";
  struct Case {
    std::uint64_t offset;
    std::size_t length;
    std::int64_t expected;
  };
  const Case cases[] = {{0, 100, 100},       {100, 4000, 4000}, {15000, 4000, 4000},
                        {50, 10, 10},        {19990, 100, 10},  {20000, 10, 0},
                        {1ull << 40, 10, 0}, {0, 20000, 20000}};
  std::vector<char> out(20000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    ASSERT_EQ(source->read_at(c.offset, out.data(), c.length), c.expected);
    if (c.expected > 0) {
      EXPECT_EQ(std::string(out.data(), c.expected), bytes.substr(c.offset, c.expected));
    }
  }
  EXPECT_EQ(RwSource::open((file.string() + ".absent")), nullptr);
}

}  // namespace
}  // namespace vq
