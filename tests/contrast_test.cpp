// Contrast of the controls, measured on the screens valquen-sim renders: each
// control's icon against its face, and its face against what surrounds it on
// the screen, at least 3:1 (the usual floor for controls), in both display
// classes and in each state of the toggles.
//
// A control's face is the commonest colour of its rim: bands just inside the
// middle of each side of its box, where a disc or a rounded square is face
// and neither its corners nor its icon reach. Its icon is the commonest
// colour inside the box (less a margin) that differs from the face by at
// least 1.5:1 (the edges between the two are spread over many colours, a
// flat glyph is one); its surroundings the median brightness of a ring of
// pixels just outside the box.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "platform/common/display_profile.h"
#include "platform/common/view_mapping.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/sdl_drawing.h"
#include "tests/png_picture.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

constexpr double kFloor = 3.0;
constexpr double kIconApart = 1.5;  // what counts as "not the face"
constexpr double kMargin = 0.15;    // of the box, each side, left out of the icon's search
// The rim bands: 8 to 14 % in from each side, over the middle 40 % of it.
constexpr double kRimFrom = 0.08, kRimTo = 0.14, kRimSpan = 0.4;

// Where a sprite's button is less than its whole box, in its own units: the
// menu buttons are discs with their names below.
struct Part {
  double left, top, right, bottom;
};
const std::map<std::string, Part> kButtonPart = {{"o_indo", {8, 10, 160, 162}},
                                                 {"o_english", {8, 10, 160, 162}}};

// The sprites that are pressed: every one the app draws is measured.
const std::set<std::string> kControls = {
    "spr_play", "spr_loop",    "spr_back", "spr_next",  "object7",    "object7e",   "spr_home",
    "o_main",   "object7awal", "o_indo",   "o_english", "exit_game",  "exit_promo", "exit_iklan",
    "o_share",  "o_promo",     "o_tiluk",  "o_quonder", "o_pravelle", "o_dornival"};

struct Screen {
  const char* name;
  const char* display;
  const char* room;
  const char* script;
  std::vector<std::string> must_show;  // sprite:frame, drawn on this screen
};

// The toggles are not elements: tapped at their centres (tall: 435,530 and
// 45,531; short: 435,568 and 45,569).
const Screen kScreens[] = {
    {"Indonesian track, playing",
     "tall",
     "rm_mainind",
     "frame 2\ntap @object7\ntap @j3\nframe 30\ndump\n",
     {"spr_play:1", "spr_loop:0", "spr_back:0", "spr_next:0", "object7:0"}},
    {"Indonesian track, paused, loop on",
     "tall",
     "rm_mainind",
     "frame 2\ntap @object7\ntap @j3\nframe 30\ntap 435 530\ntap 45 531\nframe 3\ndump\n",
     {"spr_play:0", "spr_loop:1"}},
    {"Indonesian track, short display",
     "short",
     "rm_mainind",
     "frame 2\ntap @object7\ntap @j12\nframe 30\ntap 45 569\nframe 3\ndump\n",
     {"spr_play:1", "spr_loop:1", "spr_back:0", "spr_next:0", "object7:0"}},
    {"English track",
     "tall",
     "room4",
     "frame 2\ntap @o_english\ntap @j2e\nframe 30\ndump\n",
     {"spr_play:1", "spr_loop:0", "spr_back:0", "spr_next:0", "object7e:0"}},
    {"English track, short display, paused",
     "short",
     "room4",
     "frame 2\ntap @o_english\ntap @j9e\nframe 30\ntap 435 568\nframe 3\ndump\n",
     {"spr_play:0", "object7e:0"}},
    {"Indonesian section", "tall", "rm_mainind", "frame 2\ndump\n", {"object7:0", "o_main:0"}},
    {"Indonesian list",
     "short",
     "rm_mainind",
     "frame 2\ntap @object7\nframe 2\ndump\n",
     {"spr_home:0"}},
    {"English list", "tall", "room4", "frame 2\ntap @o_english\nframe 2\ndump\n", {"spr_home:0"}},
    {"cover", "tall", "cover", "frame 2\ndump\n", {"o_main:0"}},
    {"cover, short display", "short", "cover", "frame 2\ndump\n", {"o_main:0"}},
    {"main menu", "tall", "room4", "frame 2\ndump\n", {"o_indo:0", "o_english:0"}},
};

double channel(Uint8 v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double ratio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Drawn {
  std::string sprite;
  int frame;
  double x, y;
};

// The sprites of the dump's draw list.
std::vector<Drawn> drawn_sprites(const fs::path& json) {
  std::ifstream in(json);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  static const std::regex op(
      R"re(\{"op":"sprite","sprite":"([^"]+)","frame":(-?\d+),"x":([-0-9.e+]+),"y":([-0-9.e+]+))re");
  std::vector<Drawn> out;
  for (std::sregex_iterator m(text.begin(), text.end(), op), end; m != end; ++m) {
    out.push_back({(*m)[1], std::stoi((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
  }
  return out;
}

struct Measure {
  double icon_on_face = 0, face_on_surroundings = 0;
  bool icon_found = false;
};

int key_of(Rgb c) {
  return (c.r << 16) | (c.g << 8) | c.b;
}
Rgb rgb_of(int key) {
  return {static_cast<Uint8>(key >> 16), static_cast<Uint8>(key >> 8), static_cast<Uint8>(key)};
}

// Colours counted over a part of the box, given as fractions of it.
void count(const PngPicture& p, double left, double top, double w, double h, double x0, double y0,
           double x1, double y1, std::map<int, int>& counts) {
  for (int y = static_cast<int>(std::ceil(top + y0 * h)); y < static_cast<int>(top + y1 * h); ++y) {
    for (int x = static_cast<int>(std::ceil(left + x0 * w)); x < static_cast<int>(left + x1 * w);
         ++x) {
      if (p.inside(x, y)) ++counts[key_of(p.at(x, y))];
    }
  }
}

int commonest(const std::map<int, int>& counts) {
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

Measure measure(const PngPicture& p, double left, double top, double right, double bottom) {
  const double w = right - left, h = bottom - top;
  const double from = 0.5 - kRimSpan / 2, to = 0.5 + kRimSpan / 2;
  std::map<int, int> rim, inside;
  count(p, left, top, w, h, from, kRimFrom, to, kRimTo, rim);
  count(p, left, top, w, h, from, 1 - kRimTo, to, 1 - kRimFrom, rim);
  count(p, left, top, w, h, kRimFrom, from, kRimTo, to, rim);
  count(p, left, top, w, h, 1 - kRimTo, from, 1 - kRimFrom, to, rim);
  count(p, left, top, w, h, kMargin, kMargin, 1 - kMargin, 1 - kMargin, inside);
  Measure m;
  if (rim.empty()) return m;
  const double face = luminance(rgb_of(commonest(rim)));
  std::map<int, int> others;
  for (const auto& [key, n] : inside) {
    if (ratio(luminance(rgb_of(key)), face) >= kIconApart) others[key] = n;
  }
  if (!others.empty()) {
    m.icon_found = true;
    m.icon_on_face = ratio(luminance(rgb_of(commonest(others))), face);
  }
  // A ring 2 to 4 pixels outside the box.
  std::vector<double> ring;
  const int l = static_cast<int>(std::floor(left)) - 4, r = static_cast<int>(std::ceil(right)) + 4;
  const int t = static_cast<int>(std::floor(top)) - 4, b = static_cast<int>(std::ceil(bottom)) + 4;
  for (int y = t; y < b; ++y) {
    for (int x = l; x < r; ++x) {
      const bool outer = x < l + 2 || x >= r - 2 || y < t + 2 || y >= b - 2;
      if (outer && p.inside(x, y)) ring.push_back(luminance(p.at(x, y)));
    }
  }
  if (!ring.empty()) {
    std::nth_element(ring.begin(), ring.begin() + ring.size() / 2, ring.end());
    m.face_on_surroundings = ratio(face, ring[ring.size() / 2]);
  }
  return m;
}

class ContrastTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir_{"vq_contrast"};
};

TEST_F(ContrastTest, EveryIconStandsOutOfItsFaceAndEveryFaceOutOfTheScreen) {
  HeadlessApp app;  // the sprites' sizes and origins
  int index = 0;
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    const std::string tag = "s" + std::to_string(index++);
    const fs::path script = dir_ / (tag + ".txt"), out = dir_ / tag, json = dir_ / (tag + ".json");
    std::ofstream(script) << screen.script;
    const std::string command = std::string(VALQUEN_SIM_PATH) + " --display " + screen.display +
                                " --room " + screen.room + " --png " + out.string() + " " +
                                script.string() + " > " + json.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    PngPicture picture(out / "dump-0.png");
    ASSERT_NE(picture.surface, nullptr) << IMG_GetError();
    const DisplayMetrics display = *parse_display_profile(screen.display);
    const ViewTransform view = room_view(display, banner_height_px(display));
    std::set<std::string> shown;
    for (const Drawn& d : drawn_sprites(json)) {
      if (!kControls.count(d.sprite)) continue;
      const Sprite* sprite = app.scene().sprite(d.sprite);
      ASSERT_NE(sprite, nullptr) << d.sprite;
      const std::string name = d.sprite + ":" + std::to_string(d.frame);
      shown.insert(name);
      Part part{0, 0, sprite->width, sprite->height};
      if (const auto it = kButtonPart.find(d.sprite); it != kButtonPart.end()) part = it->second;
      const double left = d.x - sprite->xorigin, top = d.y - sprite->yorigin;
      const Point2 a = view.apply(left + part.left, top + part.top);
      const Point2 b = view.apply(left + part.right, top + part.bottom);
      const Measure m = measure(picture, a.x, a.y, b.x, b.y);
      std::printf("%-40s %-14s icon/face %5.2f  face/around %5.2f\n", screen.name, name.c_str(),
                  m.icon_on_face, m.face_on_surroundings);
      EXPECT_TRUE(m.icon_found) << name << ": no icon stands out of its face";
      EXPECT_GE(m.icon_on_face, kFloor) << name << ": icon against its face";
      EXPECT_GE(m.face_on_surroundings, kFloor) << name << ": face against the screen around it";
    }
    for (const std::string& want : screen.must_show) {
      EXPECT_TRUE(shown.count(want)) << want << " is drawn on this screen";
    }
  }
}

// The measure itself, on a picture made for it: a dark disc with a white bar
// on white passes, a pale grey one with a grey bar does not.
TEST(ContrastMeasureTest, TellsAClearButtonFromAFadedOne) {
  struct Case {
    Rgb face, icon;
    bool passes;
  } cases[] = {{{216, 67, 21}, {255, 255, 255}, true}, {{228, 228, 228}, {168, 168, 168}, false}};
  for (const Case& c : cases) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
    const SDL_Rect face{10, 10, 40, 40}, icon{25, 20, 10, 20};
    SDL_FillRect(s, &face, SDL_MapRGB(s->format, c.face.r, c.face.g, c.face.b));
    SDL_FillRect(s, &icon, SDL_MapRGB(s->format, c.icon.r, c.icon.g, c.icon.b));
    const testing::ScratchDir dir("vq_contrast_case");
    const fs::path file = dir / "case.bmp";
    ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    PngPicture p(file);
    ASSERT_NE(p.surface, nullptr);
    const Measure m = measure(p, 10, 10, 50, 50);
    EXPECT_EQ(m.icon_on_face >= kFloor && m.face_on_surroundings >= kFloor, c.passes);
  }
}

}  // namespace
}  // namespace vq
