// The scene runtime's properties and the decisions it fixes, with test-only
// kinds that write what happens into an event log.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/common/display_profile.h"
#include "platform/common/recording_drawing.h"
#include "platform/common/recording_services.h"
#include "platform/headless/scripted_input.h"
#include "playback/display_class.h"
#include "runtime/json.h"
#include "runtime/scene.h"

namespace vq {
namespace {

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : scene_(services(), sprites()) {}

  Services services() { return {nullptr, &drawing_, &input_, &display_, &os_, nullptr}; }
  static SpriteSet sprites() {
    SpriteSet set;
    set.add({"box", 20, 20, 0, 0, 1});
    set.add({"centred", 20, 20, 10, 10, 2});
    return set;
  }

  // A kind that logs every handler call as "name:event".
  KindId logging_kind(const std::string& name, double depth = 0, int rank = 0,
                      const char* sprite = "box") {
    ElementKind kind;
    kind.name = name;
    kind.depth = depth;
    kind.rank = rank;
    kind.sprite = sprite ? scene_.sprite(sprite) : nullptr;
    auto log = [this, name](const char* event) {
      return [this, name, event](Scene&, Instance&) { events_.push_back(name + ":" + event); };
    };
    kind.on_create = log("create");
    kind.on_step = log("step");
    kind.on_press = log("press");
    kind.on_remove = log("remove");
    kind.on_room_end = log("room_end");
    return scene_.add_kind(std::move(kind));
  }

  void press_at(double x, double y) {
    input_.press(x, y);
    scene_.run_frame();
  }

  bool logged(const std::string& event) const {
    return std::find(events_.begin(), events_.end(), event) != events_.end();
  }

  RecordingDrawing drawing_;
  ScriptedInput input_;
  FixedDisplay display_{{1080, 2340, 420}};
  RecordingOs os_;
  Scene scene_;
  std::vector<std::string> events_;
};

TEST_F(RuntimeTest, CreationAndRemovalHandlersRunInsideTheCall) {
  KindId a = logging_kind("a");
  Instance& made = scene_.create(a, 5, 6);
  EXPECT_EQ(events_, std::vector<std::string>{"a:create"});
  EXPECT_EQ(made.x, 5);
  EXPECT_EQ(made.depth, 0);
  scene_.remove(made);
  EXPECT_EQ(events_, (std::vector<std::string>{"a:create", "a:remove"}));
  scene_.remove(made);  // removing twice is harmless
  EXPECT_EQ(events_.size(), 2u);
  EXPECT_EQ(scene_.create(a, 0, 0, -7).depth, -7);
}

TEST_F(RuntimeTest, PressGoesToTheFrontmostElementWithAPressHandlerOnly) {
  KindId back = logging_kind("back", 10);
  KindId front = logging_kind("front", -5);
  ElementKind furniture;  // frontmost of all, but nothing to press
  furniture.name = "furniture";
  furniture.depth = -100;
  furniture.sprite = scene_.sprite("box");
  KindId furniture_id = scene_.add_kind(std::move(furniture));
  scene_.create(back, 0, 0);
  scene_.create(front, 5, 5);
  scene_.create(furniture_id, 0, 0);
  events_.clear();
  press_at(10, 10);
  EXPECT_TRUE(logged("front:press"));
  EXPECT_FALSE(logged("back:press"));
  events_.clear();
  press_at(2, 2);  // only "back" is there
  EXPECT_TRUE(logged("back:press"));
}

TEST_F(RuntimeTest, AtEqualDepthTheNewerElementIsFrontmost) {
  KindId a = logging_kind("a");
  KindId b = logging_kind("b");
  scene_.create(b, 0, 0);
  scene_.create(a, 0, 0);
  events_.clear();
  press_at(1, 1);
  EXPECT_TRUE(logged("a:press"));
  EXPECT_FALSE(logged("b:press"));
}

TEST_F(RuntimeTest, PressAreaIsTheSpritePlacedByItsOrigin) {
  ElementKind kind;
  kind.name = "c";
  kind.sprite = scene_.sprite("centred");
  KindId c = scene_.add_kind(std::move(kind));
  Instance& i = scene_.create(c, 100, 50);
  auto box = scene_.press_box(i);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->left, 90);
  EXPECT_EQ(box->top, 40);
  EXPECT_EQ(box->right, 110);
  EXPECT_EQ(box->bottom, 60);
}

// A next control replaces itself by a new one on the same spot: the new one
// must not receive the press that made it, and runs its first step in that
// frame, before it is drawn.
TEST_F(RuntimeTest, ElementsMadeByAPressDoNotGetItButStepAndDrawThatFrame) {
  KindId fresh = logging_kind("fresh");
  ElementKind replacer;
  replacer.name = "replacer";
  replacer.sprite = scene_.sprite("box");
  replacer.on_press = [&](Scene& s, Instance& self) {
    s.remove(self);
    events_.push_back("replacer:press");
    s.create(fresh, self.x, self.y);
    events_.push_back("replacer:press-end");  // runs to its end after removing itself
  };
  KindId r = scene_.add_kind(std::move(replacer));
  scene_.create(r, 0, 0);
  press_at(5, 5);
  EXPECT_EQ(events_, (std::vector<std::string>{"replacer:press", "fresh:create",
                                               "replacer:press-end", "fresh:step"}));
  ASSERT_EQ(drawing_.ops().size(), 1u);
  EXPECT_EQ(drawing_.ops()[0].text, "box");
}

TEST_F(RuntimeTest, StepOrderIsRankThenCreation) {
  KindId player = logging_kind("player", 0, 10);
  KindId starter = logging_kind("starter", 0, -40);
  KindId plain = logging_kind("plain");
  scene_.create(player, 0, 0);
  scene_.create(plain, 0, 0);
  scene_.create(starter, 0, 0);
  scene_.create(plain, 1, 0);
  events_.clear();
  scene_.run_frame();
  EXPECT_EQ(events_,
            (std::vector<std::string>{"starter:step", "plain:step", "plain:step", "player:step"}));
}

TEST_F(RuntimeTest, ElementsMadeByAStepHandlerStepInTheSameFrame) {
  KindId child = logging_kind("child", 0, -50);
  ElementKind parent;
  parent.name = "parent";
  parent.on_step = [&](Scene& s, Instance&) {
    if (s.frame_count() == 0) s.create(child, 0, 0);
  };
  scene_.create(scene_.add_kind(std::move(parent)), 0, 0);
  scene_.run_frame();
  EXPECT_TRUE(logged("child:step"));
  events_.clear();
  scene_.run_frame();
  EXPECT_EQ(events_, std::vector<std::string>{"child:step"});  // once a frame
}

TEST_F(RuntimeTest, DrawOrderIsLargerDepthFirstThenCreationOrder) {
  auto plain = [&](const char* name, double depth) {
    ElementKind k;
    k.name = name;
    k.depth = depth;
    k.sprite = scene_.sprite("box");
    return scene_.add_kind(std::move(k));
  };
  KindId top = plain("top", -10);
  KindId mid = plain("mid", 0);
  KindId bottom = plain("bottom", 100);
  scene_.create(top, 1, 0);
  scene_.create(mid, 2, 0);
  scene_.create(bottom, 3, 0);
  scene_.create(mid, 4, 0);
  scene_.run_frame();
  std::vector<double> xs;
  for (const DrawOp& op : drawing_.ops()) xs.push_back(op.x1);
  EXPECT_EQ(xs, (std::vector<double>{3, 2, 4, 1}));
}

TEST_F(RuntimeTest, DrawHandlerReplacesTheSprite) {
  ElementKind k;
  k.name = "drawn";
  k.sprite = scene_.sprite("box");
  k.on_draw = [](Scene& s, Instance&) { s.drawing().fill_rect(0, 0, 1, 1); };
  scene_.create(scene_.add_kind(std::move(k)), 0, 0);
  scene_.run_frame();
  ASSERT_EQ(drawing_.ops().size(), 1u);
  EXPECT_EQ(drawing_.ops()[0].kind, DrawOp::Kind::rect);
}

TEST_F(RuntimeTest, RoomChangeWaitsForTheOutermostHandlerThenEndsRemovesAndPlaces) {
  KindId stay = logging_kind("stay");
  KindId placed = logging_kind("placed");
  ElementKind door;
  door.name = "door";
  door.sprite = scene_.sprite("box");
  door.on_press = [&](Scene& s, Instance&) {
    s.goto_room("next");
    events_.push_back("door:after-goto");
    EXPECT_EQ(s.room(), "first");
  };
  door.on_room_end = [&](Scene&, Instance&) { events_.push_back("door:room_end"); };
  door.on_remove = [&](Scene&, Instance&) { events_.push_back("door:remove"); };
  KindId d = scene_.add_kind(std::move(door));
  scene_.add_room({"first", {{"stay", 50, 50}, {"door", 0, 0}}});
  scene_.add_room({"next", {{"placed", 0, 0}}});
  scene_.start("first");
  ASSERT_EQ(scene_.room(), "first");
  ASSERT_NE(scene_.newest(d), nullptr);
  events_.clear();
  press_at(5, 5);
  EXPECT_EQ(scene_.room(), "next");
  EXPECT_EQ(events_, (std::vector<std::string>{"door:after-goto", "stay:room_end", "door:room_end",
                                               "stay:remove", "door:remove", "placed:create",
                                               "placed:step"}));
  EXPECT_EQ(scene_.instances().size(), 1u);
  EXPECT_EQ(scene_.instances_of(stay).size(), 0u);
  EXPECT_EQ(scene_.instances_of(placed).size(), 1u);
}

TEST_F(RuntimeTest, GoingToTheCurrentRoomStartsItAfresh) {
  KindId a = logging_kind("a");
  scene_.add_room({"only", {{"a", 0, 0}}});
  scene_.start("only");
  Instance* first = scene_.newest(a);
  scene_.create(a, 40, 40);  // an extra element, not in the layout
  events_.clear();
  scene_.goto_room("only");
  EXPECT_EQ(scene_.instances_of(a).size(), 1u);
  EXPECT_NE(scene_.newest(a)->id, first->id);
  EXPECT_EQ(events_, (std::vector<std::string>{"a:room_end", "a:room_end", "a:remove", "a:remove",
                                               "a:create"}));
}

// A persistent element hears every room end but stays, keeps its fields,
// and no layout places a second one, whether it places the kind or not.
TEST_F(RuntimeTest, APersistentElementOutlivesRoomChangesAndIsPlacedOnce) {
  KindId keeper = logging_kind("keeper");
  ElementKind persistent = scene_.kind(keeper);
  persistent.persistent = true;
  scene_.add_kind(std::move(persistent));
  KindId other = logging_kind("other");
  scene_.add_room({"one", {{"keeper", 0, 0}, {"other", 0, 0}}});
  scene_.add_room({"two", {{"other", 0, 0}}});
  scene_.start("one");
  const InstanceId id = scene_.newest(keeper)->id;
  scene_.newest(keeper)->x = 33;
  events_.clear();
  for (const char* room : {"two", "one", "one"}) {
    scene_.goto_room(room);
    ASSERT_EQ(scene_.instances_of(keeper).size(), 1u) << room;
    EXPECT_EQ(scene_.newest(keeper)->id, id) << room;
    EXPECT_EQ(scene_.instances_of(other).size(), 1u) << room;
  }
  EXPECT_EQ(scene_.newest(keeper)->x, 33);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "keeper:room_end"), 3);
  EXPECT_FALSE(logged("keeper:create"));
  EXPECT_FALSE(logged("keeper:remove"));
  // Removed by hand, it is gone, and the next room that places it makes one.
  scene_.remove(*scene_.newest(keeper));
  scene_.goto_room("two");
  EXPECT_EQ(scene_.instances_of(keeper).size(), 0u);
  scene_.goto_room("one");
  EXPECT_EQ(scene_.instances_of(keeper).size(), 1u);
}

TEST_F(RuntimeTest, NoHandlerOfTheOldRoomRunsAfterTheChange) {
  KindId later = logging_kind("later", 0, 10);
  ElementKind leaver;
  leaver.name = "leaver";
  leaver.rank = -50;
  leaver.on_step = [](Scene& s, Instance&) { s.goto_room("two"); };
  scene_.add_kind(std::move(leaver));
  scene_.add_room({"one", {{"leaver", 0, 0}, {"later", 0, 0}}});
  scene_.add_room({"two", {}});
  scene_.start("one");
  (void)later;
  events_.clear();
  scene_.run_frame();
  EXPECT_EQ(scene_.room(), "two");
  EXPECT_FALSE(logged("later:step"));
  EXPECT_TRUE(logged("later:room_end"));
}

TEST_F(RuntimeTest, EndingTheAppStopsEverythingWithoutRoomEndHandlers) {
  KindId after = logging_kind("after", 0, 10);
  ElementKind exit;
  exit.name = "exit";
  exit.sprite = scene_.sprite("box");
  exit.on_press = [](Scene& s, Instance&) { s.end_app(); };
  KindId e = scene_.add_kind(std::move(exit));
  scene_.create(after, 100, 100);
  scene_.create(e, 0, 0);
  events_.clear();
  press_at(5, 5);
  EXPECT_TRUE(scene_.ended());
  EXPECT_TRUE(os_.exited());
  EXPECT_TRUE(events_.empty());
  const auto frames = scene_.frame_count();
  scene_.run_frame();
  EXPECT_EQ(scene_.frame_count(), frames);
  EXPECT_TRUE(events_.empty());
}

// An OS that asks a grown-up first: the scene goes on, rooms still change,
// and asking again asks the OS again.
TEST(RuntimeEndTest, AnEndTheOsDefersLeavesTheSceneRunning) {
  struct DeferringOs : RecordingOs {
    int asked = 0;
    bool exit_app() override {
      ++asked;
      return false;
    }
  } os;
  RecordingDrawing drawing;
  ScriptedInput input;
  Scene scene({nullptr, &drawing, &input, nullptr, &os, nullptr}, {});
  ElementKind counter;
  counter.name = "counter";
  int steps = 0;
  counter.on_step = [&](Scene&, Instance&) { ++steps; };
  counter.on_create = [](Scene& s, Instance&) { s.end_app(); };
  scene.add_kind(std::move(counter));
  scene.add_room({"only", {{"counter", 0, 0}}});
  scene.start("only");
  EXPECT_EQ(os.asked, 1);
  scene.run_frame();
  EXPECT_FALSE(scene.ended());
  EXPECT_EQ(steps, 1);
  scene.goto_room("only");  // its creation asks again
  EXPECT_EQ(os.asked, 2);
  EXPECT_EQ(scene.room(), "only");
}

// A name that does not resolve is a programming error, found by one check at
// start-up: never a silent skip, never a read out of bounds.
TEST_F(RuntimeTest, NamesThatDoNotResolveAreFoundAtStartUp) {
  const KindId early = scene_.kind_id("registered_later");
  const RoomId room_early = scene_.room_id("menu");
  logging_kind("known");
  scene_.add_room({"start", {{"known", 0, 0}, {"misspelt", 10, 10}}});
  const RoomId nowhere = scene_.room_id("nowhere");
  EXPECT_EQ(scene_.unresolved_names(),
            (std::vector<std::string>{"kind 'registered_later'", "kind 'misspelt'", "room 'menu'",
                                      "room 'nowhere'"}));
  EXPECT_THROW(scene_.check_names(), std::logic_error);

  // Registering a name asked for earlier keeps the id handed out then.
  EXPECT_EQ(logging_kind("registered_later"), early);
  scene_.add_room({"menu", {}});
  EXPECT_EQ(scene_.room_id("menu"), room_early);
  EXPECT_EQ(scene_.unresolved_names(),
            (std::vector<std::string>{"kind 'misspelt'", "room 'nowhere'"}));

  // Until then, creating or entering them throws, whatever the id.
  for (KindId bad : {scene_.kind_id("misspelt"), kNoKind, scene_.kind_count(), 1 << 20}) {
    EXPECT_THROW(scene_.create(bad, 0, 0), std::logic_error) << bad;
    EXPECT_THROW(scene_.create(bad, 0, 0, 5), std::logic_error) << bad;
  }
  EXPECT_THROW(scene_.goto_room(nowhere), std::logic_error);
  EXPECT_THROW(scene_.goto_room("never_named"), std::logic_error);
  EXPECT_THROW(scene_.goto_room(kNoRoom), std::logic_error);
  EXPECT_TRUE(scene_.instances().empty());
  EXPECT_EQ(scene_.find_kind("misspelt"), kNoKind);
  EXPECT_FALSE(scene_.has_room("nowhere"));

  logging_kind("misspelt");
  scene_.add_room({"nowhere", {}});
  EXPECT_NO_THROW(scene_.check_names());
  scene_.start("start");
  EXPECT_EQ(scene_.instances().size(), 2u);  // the layout's second entry is placed, not skipped
}

TEST_F(RuntimeTest, RemovingGroupsRunsEachRemovalHandlerAtOnce) {
  ElementKind grouped;
  grouped.name = "grouped";
  grouped.groups = 0b01;
  grouped.on_remove = [&](Scene&, Instance&) { events_.push_back("grouped:remove"); };
  KindId g = scene_.add_kind(std::move(grouped));
  KindId other = logging_kind("other");
  scene_.create(g, 0, 0);
  scene_.create(other, 0, 0);
  scene_.create(g, 0, 0);
  events_.clear();
  scene_.remove_groups(0b10);
  EXPECT_TRUE(events_.empty());
  scene_.remove_groups(0b11);
  EXPECT_EQ(events_, (std::vector<std::string>{"grouped:remove", "grouped:remove"}));
  EXPECT_EQ(scene_.instances().size(), 1u);
}

TEST_F(RuntimeTest, NotificationsReachEveryElementWithAHandlerInTheNextFrame) {
  std::vector<double> seen;
  ElementKind listener;
  listener.name = "listener";
  listener.on_notify = [&](Scene&, Instance&, const Notification& n) {
    seen.push_back(n.number("id").value_or(-1));
  };
  KindId l = scene_.add_kind(std::move(listener));
  scene_.create(l, 0, 0);
  scene_.create(l, 0, 0);
  Notification n;
  n.values["id"] = 9817.0;
  n.values["type"] = std::string("x");
  scene_.post_notification(n);
  EXPECT_TRUE(seen.empty());
  scene_.run_frame();
  EXPECT_EQ(seen, (std::vector<double>{9817, 9817}));
  EXPECT_EQ(n.text("type"), "x");
  EXPECT_FALSE(n.number("type"));
}

TEST(DisplayMetricsTest, PyAndClass) {
  EXPECT_DOUBLE_EQ(display_py({720, 1280, 320}), 640);
  EXPECT_NEAR(display_py({1080, 2340, 420}), 891.43, 0.01);
  EXPECT_EQ(display_class_of(720), DisplayClass::short_display);
  EXPECT_EQ(display_class_of(720.5), DisplayClass::tall_display);
  EXPECT_EQ(parse_display_profile("800x1200@240")->height_px, 1200);
  EXPECT_FALSE(parse_display_profile("800x@240"));
  EXPECT_FALSE(parse_display_profile("wide"));
}

TEST(SpriteManifestTest, ParsesAndReportsBadLines) {
  std::vector<std::string> errors;
  SpriteSet set =
      SpriteSet::parse("# comment\nknob 24 24 12 12 1\nbad 1 2\nplay 40 40 20 20 2 # two\n",
                       ProblemReport::into(errors));
  ASSERT_NE(set.find("knob"), nullptr);
  EXPECT_EQ(set.find("play")->frames, 2);
  EXPECT_EQ(set.find("play")->frame_path(1), "sprites/play_1.svg");
  EXPECT_EQ(set.find("knob")->frame_path(0), "sprites/knob.svg");
  EXPECT_EQ(set.find("bad"), nullptr);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// The web build writes its dump's numbers without floating-point to_chars;
// they must read exactly as the native dump's, so the two can be compared.
TEST(JsonNumbers, ShortestRoundTripWritesWhatToCharsWrites) {
  std::vector<double> values = {0.1,
                                -0.1,
                                1,
                                -1,
                                1e6,
                                1e7,
                                123456789,
                                1e21,
                                1e22,
                                1e-5,
                                1e-7,
                                5e-324,
                                1.7976931348623157e308,
                                2.5,
                                100,
                                0.3,
                                1.0 / 3,
                                44100.5,
                                2401.875,
                                16.0 / 60,
                                -123.25,
                                1e15,
                                1e16,
                                1e17,
                                0.001,
                                12e-4};
  std::uint64_t bits = 0x9e3779b97f4a7c15ull;
  for (int i = 0; i < 20000; ++i) {
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v) && v != 0) values.push_back(v);
    values.push_back(static_cast<double>(bits % 100000) / 64);  // positions and coordinates
  }
  for (double v : values) {
    if (v == 0) continue;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    ASSERT_EQ(json::shortest_round_trip(v), std::string(buffer, end)) << v;
  }
}

}  // namespace
}  // namespace vq
