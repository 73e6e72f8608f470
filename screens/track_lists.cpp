#include "screens/track_lists.h"

#include "runtime/button_kind.h"
#include "screens/groups.h"
#include "screens/screen_ops.h"
#include "screens/track_screen.h"

namespace vq {

namespace {

constexpr std::array<double, 20> kIndonesianRows = {
    3, 31, 59, 87, 115, 142, 170, 198, 225, 250, 277, 307, 332, 359, 386, 414, 442, 468, 495, 525};
constexpr std::array<double, 15> kEnglishRowsFromMenu = {49,  85,  119, 154, 189, 224, 259, 293,
                                                         328, 362, 396, 431, 468, 502, 539};
constexpr std::array<double, 15> kEnglishRowsFromTrack = {46,  78,  111, 144, 176, 209, 241, 275,
                                                          306, 338, 370, 403, 436, 469, 503};
// object77 outlives the English list onto its track screens: behind the
// figures (100) there, and behind the entries and controls.
constexpr double kPictureDepth = 200;
constexpr Rgb kEntryText{60, 40, 90};
// Inside an entry's pill: the song's picture at its left end, square, then the
// number, then the title up to where the pill's round right end begins (a
// title running on into the curve reads as touching the border).
constexpr double kPictureInset = 1;
constexpr double kNumberGap = 4;
constexpr double kTitleGap = 24;

void create_entries(Scene& scene, const ScreenKinds& kinds, Collection collection,
                    const std::function<EntryPosition(int)>& position) {
  for (int number = 1; number <= track_count(collection); ++number) {
    const EntryPosition at = position(number);
    scene.create(kinds.entry[track_index({collection, number})], at.x, at.y);
  }
}

// The entry's pill, the song's picture, then its number and title.
void draw_entry(Scene& scene, const Instance& self, const Sprite* picture,
                const std::string& number, const std::string& title) {
  DrawingService& d = scene.drawing();
  const Sprite* pill = self.kind->sprite;
  if (!pill) return;
  d.sprite(*pill, 0, self.x, self.y);
  const double h = pill->height, middle = self.y + h / 2;
  if (picture) d.sprite(*picture, 0, self.x + kPictureInset, self.y + kPictureInset);
  d.set_colour(kEntryText);
  d.set_font("entry");
  d.set_valign(VAlign::middle);
  d.text(self.x + h + kNumberGap, middle, number);
  const double title_x = h + kTitleGap;
  d.set_text_max_width(pill->width - h / 2 - title_x);
  d.text(self.x + title_x, middle, title);
  d.set_text_max_width(0);
  d.set_colour({0, 0, 0});
  d.set_valign(VAlign::top);
  d.set_font(kDefaultFont);
}

ElementKind entry_kind(Scene& scene, const ScreenKindsRef& kinds, Track track,
                       const Catalogue& catalogue) {
  ElementKind kind = button_kind(
      scene, "", [kinds, track](Scene& s, Instance&) { open_track(s, *kinds, track); },
      kClearScreenGroup,
      track.collection == Collection::indonesian ? "spr_entry_id" : "spr_entry_en");
  if (track.number == 1) kind.on_create = [](Scene& s, Instance&) { hapus_endog(s); };
  kind.on_draw = [picture = scene.sprite(family_kind(kListPictureFamily, track)),
                  number = std::to_string(track.number), title = catalogue.title(track)](
                     Scene& s, Instance& self) { draw_entry(s, self, picture, number, title); };
  return kind;
}

void keep_awake_step(Scene& scene, Instance&) {
  keep_awake(scene);
}

}  // namespace

EntryPosition indonesian_entry_position(int number) {
  const double y = kIndonesianRows[(number - 1) % 20];
  if (number <= 20) return {2, y};
  if (number == 21 || number == 22) return {228, y};
  if (number == 27) return {238, y};
  return {237, y};
}

EntryPosition english_entry_position(int number, EnglishRows rows) {
  const auto& ys = rows == EnglishRows::from_menu ? kEnglishRowsFromMenu : kEnglishRowsFromTrack;
  return {number <= 15 ? 11.0 : 247.0, ys[(number - 1) % 15]};
}

void build_indonesian_list(Scene& scene, const ScreenKinds& kinds) {
  hapus_objek(scene);
  scene.create(kinds.home_indonesian, 432, 0);
  create_entries(scene, kinds, Collection::indonesian, indonesian_entry_position);
}

void build_english_list(Scene& scene, const ScreenKinds& kinds, EnglishRows rows) {
  hapus_objek(scene);
  scene.create(kinds.home_english, 427, 2);
  scene.create(kinds.english_picture, 0, 0);
  create_entries(scene, kinds, Collection::english,
                 [rows](int number) { return english_entry_position(number, rows); });
}

void register_list_kinds(Scene& scene, const Catalogue& catalogue, const ScreenKindsPtr& kinds) {
  const ScreenKindsRef ref = kinds;
  kinds->entry = register_family(
      scene, kEntryFamily, [&](Track track) { return entry_kind(scene, ref, track, catalogue); });

  ElementKind indonesian = button_kind(
      scene, "object7", [ref](Scene& s, Instance&) { build_indonesian_list(s, *ref); },
      kClearScreenGroup);
  ElementKind english = button_kind(
      scene, "object7e",
      [ref](Scene& s, Instance&) { build_english_list(s, *ref, EnglishRows::from_track_screen); },
      kClearScreenGroup);
  for (ElementKind* list_button : {&indonesian, &english}) {
    list_button->on_create = [ref](Scene& s, Instance&) { show_decorations(s, *ref); };
    list_button->on_step = keep_awake_step;
  }
  kinds->list_button_indonesian = scene.add_kind(std::move(indonesian));
  kinds->list_button_english = scene.add_kind(std::move(english));

  ElementKind home_id = button_kind(
      scene, "object34",
      [menu = kinds->menu](Scene& s, Instance&) {
        s.goto_room(menu);
        s.stop_all_sound();
      },
      kClearScreenGroup, "spr_home");
  ElementKind home_en = button_kind(
      scene, "object250",
      [menu = kinds->menu](Scene& s, Instance&) {
        hapus_objek(s);
        s.stop_all_sound();
        s.goto_room(menu);
      },
      kClearScreenGroup, "spr_home");
  for (ElementKind* home : {&home_id, &home_en}) home->on_step = keep_awake_step;
  kinds->home_indonesian = scene.add_kind(std::move(home_id));
  kinds->home_english = scene.add_kind(std::move(home_en));

  ElementKind picture;
  picture.name = "object77";
  picture.depth = kPictureDepth;
  picture.sprite = scene.sprite("object77");
  kinds->english_picture = scene.add_kind(std::move(picture));
}

}  // namespace vq
