// valquen-sim --png: scenarios rendered to PNG and checked pixel by pixel.
// Each case names a display, an optional room and a script, and a colour
// expected at a point of the first dump's picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/common/display_profile.h"
#include "platform/common/view_mapping.h"
#include "platform/sdl/sdl_drawing.h"
#include "runtime/drawing_service.h"
#include "tests/png_picture.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

struct Shot {
  const char* display;  // a profile as valquen-sim takes it
  const char* room;     // "" for the start room
  const char* script;
  const char* window = "";  // "WxH": as a desktop window of that size shows it
};

// How a case's point is given.
enum class Place {
  room,     // room units
  display,  // display pixels (the banner, which the room view does not place)
  bar,      // room units from the player's bar start (x_bar, y_bar in the dump)
};

struct PixelCase {
  const char* name;
  Shot shot;
  Place place;
  double x, y;
  Rgb want;
};

// Within a pixel of the point (thin bars land on whole pixel rows).
constexpr int kReach = 1;
constexpr int kTolerance = 3;

// A press and release on the bar, 90 units along it: the knob goes there.
constexpr const char* kSeekHalfway =
    "frame 2\npress 239 496\nframe\nrelease 239 496\nframe\ndump\n";
// The same on the short display, whose bar is lower.
constexpr const char* kSeekHalfwayShort =
    "frame 2\npress 239 533\nframe\nrelease 239 533\nframe\ndump\n";

constexpr Rgb kCoverSky{145, 211, 255};

const PixelCase kCases[] = {
    // The cover's background: sky at the top right, where nothing else is.
    {"start room background", {"tall", "", "frame\ndump\n"}, Place::room, 470, 5, kCoverSky},
    {"short display background", {"short", "", "frame\ndump\n"}, Place::room, 470, 5, kCoverSky},
    // Each room's background reaches the tall display's bottom row, left of
    // the banner, below the strip the room view keeps free for it.
    {"cover background at the bottom row",
     {"tall", "", "frame\ndump\n"},
     Place::display,
     20,
     2339,
     {122, 207, 107}},
    {"menu background at the bottom row",
     {"tall", "room4", "frame 2\ndump\n"},
     Place::display,
     20,
     2339,
     {231, 182, 124}},
    {"Indonesian background at the bottom row",
     {"tall", "rm_mainind", "frame 2\ndump\n"},
     Place::display,
     20,
     2339,
     {142, 215, 124}},
    {"banner strip",
     {"tall", "room4", "frame 2\ndump\n"},
     Place::display,
     128,
     2275,
     {236, 236, 236}},
    {"seek bar track",
     {"tall", "dev_player", "frame 2\ndump\n"},
     Place::bar,
     170,
     0,
     {205, 205, 205}},
    {"seek bar progress", {"tall", "dev_player", kSeekHalfway}, Place::bar, 40, 0, {255, 84, 0}},
    {"seek bar ahead of the knob",
     {"short", "dev_player", kSeekHalfway},
     Place::bar,
     140,
     0,
     {205, 205, 205}},
    // The short display in its desktop window: 0.5 units are 0.54 pixels,
    // and the bar still shows as a whole pixel row.
    {"seek bar track in the short display's window",
     {"short", "dev_player", "frame 2\ndump\n", "518x921"},
     Place::bar,
     170,
     0,
     {205, 205, 205}},
    {"seek bar progress in the short display's window",
     {"short", "dev_player", kSeekHalfwayShort, "518x921"},
     Place::bar,
     40,
     0,
     {255, 84, 0}},
    // A window wider than the display: beside the cat, left of the room,
    // the side bar shows.
    {"side bar beside the cat",
     {"short", "rm_mainind", "frame 2\ndump\n", "900x921"},
     Place::room,
     -25,
     522,
     kOutside},
};

class PngTest : public ::testing::Test {
 protected:
  // Runs the sim; returns the folder of PNGs, or nothing when it failed.
  std::optional<fs::path> render(const Shot& shot, const std::string& tag) {
    const fs::path script = dir_ / (tag + ".txt");
    const fs::path out = dir_ / tag;
    std::ofstream(script) << shot.script;
    std::string command = std::string(VALQUEN_SIM_PATH) + " --display " + shot.display;
    if (*shot.room) command += std::string(" --room ") + shot.room;
    if (*shot.window) command += std::string(" --window ") + shot.window;
    command += " --png " + out.string() + " " + script.string() + " > " +
               (dir_ / (tag + ".json")).string();
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return out;
  }

  testing::ScratchDir dir_{"vq_png"};
};

bool close_to(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
         std::abs(a.b - b.b) <= kTolerance;
}

// A number field of the (first) player control in the dump.
double player_field(const fs::path& json, const std::string& name) {
  std::ifstream in(json);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const auto at = text.find("\"" + name + "\":", text.find("\"players\""));
  EXPECT_NE(at, std::string::npos) << "no " << name << " in the dump";
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + name.size() + 3);
}

// The case's point in the picture's pixels.
Point2 pixel_of(const PixelCase& c, const DisplayMetrics& display, const fs::path& json) {
  if (c.place == Place::display) return {c.x, c.y};
  Point2 room{c.x, c.y};
  if (c.place == Place::bar) {
    room.x += player_field(json, "x_bar");
    room.y += player_field(json, "y_bar");
  }
  ViewTransform view = room_view(display, banner_height_px(display));
  if (*c.shot.window) {
    int w = 0, h = 0;
    std::sscanf(c.shot.window, "%dx%d", &w, &h);
    view = view.then(display_fit(display.width_px, display.height_px, w, h));
  }
  return view.apply(room.x, room.y);
}

TEST_F(PngTest, PixelsAreWhereTheScenarioDrewThem) {
  int index = 0;
  for (const PixelCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string tag = "case" + std::to_string(index++);
    const auto out = render(c.shot, tag);
    ASSERT_TRUE(out) << "valquen-sim failed";
    PngPicture image(*out / "dump-0.png");
    ASSERT_NE(image.surface, nullptr) << IMG_GetError();
    const DisplayMetrics display = *parse_display_profile(c.shot.display);
    int want_w = display.width_px, want_h = display.height_px;
    if (*c.shot.window) std::sscanf(c.shot.window, "%dx%d", &want_w, &want_h);
    EXPECT_EQ(image.surface->w, want_w);
    EXPECT_EQ(image.surface->h, want_h);
    const Point2 p = pixel_of(c, display, dir_ / (tag + ".json"));
    bool found = false;
    Rgb seen;
    for (int dy = -kReach; dy <= kReach && !found; ++dy) {
      for (int dx = -kReach; dx <= kReach && !found; ++dx) {
        const int px = static_cast<int>(p.x) + dx, py = static_cast<int>(p.y) + dy;
        if (!image.inside(px, py)) continue;
        seen = image.at(px, py);
        found = close_to(seen, c.want);
      }
    }
    EXPECT_TRUE(found) << "at " << p.x << "," << p.y << " saw " << int(seen.r) << "," << int(seen.g)
                       << "," << int(seen.b);
  }
}

TEST_F(PngTest, EveryDumpGetsItsOwnNumberedPicture) {
  const auto out = render({"short", "", "frame\ndump\nframe 3\ndump\ndump\n"}, "numbered");
  ASSERT_TRUE(out);
  for (int n = 0; n < 3; ++n)
    EXPECT_TRUE(fs::exists(*out / ("dump-" + std::to_string(n) + ".png")));
  EXPECT_FALSE(fs::exists(*out / "dump-3.png"));
}

}  // namespace
}  // namespace vq
