// The web page's playbacks of songs still on their way (platform/web), over
// the real mixer: while a song downloads its playback keeps the audio
// service's contract, silent and holding its position; the mixer takes it
// over where it waited, under the same handle; a song that fails ends its
// playbacks and is asked for again only later.
#include "platform/web/song_playbacks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "platform/web/song_downloads.h"
#include "tests/ogg_fixture.h"

namespace vq {
namespace {

constexpr int kRate = 44100;

// Songs served from the downloads, as the page's asset reader serves them.
class DownloadedAssets : public AssetReader {
 public:
  explicit DownloadedAssets(const SongDownloads& songs) : songs_(songs) {}
  std::optional<std::string> read(std::string_view path) const override {
    const auto bytes = songs_.bytes(path);
    return bytes ? std::optional<std::string>(*bytes) : std::nullopt;
  }
  OpenedAsset open(std::string_view path) const override {
    auto bytes = songs_.bytes(path);
    if (!bytes) return {nullptr, "missing"};
    return {std::make_unique<MemorySource>(std::move(bytes)), {}};
  }

 private:
  const SongDownloads& songs_;
};

class SongPlaybacksTest : public ::testing::Test {
 protected:
  SongPlaybacksTest() {
    for (const char* name : {"one", "two"}) {
      files_.push_back(test::encode_ogg(test::tone(3.0, kRate, 1), 1, kRate));
      names_.emplace_back(name);
    }
    audio::SoundBank bank;
    std::vector<SongPlaybacks::SongInfo> infos;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      const std::string path = "sounds/" + names_[i] + ".ogg";
      const auto decoded = test::decode_ogg(files_[i]);
      const audio::StreamInfo info{kRate, 1, static_cast<std::int64_t>(decoded.frames())};
      bank.add_described(
          names_[i], info, [this, path] { return assets_.open(path); }, path);
      infos.push_back({info, path});
    }
    auto mixer = std::make_unique<audio::Mixer>(std::move(bank), audio::Drive::kFrameClock);
    mixer_ = mixer.get();
    songs_ = std::make_unique<SongPlaybacks>(std::move(mixer), infos, downloads_,
                                             [this](SoundId s) { unavailable_.push_back(s); });
  }

  // The page's answer to the newest download of `sound`.
  void arrive(SoundId sound, bool ok = true) {
    const std::string path = "sounds/" + names_[sound] + ".ogg";
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
      if (it->second != path) continue;
      downloads_.arrived(it->first, ok ? std::optional<std::string>(files_[sound]) : std::nullopt);
      songs_->settle();
      return;
    }
    FAIL() << "no download of " << path;
  }
  static double frames(double seconds) { return std::llround(seconds * kRate) / double(kRate); }

  std::vector<std::string> files_, names_;
  std::vector<std::pair<int, std::string>> started_;
  double now_ = 0;
  SongDownloads downloads_{
      [this](int id, std::string_view path) { started_.emplace_back(id, std::string(path)); },
      [this] { return now_; }};
  DownloadedAssets assets_{downloads_};
  audio::Mixer* mixer_ = nullptr;
  std::unique_ptr<SongPlaybacks> songs_;
  std::vector<SoundId> unavailable_;
};

TEST_F(SongPlaybacksTest, AWaitingPlaybackKeepsTheContractAndIsTakenOverWhereItWaited) {
  const PlaybackHandle h = songs_->start(0, 0, true);
  const AudioRef ref = AudioRef::playback(0, h);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_TRUE(songs_->waiting());
  EXPECT_TRUE(songs_->is_playing(ref));
  EXPECT_TRUE(songs_->is_playing(AudioRef::whole(0)));
  EXPECT_FALSE(songs_->is_paused(ref));
  songs_->frame_elapsed(0.5);
  EXPECT_EQ(songs_->position(ref), 0.0);  // silent, holding its position
  songs_->pause(ref);
  EXPECT_TRUE(songs_->is_paused(ref));
  EXPECT_TRUE(songs_->is_paused(AudioRef::whole(0)));
  songs_->set_position(ref, 1.23456);
  EXPECT_DOUBLE_EQ(songs_->position(ref), frames(1.23456));
  songs_->resume(ref);
  EXPECT_FALSE(songs_->is_paused(ref));
  ASSERT_EQ(songs_->playbacks().size(), 1u);
  EXPECT_EQ(songs_->playbacks()[0].handle, h);

  arrive(0);
  EXPECT_FALSE(songs_->waiting());
  EXPECT_DOUBLE_EQ(songs_->position(ref), frames(1.23456));
  EXPECT_EQ(songs_->position(AudioRef::whole(0)), 0.0);  // the start position, put back
  songs_->frame_elapsed(0.25);
  EXPECT_NEAR(songs_->position(ref), frames(1.23456) + 0.25, 1.0 / kRate);
  const auto live = songs_->playbacks();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].handle, h);
  EXPECT_TRUE(live[0].loop);
  songs_->stop(ref);
  EXPECT_FALSE(songs_->is_playing(ref));
  EXPECT_TRUE(songs_->playbacks().empty());
}

TEST_F(SongPlaybacksTest, APausedWaitingPlaybackArrivesPaused) {
  const PlaybackHandle h = songs_->start(0, 0, true);
  songs_->pause(AudioRef::whole(0));
  arrive(0);
  EXPECT_TRUE(songs_->is_paused(AudioRef::playback(0, h)));
  songs_->frame_elapsed(0.25);
  EXPECT_EQ(songs_->position(AudioRef::playback(0, h)), 0.0);
}

TEST_F(SongPlaybacksTest, HandlesFollowTheStartsAsTheMixersWould) {
  songs_->start(1, 0, true);  // waits
  arrive(1);
  const PlaybackHandle two = songs_->start(1, 0, true);    // here: the mixer's at once
  const PlaybackHandle waits = songs_->start(0, 0, true);  // on its way
  const PlaybackHandle three = songs_->start(1, 0, false);
  EXPECT_EQ(two, 2u);
  EXPECT_EQ(waits, 3u);
  EXPECT_EQ(three, 4u);
  arrive(0);
  std::vector<PlaybackHandle> order;
  for (const PlaybackInfo& p : songs_->playbacks()) order.push_back(p.handle);
  EXPECT_EQ(order, (std::vector<PlaybackHandle>{1, 2, 3, 4}));
}

TEST_F(SongPlaybacksTest, WaitingPlaybacksStartWhereTheSoundsStartPositionSays) {
  songs_->set_position(AudioRef::whole(0), 2.0);
  const PlaybackHandle h = songs_->start(0, 0, false);
  EXPECT_DOUBLE_EQ(songs_->position(AudioRef::playback(0, h)), 2.0);
  // A seek to the end ends a playback that does not loop; one that loops
  // reads the end.
  songs_->set_position(AudioRef::playback(0, h), 10.0);
  EXPECT_FALSE(songs_->is_playing(AudioRef::playback(0, h)));
  const PlaybackHandle loop = songs_->start(0, 0, true);
  songs_->set_position(AudioRef::playback(0, loop), 10.0);
  EXPECT_TRUE(songs_->is_playing(AudioRef::playback(0, loop)));
  songs_->stop(AudioRef::whole(0));
  EXPECT_FALSE(songs_->waiting());
}

TEST_F(SongPlaybacksTest, AFailedSongEndsItsPlaybacksIsNamedOnceAndIsAskedForAgainLater) {
  const PlaybackHandle a = songs_->start(0, 10, false);
  const PlaybackHandle b = songs_->start(0, 0, true);
  ASSERT_EQ(started_.size(), 1u);  // one download for both
  now_ = 5;
  arrive(0, false);
  EXPECT_EQ(unavailable_, std::vector<SoundId>{0});
  EXPECT_FALSE(songs_->is_playing(AudioRef::playback(0, a)));
  EXPECT_FALSE(songs_->is_playing(AudioRef::playback(0, b)));
  EXPECT_TRUE(songs_->playbacks().empty());

  // At once again (a looping player asks every frame): no download, said again.
  const PlaybackHandle c = songs_->start(0, 0, true);
  EXPECT_FALSE(songs_->is_playing(AudioRef::playback(0, c)));
  EXPECT_EQ(started_.size(), 1u);
  EXPECT_EQ(unavailable_.size(), 2u);
  // Later, it is asked for again; the network back, at once.
  now_ = 5 + kSongRetrySeconds;
  songs_->start(0, 0, true);
  EXPECT_EQ(started_.size(), 2u);
  arrive(0, false);
  downloads_.network_back();
  const PlaybackHandle e = songs_->start(0, 0, true);
  EXPECT_EQ(started_.size(), 3u);
  arrive(0);
  EXPECT_TRUE(songs_->is_playing(AudioRef::playback(0, e)));
}

TEST_F(SongPlaybacksTest, OnlyTheNewestSongsStayInMemory) {
  SongDownloads downloads([](int, std::string_view) {}, [] { return 0.0; });
  for (int i = 0; i < static_cast<int>(kSongsKept) + 2; ++i) {
    const std::string path = "sounds/s" + std::to_string(i) + ".ogg";
    downloads.request(path);
    downloads.arrived(i + 1, std::string("bytes"));
  }
  for (int i = 0; i < static_cast<int>(kSongsKept) + 2; ++i) {
    const bool kept = i >= 2;
    EXPECT_EQ(downloads.bytes("sounds/s" + std::to_string(i) + ".ogg") != nullptr, kept) << i;
  }
}

}  // namespace
}  // namespace vq
