// Bad sound assets at start-up: a sounds folder with the real songs but one
// missing, one cut off half way and one of random bytes. The app must start,
// name each bad file once in its log, treat those tracks as silent, and play
// every other track as usual.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app_fixture.h"
#include "playback/player_control.h"
#include "playback/track.h"
#include "screens/track_screen.h"
#include "tests/scratch_dir.h"

namespace vq::testing {
namespace {

namespace fs = std::filesystem;

const Track kMissing{Collection::indonesian, 5};
const Track kTruncated{Collection::english, 3};
const Track kRandom{Collection::indonesian, 17};

std::string file_of(Track track) {
  return sound_asset_name(track) + ".ogg";
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string random_bytes(std::size_t size) {
  std::mt19937 rng(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// A scratch copy of the real sounds folder, for a test to spoil some of its
// files.
class SoundsFolderCopy {
 public:
  explicit SoundsFolderCopy(const std::string& name) : scratch_(name), dir_(scratch_.path()) {
    for (const auto& entry : fs::directory_iterator(fs::path(default_assets_dir()) / "sounds")) {
      if (entry.path().extension() == ".ogg")
        fs::copy_file(entry.path(), dir_ / entry.path().filename());
    }
  }
  std::string path() const { return dir_.string(); }

 private:
  ScratchDir scratch_;

 protected:
  const fs::path dir_;
};

// The real sounds with the three bad files made among them.
class BadSoundsFolder : public SoundsFolderCopy {
 public:
  BadSoundsFolder() : SoundsFolderCopy("valquen_bad_sounds") {
    fs::remove(dir_ / file_of(kMissing));
    const std::string whole = read_file(dir_ / file_of(kTruncated));
    write_file(dir_ / file_of(kTruncated), whole.substr(0, whole.size() / 2));
    write_file(dir_ / file_of(kRandom), random_bytes(64 * 1024));
  }
};

class BadAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new BadSoundsFolder; }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static HeadlessOptions options() {
    HeadlessOptions o;
    o.sounds_dir = folder_->path();
    return o;
  }
  static inline BadSoundsFolder* folder_ = nullptr;
};

const Track kBadTracks[] = {kMissing, kTruncated, kRandom};

int log_mentions(HeadlessApp& app, const std::string& text) {
  const auto& lines = app.os().log_lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

// How many texts the last frame drew that read `text`.
long texts_drawn(HeadlessApp& app, std::string_view text) {
  const auto& ops = app.drawing().ops();
  return std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
    return op.kind == DrawOp::Kind::text && op.text == text;
  });
}

// Opens `track`'s screen and checks that its own song plays, a second in.
void expect_track_plays(AppHarness& h, Track track) {
  SCOPED_TRACE(file_of(track));
  open_track(h.scene(), h.screen_kinds(), track);
  h.frames(60);
  const auto playbacks = h.app().audio().playbacks();
  ASSERT_FALSE(playbacks.empty());
  EXPECT_EQ(h.app().audio().sound_name(playbacks.front().sound), sound_asset_name(track));
  EXPECT_GT(playbacks.front().position, 0.5);
}

TEST_F(BadAssetsTest, EachBadFileIsLoggedOnceEvenAfterItsScreensOpen) {
  AppHarness h(options(), "rm_mainind");
  for (const Track track : kBadTracks) {
    open_track(h.scene(), h.screen_kinds(), track);
    h.frames(30);
  }
  for (const Track track : kBadTracks) {
    EXPECT_EQ(log_mentions(h.app(), "/" + file_of(track)), 1) << file_of(track);
  }
  // No good file is reported.
  EXPECT_EQ(log_mentions(h.app(), ".ogg"), 3);
}

TEST_F(BadAssetsTest, BadTracksAreSilentAndShowZeroTimes) {
  AppHarness h(options(), "rm_mainind");
  for (const Track track : kBadTracks) {
    SCOPED_TRACE(file_of(track));
    const SoundId sound = h.app().audio().find_sound(sound_asset_name(track));
    ASSERT_NE(sound, kNoSound);
    EXPECT_EQ(h.app().audio().length(sound), 0);
    open_track(h.scene(), h.screen_kinds(), track);
    h.frames(90);
    EXPECT_EQ(h.count(family_kind("oPlayer_Minimalist", track)), 1);
    for (const PlaybackInfo& p : h.app().audio().playbacks()) EXPECT_EQ(p.position, 0);
    // Elapsed and total both read 00:00.
    EXPECT_EQ(texts_drawn(h.app(), "00:00"), 2);
    // Dragging the knob of a silent track does nothing harmful.
    const auto& f = h.newest(family_kind("oPlayer_Minimalist", track))->as<PlayerFields>();
    h.press_at(f.x_bar + 90, f.y_bar);
    h.app().input().move(f.x_bar + 170, f.y_bar);
    h.frames(5);
    h.app().input().release(f.x_bar + 170, f.y_bar);
    h.frames(5);
    EXPECT_EQ(texts_drawn(h.app(), "00:00"), 2);
    for (const PlaybackInfo& p : h.app().audio().playbacks()) EXPECT_EQ(p.position, 0);
  }
}

TEST_F(BadAssetsTest, EveryOtherTrackHasItsLengthAndAFewPlay) {
  AppHarness h(options(), "rm_mainind");
  for_each_track([&](Track track) {
    if (std::find(std::begin(kBadTracks), std::end(kBadTracks), track) != std::end(kBadTracks)) {
      return;
    }
    EXPECT_GT(h.app().audio().length(h.app().audio().find_sound(sound_asset_name(track))), 30)
        << file_of(track);
  });
  // Neighbours of the bad files, and both ends of each collection.
  const Track playing[] = {{Collection::indonesian, 4},  {Collection::indonesian, 6},
                           {Collection::indonesian, 40}, {Collection::english, 1},
                           {Collection::english, 4},     {Collection::english, 30}};
  for (const Track track : playing) expect_track_plays(h, track);
}

// Files no song should be: a FIFO with no writer, a link to an endless
// device, a directory, a dangling link, and a 500 MB file whose head and
// tail are a real song's with zeros between. Start-up must not block or read
// them whole; each is named once, in words that say what it is; every screen
// still walks.
class HostileSoundsFolder : public SoundsFolderCopy {
 public:
  HostileSoundsFolder() : SoundsFolderCopy("valquen_hostile_sounds") {
    for (const auto& row : kRows) fs::remove(dir_ / file_of(row.track));
    mkfifo((dir_ / file_of(kRows[0].track)).c_str(), 0644);
    fs::create_symlink("/dev/zero", dir_ / file_of(kRows[1].track));
    fs::create_directory(dir_ / file_of(kRows[2].track));
    fs::create_symlink(dir_ / "nowhere.ogg", dir_ / file_of(kRows[3].track));
    // Sparse: the zeros take no room on disk.
    const std::string song = read_file(fs::path(default_assets_dir()) / "sounds" / file_of(kHuge));
    const std::size_t half = song.size() / 2;
    std::ofstream huge(dir_ / file_of(kHuge), std::ios::binary);
    huge.write(song.data(), static_cast<std::streamsize>(half));
    huge.seekp(static_cast<std::streamoff>(kHugeSize - (song.size() - half)));
    huge.write(song.data() + half, static_cast<std::streamsize>(song.size() - half));
  }

  struct Row {
    Track track;
    const char* words;
  };
  static constexpr Track kHuge{Collection::indonesian, 6};
  static constexpr std::uint64_t kHugeSize = 500ull << 20;
  static constexpr Row kRows[] = {{{Collection::indonesian, 1}, ": not a file"},
                                  {{Collection::indonesian, 2}, ": not a file"},
                                  {{Collection::english, 2}, ": not a file"},
                                  {{Collection::english, 5}, ": missing"},
                                  {kHuge, ": damaged part way"}};
};

TEST(HostileAssetsTest, EachIsNamedOnceAndEveryScreenStillWalks) {
  HostileSoundsFolder folder;
  HeadlessOptions options = display_options("tall");
  options.sounds_dir = folder.path();
  AppHarness h(options, "rm_mainind");
  for_each_track([&](Track track) {
    open_track(h.scene(), h.screen_kinds(), track);
    h.frames(20);
  });
  // The huge song from its list, and three presses on its bar, as a child would.
  h.scene().goto_room("rm_mainind");
  h.frames(2);
  h.tap("object7");
  h.tap("j6");
  h.frames(30);
  for (double x : {176.0, 160.0, 200.0}) {
    h.tap_at(x, 496);
    h.frames(3);
  }
  h.frames(30);
  for (const auto& row : HostileSoundsFolder::kRows) {
    SCOPED_TRACE(file_of(row.track));
    EXPECT_EQ(log_mentions(h.app(), "/" + file_of(row.track)), 1);
    EXPECT_EQ(log_mentions(h.app(), "/" + file_of(row.track) + row.words), 1);
    EXPECT_EQ(h.app().audio().length(h.app().audio().find_sound(sound_asset_name(row.track))), 0);
  }
  EXPECT_EQ(log_mentions(h.app(), ".ogg"), static_cast<int>(std::size(HostileSoundsFolder::kRows)));
  // And a good track still plays after all that.
  expect_track_plays(h, {Collection::english, 30});
}

// Start-up's problems with the catalogue and the sprite manifest reach the
// OS log once each, in their own words, and the app still starts: a folder
// of the real files with one of them spoiled.
TEST(StartupProblemsTest, EachReachesTheLogOnceInItsWords) {
  const fs::path source = default_assets_dir();
  const struct {
    const char* spoils;    // the file spoiled
    const char* appended;  // a bad last line, or nothing: the file is missing
    const char* words;     // what the log says, before the bad line's number
  } cases[] = {
      {"catalogue.txt", "seventy\tsound_x\n", "catalogue line "},
      {"sprites/sprites.txt", "knob 1 2\n", "sprite manifest line "},
      {"sprites/sprites.txt", nullptr, "sprites/sprites.txt: missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    ScratchDir scratch("valquen_startup_problems");
    fs::create_directories(scratch / "sprites");
    std::string expected = c.words;
    for (const char* file : {"catalogue.txt", "sprites/sprites.txt"}) {
      const bool spoilt = file == std::string(c.spoils);
      if (spoilt && !c.appended) continue;
      std::string text = read_file(source / file);
      if (spoilt) {
        const auto lines = std::count(text.begin(), text.end(), '\n');
        expected += std::to_string(lines + 1) + ": bad entry";
        text += c.appended;
      }
      write_file(scratch / file, text);
    }
    HeadlessOptions options;
    options.assets_dir = scratch.path().string();
    options.sounds_dir = (source / "sounds").string();
    AppHarness h(options);
    h.frames(2);
    EXPECT_EQ(h.app().os().log_lines(), std::vector<std::string>{expected});
  }
}

}  // namespace
}  // namespace vq::testing
