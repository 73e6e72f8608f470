// The shipped assets: the catalogue, every song and every sprite the kinds
// name. Reads the source tree's assets folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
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

// The entries view the catalogue's own text: a copy outlives the catalogue
// it was copied from and its text, a moved one keeps them, and the names
// the mixer loads are the entries' own.
TEST(CatalogueTest, EntriesOutliveTheTextTheyWereReadFrom) {
  std::optional<Catalogue> original;
  {
    std::string text = "0\tsound_1\tA title longer than a short string\n1\tsound_2\tTwo\n";
    original = Catalogue::parse(text);
    text.assign(text.size(), 'x');
  }
  Catalogue copy = *original;
  original.reset();
  const Catalogue moved = std::move(copy);
  ASSERT_EQ(moved.entries().size(), 2u);
  EXPECT_EQ(moved.title({Collection::indonesian, 1}), "A title longer than a short string");
  EXPECT_EQ(moved.entries()[1].asset, "sound_2");
  EXPECT_EQ(moved.asset_names(), (std::vector<std::string_view>{"sound_1", "sound_2"}));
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

#ifdef VALQUEN_TEST_SDL_IMAGE
// Every song has a picture of its own: no two title cards' pictures, and no
// two list pictures, are the same drawing. Rendered, not compared as bytes:
// the same subject in other colours (a boat with a red hull and one with a
// blue one) is the same picture. Two pictures are alike when their ink
// outlines, drawn in one colour by every subject, cover mostly the same
// pixels.
constexpr double kAlike = 0.5;  // share of the outlines' pixels in common

struct Outline {
  std::vector<bool> ink;
  int count = 0;
};

// The pixels of the picture drawn in the outline colour, within a window of
// the rendered SVG (in its own units), rendered `scale` times its size.
std::optional<Outline> outline_of(std::string svg, double scale, SDL_Rect window) {
  static const std::regex size(R"re(<svg([^>]*)\swidth="([0-9.]+)" height="([0-9.]+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, size)) return std::nullopt;
  const std::string root = "<svg" + m[1].str() + " width=\"" +
                           std::to_string(std::stod(m[2]) * scale) + "\" height=\"" +
                           std::to_string(std::stod(m[3]) * scale) + "\"";
  svg.replace(m.position(0), m.length(0), root);
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* loaded = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!loaded) return std::nullopt;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) return std::nullopt;
  Outline out;
  const int x0 = static_cast<int>(window.x * scale), y0 = static_cast<int>(window.y * scale);
  const int w = static_cast<int>(window.w * scale), h = static_cast<int>(window.h * scale);
  out.ink.assign(static_cast<size_t>(w) * h, false);
  for (int y = 0; y < h && y0 + y < surface->h; ++y) {
    for (int x = 0; x < w && x0 + x < surface->w; ++x) {
      const Uint32 v =
          static_cast<const Uint32*>(surface->pixels)[(y0 + y) * surface->pitch / 4 + x0 + x];
      Uint8 r, g, b, a;
      SDL_GetRGBA(v, surface->format, &r, &g, &b, &a);
      // The outline colour, #4A3B5C.
      const bool ink = a > 128 && std::abs(r - 0x4A) + std::abs(g - 0x3B) + std::abs(b - 0x5C) < 40;
      out.ink[static_cast<size_t>(y) * w + x] = ink;
      out.count += ink;
    }
  }
  SDL_FreeSurface(surface);
  return out;
}

// The share of the two outlines' pixels that both have (intersection over union).
double common_share(const Outline& a, const Outline& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.ink.size() && i < b.ink.size(); ++i) {
    both += a.ink[i] && b.ink[i];
    either += a.ink[i] || b.ink[i];
  }
  return either ? static_cast<double>(both) / either : 1;
}

// The picture's window in a title card (tools/assets/make_cards.py's WINDOW).
constexpr SDL_Rect kCardPicture{16, 14, 248, 158};

struct Picture {
  std::string name;
  Outline outline;
};

std::vector<Picture> pictures_of(const std::string& family, double scale, bool card) {
  std::vector<Picture> out;
  for_each_track([&](Track track) {
    const std::string name = family_kind(family, track);
    auto svg = assets().read("sprites/" + name + ".svg");
    EXPECT_TRUE(svg) << name;
    if (!svg) return;
    const auto size = svg_size(*svg);
    const SDL_Rect whole{0, 0, static_cast<int>(size.first), static_cast<int>(size.second)};
    auto outline = outline_of(*svg, scale, card ? kCardPicture : whole);
    EXPECT_TRUE(outline) << name << ": " << IMG_GetError();
    if (!outline) return;
    EXPECT_GT(outline->count, 0) << name << " draws no outline";
    out.push_back({name, std::move(*outline)});
  });
  return out;
}

void expect_all_apart(const std::vector<Picture>& pictures) {
  ASSERT_EQ(pictures.size(), static_cast<size_t>(kTrackCount));
  double closest = 0;
  std::string pair;
  for (size_t a = 0; a < pictures.size(); ++a) {
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      const double share = common_share(pictures[a].outline, pictures[b].outline);
      EXPECT_LT(share, kAlike) << pictures[a].name << " and " << pictures[b].name
                               << " are the same picture (" << share << " of their outlines)";
      if (share > closest) closest = share, pair = pictures[a].name + " and " + pictures[b].name;
    }
  }
  std::printf("closest pair: %s, %.2f of their outlines in common\n", pair.c_str(), closest);
}

TEST(SongPicturesTest, EveryTitleCardHasAPictureOfItsOwn) {
  expect_all_apart(pictures_of("o_", 1, true));
}

TEST(SongPicturesTest, EveryListPictureIsOfItsOwn) {
  // The list pictures are 21 or 27 units: drawn five times larger.
  expect_all_apart(pictures_of("pic_", 5, false));
}

// The comparison itself: a card in other colours (its sky made night) is the
// same picture; two songs' cards are not.
TEST(SongPicturesTest, TheSameSubjectInOtherColoursIsAlike) {
  auto first = assets().read("sprites/o_1.svg");
  auto second = assets().read("sprites/o_2.svg");
  ASSERT_TRUE(first && second);
  std::string recoloured = *first;
  for (auto [from, to] : {std::pair{"#9ED8FF", "#3D4A8C"}, {"#E6F6FF", "#7C79C9"}}) {
    for (std::size_t at; (at = recoloured.find(from)) != std::string::npos;)
      recoloured.replace(at, std::string_view(from).size(), to);
  }
  ASSERT_NE(recoloured, *first) << "o_1's sky colours changed";
  const auto a = outline_of(*first, 1, kCardPicture);
  const auto b = outline_of(recoloured, 1, kCardPicture);
  const auto c = outline_of(*second, 1, kCardPicture);
  ASSERT_TRUE(a && b && c);
  EXPECT_GE(common_share(*a, *b), kAlike);
  EXPECT_LT(common_share(*a, *c), kAlike);
}
#endif

}  // namespace
}  // namespace vq
