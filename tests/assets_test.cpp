// The shipped assets: the catalogue, every song and every sprite the kinds
// name. Reads the source tree's assets folder.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "audio/vorbis_stream.h"
#include "platform/headless/headless_app.h"
#include "playback/catalogue.h"
#include "playback/player_control.h"
#include "playback/ranks.h"
#include "playback/track.h"
#include "playback/track_starter.h"

#ifdef VALQUEN_TEST_SDL_IMAGE
#include <SDL_image.h>
#endif

namespace vq {
namespace {

const FolderAssets& assets() {
  static const FolderAssets folder(default_assets_dir());
  return folder;
}

TEST(CatalogueTest, SeventyTracksInOrderWithTitles) {
  std::vector<std::string> errors;
  const Catalogue catalogue = Catalogue::load(assets(), ProblemReport::into(errors));
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(catalogue.entries().size(), 70u);
  for (int i = 0; i < kTrackCount; ++i) {
    const CatalogueEntry& entry = catalogue.entries()[i];
    EXPECT_EQ(entry.index, i);
    EXPECT_EQ(entry.asset, sound_asset_name(track_at(i)));
    EXPECT_FALSE(entry.title.empty()) << i;
    EXPECT_LE(entry.title.size(), 28u) << entry.title;  // fits a list row
  }
}

TEST(CatalogueTest, BadLinesAreReported) {
  std::vector<std::string> errors;
  Catalogue c = Catalogue::parse("# x\n0\tsound_1\tOne\n2\tsound_3\tSkips one\n1\tsound_2\n",
                                 ProblemReport::into(errors));
  EXPECT_EQ(c.entries().size(), 1u);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(c.title({Collection::indonesian, 1}), "One");
  EXPECT_EQ(c.title({Collection::english, 3}), "Song 3");
}

// Every song decodes at 44.1 kHz, lasts 40-120 s, and its length's fraction
// lies in [0.3, 0.7] s so the player's whole-second end check always sees it.
TEST(SoundAssetsTest, EverySongDecodesAndMeetsTheLengthRule) {
  for_each_track([](Track track) {
    const std::string name = sound_asset_name(track);
    auto bytes = assets().read("sounds/" + name + ".ogg");
    ASSERT_TRUE(bytes) << name;
    auto stream = audio::open_vorbis(std::make_shared<const std::string>(std::move(*bytes)));
    ASSERT_TRUE(stream) << name;
    EXPECT_EQ(stream->rate(), 44100) << name;
    const double length = static_cast<double>(stream->frames()) / stream->rate();
    EXPECT_GE(length, 40) << name;
    EXPECT_LE(length, 120) << name;
    const double fraction = length - std::floor(length);
    EXPECT_GE(fraction, 0.3) << name;
    EXPECT_LE(fraction, 0.7) << name;
    // It decodes: a stretch from the middle has sound in it.
    ASSERT_TRUE(stream->seek(stream->frames() / 2)) << name;
    std::vector<float> left(4096), right(4096);
    float peak = 0;
    for (int got = 0; got < 4096;) {
      int n = stream->read(left.data() + got, right.data() + got, 4096 - got);
      ASSERT_GT(n, 0) << name;
      got += n;
    }
    for (float s : left) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.01f) << name;
  });
}

std::pair<double, double> svg_size(const std::string& svg) {
  static const std::regex root(R"re(<svg[^>]*\swidth="([0-9.]+)"[^>]*\sheight="([0-9.]+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, root)) return {-1, -1};
  return {std::stod(m[1]), std::stod(m[2])};
}

TEST(SpriteAssetsTest, EveryKindsSpriteExistsAndMatchesTheManifest) {
  HeadlessApp app;
  std::set<std::string> named = {kKnobSprite, kPlaySprite, kLoopSprite};
  const std::set<std::string> without_sprites = {"o_iklan", "ads_sorrin", "dev_player_builder"};
  for (int id = 0; id < app.scene().kind_count(); ++id) {
    const ElementKind& kind = app.scene().kind(id);
    if (kind.dump_group == "players" || without_sprites.count(kind.name)) continue;
    ASSERT_NE(kind.sprite, nullptr) << kind.name << " names a sprite the manifest lacks";
    named.insert(kind.sprite->name);
  }
  for (const std::string& name : named) {
    const Sprite* sprite = app.scene().sprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    // The player's toggles and knob are centred on their points (their hit
    // areas are the origin offsets each way); other sprites may be placed by
    // an origin outside them (a starter's title card, for one).
    if (name == kKnobSprite || name == kPlaySprite || name == kLoopSprite) {
      EXPECT_EQ(sprite->xorigin * 2, sprite->width) << name;
      EXPECT_EQ(sprite->yorigin * 2, sprite->height) << name;
    }
    for (int frame = 0; frame < sprite->frames; ++frame) {
      auto svg = assets().read(sprite->frame_path(frame));
      ASSERT_TRUE(svg) << sprite->frame_path(frame);
      EXPECT_EQ(svg_size(*svg), std::make_pair(sprite->width, sprite->height)) << name;
      EXPECT_EQ(svg->find("<text"), std::string::npos) << name << ": lettering must be paths";
#ifdef VALQUEN_TEST_SDL_IMAGE
      SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
      SDL_Surface* surface = IMG_LoadSVG_RW(rw);
      SDL_RWclose(rw);
      ASSERT_NE(surface, nullptr) << name << ": " << IMG_GetError();
      EXPECT_EQ(surface->w, static_cast<int>(sprite->width)) << name;
      SDL_FreeSurface(surface);
#endif
    }
  }
  // The player's toggles have two frames each, centred.
  EXPECT_EQ(app.scene().sprite(kPlaySprite)->frames, 2);
  EXPECT_EQ(app.scene().sprite(kLoopSprite)->frames, 2);
}

// The title cards are written from the catalogue by tools/assets/make_cards.py,
// which puts each card's title in its <title>: a renamed song whose card was
// not rewritten shows here.
TEST(SpriteAssetsTest, EveryTitleCardNamesItsSongAsTheCatalogueDoes) {
  std::vector<std::string> errors;
  const Catalogue catalogue = Catalogue::load(assets(), ProblemReport::into(errors));
  static const std::regex title_element("<title>([^<]*)</title>");
  auto unescape = [](std::string text) {
    for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
      for (std::size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, std::string_view(from).size(), to);
    }
    return text;
  };
  for_each_track([&](Track track) {
    const std::string card = family_kind(kStarterFamily, track);
    auto svg = assets().read("sprites/" + card + ".svg");
    ASSERT_TRUE(svg) << card;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(*svg, m, title_element)) << card << " has no <title>";
    EXPECT_EQ(unescape(m[1]), catalogue.title(track))
        << card << ": run tools/assets/make_cards.py after changing the catalogue";
  });
}

}  // namespace
}  // namespace vq
