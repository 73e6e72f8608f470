// The track catalogue, the starters and the player control, on short
// generated sounds: a 3.5 s sound_1 (and a few others) in a temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app_fixture.h"
#include "playback/player_control.h"
#include "tests/ogg_fixture.h"

namespace vq::testing {
namespace {

namespace fs = std::filesystem;

// A folder with the given sounds, made once per length set.
std::string sounds_dir(const std::vector<std::pair<std::string, double>>& sounds) {
  std::string name = "valquen_sounds";
  for (const auto& [sound, seconds] : sounds) name += "_" + sound + "-" + std::to_string(seconds);
  const fs::path dir = fs::path(::testing::TempDir()) / name;
  if (fs::exists(dir / "done")) return dir.string();
  fs::create_directories(dir);
  for (const auto& [sound, seconds] : sounds) {
    std::ofstream(dir / (sound + ".ogg"), std::ios::binary)
        << test::encode_ogg(test::tone(seconds, 22050, 1), 1, 22050);
  }
  std::ofstream(dir / "done") << "";
  return dir.string();
}

HeadlessOptions short_sounds(const char* profile = "tall") {
  HeadlessOptions options = display_options(profile);
  options.sounds_dir = sounds_dir({{"sound_1", 3.5},
                                   {"sound_2", 65.9},
                                   {"sound_40", 2.5},
                                   {"sounde1", 2.5},
                                   {"sounde30", 2.5}});
  return options;
}

// Tall display: bar from x 149 to 329 at y 496; play toggle at (435, 530),
// loop toggle at (45, 531), both 40 x 40 centred.
constexpr double kBarLeft = 149, kBarY = 496;
constexpr double kPlayX = 435, kPlayY = 530, kLoopX = 45, kLoopY = 531;

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() : h_(short_sounds(), "dev_player") {}

  PlayerFields& player() { return h_.newest("oPlayer_Minimalist1")->as<PlayerFields>(); }
  std::vector<PlaybackInfo> playbacks() { return h_.app().audio().playbacks(); }
  SoundId sound_1() { return h_.app().audio().find_sound("sound_1"); }
  double start_position() { return h_.app().audio().position(AudioRef::whole(sound_1())); }
  // The usual first frame: the pointer somewhere neutral, nothing pressed.
  void first_frame() {
    h_.app().input().move(240, 200);
    h_.frames(1);
  }
  void move(double x, double y) {
    h_.app().input().move(x, y);
    h_.frames(1);
  }
  void release(double x, double y) {
    h_.app().input().release(x, y);
    h_.frames(1);
  }

  AppHarness h_;
};

TEST_F(PlayerTest, TableEndsAndTheStarterShareTheTrackSound) {
  const PlayerFields& f = player();
  AudioService& audio = h_.app().audio();
  EXPECT_EQ(f.sound[0], audio.find_sound("sound_1"));
  EXPECT_EQ(f.sound[39], audio.find_sound("sound_40"));
  EXPECT_EQ(f.sound[40], audio.find_sound("sounde1"));
  EXPECT_EQ(f.sound[69], audio.find_sound("sounde30"));
  EXPECT_EQ(f.current, 0);
  first_frame();
  ASSERT_EQ(playbacks().size(), 1u);
  EXPECT_EQ(playbacks()[0].sound, f.sound[0]);  // the control's own playback of the starter's sound
}

TEST_F(PlayerTest, FirstFrameReplacesTheStartersPlayback) {
  first_frame();
  const auto live = playbacks();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].priority, 0);
  EXPECT_TRUE(live[0].loop);
  EXPECT_EQ(player().snd.handle, live[0].handle);
  EXPECT_EQ(player().a0, 0);
  EXPECT_EQ(player().btn, 240);  // drawn at the pointer's x that frame
}

TEST(PlayerFirstFrameTest, ThreeThingsPreventTheRestart) {
  struct Case {
    const char* name;
    double x, y;
    bool press, release;
  } cases[] = {{"release", 240, 200, false, true},
               {"pointer at x 0", 0, 200, false, false},
               {"press in the bar", 239, kBarY, true, false}};
  for (const Case& c : cases) {
    AppHarness h(short_sounds(), "dev_player");
    if (c.press) h.app().input().press(c.x, c.y);
    if (c.release) h.app().input().release(c.x, c.y);
    h.app().input().move(c.x, c.y);
    h.frames(1);
    const auto live = h.app().audio().playbacks();
    ASSERT_EQ(live.size(), 1u) << c.name;
    EXPECT_EQ(live[0].priority, 10) << c.name;  // the starter's, still the only one
    EXPECT_FALSE(live[0].loop) << c.name;
    const auto& f = h.newest("oPlayer_Minimalist1")->as<PlayerFields>();
    EXPECT_TRUE(f.snd.is_whole_sound()) << c.name;
  }
}

TEST(PlayerStarterTest, AStarterPlaysOnceHoweverLongItStays) {
  AppHarness h(short_sounds(), "room4");
  h.scene().create(h.scene().find_kind("o_1"), 0, 0);
  h.frames(60);
  auto live = h.app().audio().playbacks();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].priority, 10);
  EXPECT_FALSE(live[0].loop);
  h.frames(600);  // well past its 3.5 s end
  EXPECT_TRUE(h.app().audio().playbacks().empty());
}

TEST(TimeTextTest, MinutesAndSecondsPaddedNotTruncated) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00"},   {5, "00:05"},     {65.9, "01:05"},
               {600, "10:00"}, {6000, "100:00"}, {59.999, "00:59"}};
  for (const Case& c : cases) EXPECT_EQ(time_text(c.seconds), c.text) << c.seconds;
}

TEST_F(PlayerTest, DrawsExactlyItsSevenThingsInOrder) {
  first_frame();
  h_.frames(30);  // half a second in
  // The room holds the player and its starter, whose title card is drawn
  // first, behind; then the player's seven things.
  std::vector<DrawOp> ops = h_.app().drawing().ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].text, "o_1");
  ops.erase(ops.begin());
  ASSERT_EQ(ops.size(), 7u);
  const PlayerFields& f = player();
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::rect);
  EXPECT_EQ(ops[0].rgb, (Rgb{205, 205, 205}));
  EXPECT_EQ(ops[0].x1, kBarLeft);
  EXPECT_EQ(ops[0].x2, kBarLeft + 180);
  EXPECT_EQ(ops[0].y1, kBarY - 0.25);
  EXPECT_EQ(ops[0].y2, kBarY + 0.25);
  EXPECT_EQ(ops[1].rgb, (Rgb{255, 84, 0}));
  EXPECT_EQ(ops[1].x2, f.btn);
  EXPECT_EQ(ops[2].text, "00:03");  // total, grey, at x_bar + 190
  EXPECT_EQ(ops[2].rgb, (Rgb{128, 128, 128}));
  EXPECT_EQ(ops[2].x1, kBarLeft + 190);
  EXPECT_EQ(ops[2].font, "font0");
  EXPECT_EQ(ops[2].valign, VAlign::middle);
  EXPECT_EQ(ops[2].halign, HAlign::left);
  EXPECT_EQ(ops[2].alpha, 1);
  EXPECT_EQ(ops[3].text, "00:00");  // elapsed, orange, at x_bar - 50
  EXPECT_EQ(ops[3].rgb, (Rgb{255, 84, 0}));
  EXPECT_EQ(ops[3].x1, kBarLeft - 50);
  EXPECT_EQ(ops[4].text, "spr_knob");
  EXPECT_EQ(ops[4].x1, f.btn);
  EXPECT_EQ(ops[5].text, "spr_play");
  EXPECT_EQ(ops[5].frame, 1);
  EXPECT_EQ(ops[6].text, "spr_loop");
  EXPECT_EQ(ops[6].frame, 0);
  EXPECT_EQ(h_.app().drawing().state().font, "default");  // the state is put back
  EXPECT_EQ(h_.app().drawing().state().valign, VAlign::top);
}

TEST_F(PlayerTest, WithoutLoopTheTrackStopsAtItsLastWholeSecond) {
  first_frame();
  const int frames_to_three_seconds = 3 * 60;
  h_.frames(frames_to_three_seconds - 2);
  EXPECT_EQ(player().play, 1);
  h_.frames(4);
  const PlayerFields& f = player();
  EXPECT_EQ(f.play, 0);
  EXPECT_EQ(f.img_play, 0);  // the toggle shows paused in that same frame
  EXPECT_TRUE(f.snd.is_whole_sound());
  EXPECT_EQ(f.position, 0);
  EXPECT_EQ(f.btn, kBarLeft);
  EXPECT_TRUE(playbacks().empty());
  EXPECT_EQ(start_position(), 0);
  h_.frames(120);
  EXPECT_TRUE(playbacks().empty());  // and it stays stopped
}

TEST_F(PlayerTest, LoopModeStartsANewPlaybackWhenNothingPlays) {
  first_frame();
  h_.tap_at(kLoopX, kLoopY);
  EXPECT_EQ(player().loop, 1);
  EXPECT_EQ(player().img_loop, 1);
  h_.app().audio().stop_all();
  h_.frames(1);
  ASSERT_EQ(playbacks().size(), 1u);
  EXPECT_EQ(player().snd.handle, playbacks()[0].handle);
  h_.frames(400);  // past the end: loops on, never stops
  EXPECT_EQ(player().play, 1);
  EXPECT_EQ(playbacks().size(), 1u);
}

TEST_F(PlayerTest, PauseThenPlayResumesTheSameHandle) {
  first_frame();
  h_.frames(20);
  const PlaybackHandle handle = player().snd.handle;
  h_.tap_at(kPlayX, kPlayY);
  EXPECT_EQ(player().play, 0);
  ASSERT_EQ(playbacks().size(), 1u);
  EXPECT_TRUE(playbacks()[0].paused);
  const double paused_at = playbacks()[0].position;
  h_.frames(30);
  EXPECT_EQ(playbacks()[0].position, paused_at);
  h_.tap_at(kPlayX, kPlayY);
  ASSERT_EQ(playbacks().size(), 1u);
  EXPECT_EQ(playbacks()[0].handle, handle);
  EXPECT_FALSE(playbacks()[0].paused);
}

TEST_F(PlayerTest, PlayAreaReachesA150UnitsRightOfItsSprite) {
  first_frame();
  const double half = h_.scene().sprite("spr_play")->xorigin;
  h_.tap_at(kPlayX + half + 150, kPlayY);
  EXPECT_EQ(player().play, 0);
  h_.tap_at(kPlayX + half + 151, kPlayY);
  EXPECT_EQ(player().play, 0);
  h_.tap_at(kPlayX - half, kPlayY - half);
  EXPECT_EQ(player().play, 1);
}

TEST_F(PlayerTest, APressOnTheBarSeeks) {
  first_frame();
  h_.press_at(kBarLeft + 90, kBarY);  // half way
  EXPECT_NEAR(playbacks()[0].position, 3.5 / 2, 0.05);
  EXPECT_EQ(player().a0, 1);
  release(kBarLeft + 90, kBarY);
  EXPECT_EQ(player().a0, 0);
}

// The frame of a press on the bar draws the elapsed time as the frame read it
// before the seek; the next frame draws where the seek went.
TEST_F(PlayerTest, APressOnTheBarDrawsTheNewTimeFromTheNextFrame) {
  const auto elapsed_drawn = [this] {
    for (const DrawOp& op : h_.app().drawing().ops()) {
      if (op.kind == DrawOp::Kind::text && op.x1 == kBarLeft - 50) return op.text;
    }
    return std::string("(none)");
  };
  first_frame();
  h_.press_at(kBarLeft + 90, kBarY);  // half of 3.5 s
  EXPECT_EQ(elapsed_drawn(), "00:00");
  EXPECT_LT(player().position, 0.1);
  move(kBarLeft + 90, kBarY);
  EXPECT_EQ(elapsed_drawn(), "00:01");
}

TEST_F(PlayerTest, APressAtTheLeftEndRestartsEvenWhilePaused) {
  first_frame();
  h_.frames(60);
  h_.tap_at(kPlayX, kPlayY);
  ASSERT_EQ(player().play, 0);
  const PlaybackHandle before = player().snd.handle;
  h_.press_at(kBarLeft, kBarY);
  ASSERT_EQ(playbacks().size(), 1u);
  EXPECT_NE(playbacks()[0].handle, before);
  EXPECT_NEAR(playbacks()[0].position, 1.0 / 60, 1e-3);  // from the top, one frame on
  h_.frames(1);
  EXPECT_TRUE(playbacks()[0].paused);  // the next frame's supervision pauses it
}

TEST_F(PlayerTest, ADragSeeksToWhereTheKnobStoodTheFrameBefore) {
  first_frame();
  h_.press_at(kBarLeft + 36, kBarY);  // knob at 1/5
  // Positions are read after the frame, so one frame's playing is added.
  constexpr double kFrame = 1.0 / 60;
  move(kBarLeft + 72, kBarY);  // seeks to 1/5 of the length, knob now at 2/5
  EXPECT_NEAR(playbacks()[0].position, 3.5 / 5 + kFrame, 1e-3);
  EXPECT_EQ(player().btn, kBarLeft + 72);
  move(kBarLeft + 108, kBarY);  // seeks to 2/5
  EXPECT_NEAR(playbacks()[0].position, 3.5 * 2 / 5 + kFrame, 1e-3);
  // No horizontal movement: nothing is sought, the playback just runs on.
  move(kBarLeft + 108, kBarY + 30);
  EXPECT_NEAR(playbacks()[0].position, 3.5 * 2 / 5 + 2 * kFrame, 1e-3);
}

TEST_F(PlayerTest, PressAndReleaseInOneFrameLeaveDraggingOn) {
  first_frame();
  h_.app().input().press(kBarLeft + 90, kBarY);
  h_.app().input().release(kBarLeft + 90, kBarY);
  h_.frames(1);
  EXPECT_EQ(player().a0, 1);
  move(kBarLeft + 120, kBarY);
  EXPECT_EQ(player().a0, 1);
  release(kBarLeft + 120, kBarY);
  EXPECT_EQ(player().a0, 0);
}

TEST_F(PlayerTest, APressAfterTheEndSetsTheStartPositionThatPlayUses) {
  first_frame();
  h_.frames(200);
  ASSERT_EQ(player().play, 0);
  h_.tap_at(kBarLeft + 90, kBarY);
  EXPECT_NEAR(start_position(), 1.75, 1e-3);
  EXPECT_TRUE(playbacks().empty());
  h_.tap_at(kPlayX, kPlayY);
  ASSERT_EQ(playbacks().size(), 1u);
  EXPECT_NEAR(playbacks()[0].position, 1.75 + 2.0 / 60, 1e-3);  // started in the press frame
}

// Dragging the knob past the right end ends the track as the end rule does:
// paused, the whole sound the reference, start position 0, and the knob back
// at the left once released.
TEST_F(PlayerTest, ADragToTheRightEndEndsTheTrack) {
  first_frame();
  h_.press_at(kBarLeft + 90, kBarY);
  for (double x : {300.0, 340.0, 345.0, 350.0, 352.0}) move(x, kBarY);
  h_.frames(5);
  const PlayerFields& f = player();
  EXPECT_EQ(f.play, 0);
  EXPECT_TRUE(f.snd.is_whole_sound());
  EXPECT_TRUE(playbacks().empty());
  EXPECT_EQ(start_position(), 0);
  release(352, kBarY);
  EXPECT_EQ(player().btn, kBarLeft);
  h_.frames(60);
  EXPECT_TRUE(playbacks().empty());
  EXPECT_EQ(player().position, 0);
}

// A song damaged part way, played in loop mode: once the damage is found it
// is a bad asset of length 0, named once, and the player stops rather than
// opening a new playback every frame.
TEST(PlayerDamagedSongTest, ALoopOverDamageEndsInsteadOfRestartingEveryFrame) {
  const fs::path dir = fs::path(::testing::TempDir()) / "valquen_damaged_song";
  fs::create_directories(dir);
  std::string bytes = test::encode_ogg(test::tone(3.5, 22050, 1), 1, 22050);
  ASSERT_GT(bytes.size(), 4400u);
  for (std::size_t i = 4000; i < 4400; ++i) bytes[i] ^= 0x5a;
  std::ofstream(dir / "sound_1.ogg", std::ios::binary) << bytes;
  HeadlessOptions options = display_options("tall");
  options.sounds_dir = dir.string();
  AppHarness h(options, "dev_player");
  h.app().input().move(240, 200);
  h.frames(1);
  h.tap_at(kLoopX, kLoopY);
  ASSERT_EQ(h.newest("oPlayer_Minimalist1")->as<PlayerFields>().loop, 1);
  h.frames(300);
  const SoundId sound = h.app().audio().find_sound("sound_1");
  EXPECT_EQ(h.app().audio().length(sound), 0.0);
  EXPECT_TRUE(h.app().audio().playbacks().empty());
  const PlayerFields& f = h.newest("oPlayer_Minimalist1")->as<PlayerFields>();
  EXPECT_EQ(f.play, 0);
  int lines = 0;
  for (const std::string& line : h.app().os().log_lines())
    lines += line.find("sound_1.ogg") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(PlayerZeroLengthTest, ATrackOfNoLengthKeepsTheKnobAtTheStart) {
  HeadlessOptions options = display_options("tall");
  options.sounds_dir = sounds_dir({{"sound_2", 2.5}});  // sound_1 missing: length 0
  AppHarness h(options, "dev_player");
  h.app().input().move(240, 200);
  h.frames(5);
  const auto& f = h.newest("oPlayer_Minimalist1")->as<PlayerFields>();
  EXPECT_EQ(f.length, 0);
  EXPECT_EQ(f.btn, kBarLeft);
  EXPECT_FALSE(std::isnan(f.btn));
  std::vector<std::string> texts;
  for (const DrawOp& op : h.app().drawing().ops()) {
    if (op.kind == DrawOp::Kind::text) texts.push_back(op.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"00:00", "00:00"}));
}

}  // namespace
}  // namespace vq::testing
