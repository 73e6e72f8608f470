// List titles stay readable: the width limit of an entry's title never
// shrinks it below 90 % of the list text's size, and no title runs on into
// its pill's round right end, for every catalogue title, measured with the
// font the desktop front end draws it in.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_app.h"
#include "platform/sdl/sdl_drawing.h"
#include "screens/track_lists.h"

namespace vq {
namespace {

constexpr double kLeastShare = 0.9;

TEST(ListTitlesTest, TitlesStayReadableInsideTheirPills) {
  ASSERT_EQ(TTF_Init(), 0);
  const std::string font_path = std::string(VALQUEN_BUILD_ASSETS) + "/fonts/font0.ttf";
  TTF_Font* font = TTF_OpenFont(font_path.c_str(), 100);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  const double line_px = TTF_FontHeight(font);

  struct Build {
    const char* room;
    bool english;
  } builds[] = {{"rm_mainind", false}, {"room4", true}};
  int titles = 0;
  for (const Build& b : builds) {
    HeadlessApp app;
    app.start(b.room);
    if (b.english) {
      build_english_list(app.scene(), app.screen_kinds(), EnglishRows::from_menu);
    } else {
      build_indonesian_list(app.scene(), app.screen_kinds());
    }
    app.scene().run_frame();
    const DrawOp* pill = nullptr;  // each entry draws its pill before its title
    for (const DrawOp& op : app.drawing().ops()) {
      if (op.kind == DrawOp::Kind::sprite && op.text.starts_with("spr_entry")) pill = &op;
      if (op.kind != DrawOp::Kind::text || op.max_width <= 0) continue;
      ++titles;
      int w = 0, h = 0;
      TTF_SizeUTF8(font, op.text.c_str(), &w, &h);
      const double width_units = w / line_px * text_size_of(op.font);
      EXPECT_GE(op.max_width, kLeastShare * width_units)
          << "'" << op.text << "' would be drawn at " << op.max_width / width_units * 100 << " %";
      ASSERT_NE(pill, nullptr) << "'" << op.text << "' has no pill";
      const double round_end = pill->x1 + pill->sprite->width - pill->sprite->height / 2;
      EXPECT_LE(op.x1 + std::min(width_units, op.max_width), round_end + 1e-9)
          << "'" << op.text << "' runs into its pill's round end";
    }
  }
  EXPECT_EQ(titles, 70);
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
}  // namespace vq
