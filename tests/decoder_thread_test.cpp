// The mixer driven by a sound device's thread (Drive::kDeviceThread): a
// decoder thread reads, decodes and seeks, render() only mixes what it has
// decoded. The contract is the one the other drives keep: positions read
// back as set, the next sample mixed is the one at the position, loops are
// gapless; a voice whose samples are late plays silence for that block
// without moving, and the log says so once per sound.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "audio/mixer.h"
#include "tests/delaying_source.h"
#include "tests/ogg_fixture.h"

namespace vq {
namespace {

using audio::Drive;
using audio::kOutputRate;
using audio::Mixer;
using audio::SoundBank;
constexpr int kBlock = 1024;  // frames a device asks for at once

// Reads that can be held up, and the threads that made them.
class WatchedSource : public ByteSource {
 public:
  struct Watch {
    std::atomic<bool> closed{false};
    std::mutex mu;
    std::set<std::thread::id> readers;
  };
  WatchedSource(std::shared_ptr<const std::string> bytes, Watch& watch)
      : mem_(std::move(bytes)), watch_(watch) {}
  std::uint64_t size() const override { return mem_.size(); }
  std::int64_t read_at(std::uint64_t offset, void* out, std::size_t n) override {
    {
      std::lock_guard lock(watch_.mu);
      watch_.readers.insert(std::this_thread::get_id());
    }
    while (watch_.closed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return mem_.read_at(offset, out, n);
  }

 private:
  MemorySource mem_;
  Watch& watch_;
};

struct Fixture {
  explicit Fixture(const std::string& bytes, std::shared_ptr<test::ReadDelay> delay = nullptr)
      : bytes(std::make_shared<const std::string>(bytes)), ref(test::decode_ogg(bytes)) {
    SoundBank bank([this](std::string_view line) {
      std::lock_guard lock(log_mu);
      logs.emplace_back(line);
    });
    bank.add(
        "song",
        [this, delay] {
          std::unique_ptr<ByteSource> source = std::make_unique<WatchedSource>(this->bytes, watch);
          if (delay) source = std::make_unique<test::DelayingSource>(std::move(source), delay);
          return OpenedAsset{std::move(source), {}};
        },
        "sounds/song.ogg");
    mixer = std::make_unique<Mixer>(std::move(bank), Drive::kDeviceThread);
  }
  // A block as the device thread gets it.
  std::vector<float> render() {
    std::vector<float> out(2 * kBlock);
    std::thread device([&] {
      device_id = std::this_thread::get_id();
      mixer->render(out.data(), kBlock);
    });
    device.join();
    return out;
  }
  // The next block that is not silence (the decoder thread catching up),
  // and how many silent ones came first; -1 after 10 s of silence.
  std::vector<float> next_sounding(int& silent) {
    for (silent = 0; silent < 10000; ++silent) {
      std::vector<float> out = render();
      if (std::any_of(out.begin(), out.end(), [](float x) { return x != 0.0f; })) return out;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    silent = -1;
    return {};
  }
  int first_mismatch(const std::vector<float>& out, std::int64_t from) const {
    const std::vector<float>& r = ref.channels[0];
    for (int i = 0; i < kBlock; ++i) {
      if (out[2 * i] != r[(from + i) % r.size()]) return i;
    }
    return -1;
  }
  std::vector<std::string> logged() {
    std::lock_guard lock(log_mu);
    return logs;
  }

  std::shared_ptr<const std::string> bytes;
  test::Decoded ref;
  WatchedSource::Watch watch;
  std::mutex log_mu;
  std::vector<std::string> logs;
  std::unique_ptr<Mixer> mixer;
  std::thread::id device_id;
};

std::string song(double seconds) {
  return test::encode_ogg(test::noise(static_cast<std::size_t>(seconds * kOutputRate), 5, 0.3f), 1,
                          kOutputRate);
}

// Reads delayed 5-50 ms: not one of them on the device's thread, and what it
// mixes is the song, sample for sample, once the decoder has caught up.
TEST(DecoderThread, TheDeviceThreadNeverReadsAndMixesTheSongExactly) {
  Fixture f(song(4.0), std::make_shared<test::ReadDelay>());
  const AudioRef r = AudioRef::playback(0, f.mixer->start(0, 0, false));
  std::int64_t at = 0;
  for (int block = 0; block < 8; ++block) {
    int silent = 0;
    const std::vector<float> out = f.next_sounding(silent);
    ASSERT_GE(silent, 0);
    EXPECT_EQ(f.first_mismatch(out, at), -1) << "block " << block;
    at += kBlock;
    EXPECT_DOUBLE_EQ(f.mixer->position(r), static_cast<double>(at) / kOutputRate);
  }
  // A seek reads back as set at once, and the first frame after its fade-in
  // is the one at that place.
  f.mixer->set_position(r, 2.5);
  EXPECT_DOUBLE_EQ(f.mixer->position(r), 2.5);
  // The block after the seek fades the old place out; the new one sounds
  // once its samples are decoded, and until then the position stays.
  for (int block = 0; block < 10000 && f.mixer->position(r) == 2.5; ++block) {
    f.render();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int silent = 0;
  const std::int64_t seek_to = std::llround(2.5 * kOutputRate);
  EXPECT_DOUBLE_EQ(f.mixer->position(r), static_cast<double>(seek_to + kBlock) / kOutputRate);
  const std::vector<float> after = f.next_sounding(silent);
  EXPECT_EQ(silent, 0) << "the decoder keeps ahead once it has caught up";
  EXPECT_EQ(f.first_mismatch(after, seek_to + kBlock), -1);

  f.mixer->stop(r);
  f.render();
  f.mixer->frame_elapsed(0.1);
  std::lock_guard lock(f.watch.mu);
  EXPECT_FALSE(f.watch.readers.count(f.device_id)) << "a read on the device's thread";
#ifndef VALQUEN_WHOLE_FILE_DECODER  // which reads the whole file as it opens
  EXPECT_GE(f.watch.readers.size(), 2u) << "the frame loop opens, the decoder thread reads";
#endif
}

#ifndef VALQUEN_WHOLE_FILE_DECODER  // which reads the whole file as it opens, never after
// A voice whose samples stop coming plays silence, at the same position,
// named once however long and however often it waits; then it goes on from
// the very frame it stopped at.
TEST(DecoderThread, LateSamplesPlaySilenceInPlaceNamedOncePerSound) {
  Fixture f(song(3.0));
  const AudioRef r = AudioRef::playback(0, f.mixer->start(0, 0, false));
  for (int wait = 0; wait < 2; ++wait) {
    f.watch.closed = true;  // storage stops answering
    std::int64_t at = std::llround(f.mixer->position(r) * kOutputRate);
    int silent = 0;
    for (int block = 0; block < 100 && silent < 3; ++block) {
      const std::vector<float> out = f.render();
      if (std::all_of(out.begin(), out.end(), [](float x) { return x == 0.0f; })) {
        ++silent;
        EXPECT_DOUBLE_EQ(f.mixer->position(r), static_cast<double>(at) / kOutputRate);
      } else {
        EXPECT_EQ(f.first_mismatch(out, at), -1) << "what was decoded ahead plays on";
        at += kBlock;
      }
    }
    ASSERT_EQ(silent, 3) << "the feed ran dry";
    f.mixer->frame_elapsed(0.1);
    f.watch.closed = false;
    const std::vector<float> out = f.next_sounding(silent);
    ASSERT_GE(silent, 0);
    EXPECT_EQ(f.first_mismatch(out, at), -1) << "on from the frame it stopped at";
  }
  f.mixer->frame_elapsed(0.1);
  EXPECT_GE(f.mixer->late_blocks(), 4);
  const auto logs = f.logged();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0],
            "audio: sounds/song.ogg: read too slowly from storage; silence played while it waited");
  EXPECT_TRUE(f.mixer->is_playing(r));
}

#endif

// A pause and a resume in the same frame never reach the device: the song
// goes on sample for sample. A pause the device has faded out resumes at
// the frame it stopped at.
TEST(DecoderThread, PauseAndResumeKeepTheSamplesComing) {
  Fixture f(song(3.0));
  const AudioRef r = AudioRef::playback(0, f.mixer->start(0, 0, false));
  std::int64_t at = 0;
  int silent = 0;
  for (int block = 0; block < 40; ++block) {
    if (block % 4 == 1) {
      f.mixer->pause(r);
      f.mixer->resume(r);
    }
    const std::vector<float> out = f.next_sounding(silent);
    ASSERT_GE(silent, 0) << "block " << block;
    ASSERT_EQ(f.first_mismatch(out, at), -1) << "block " << block;
    at += kBlock;
  }
  f.mixer->pause(r);
  f.render();
  f.mixer->frame_elapsed(0.1);
  f.mixer->resume(r);
  for (int block = 0; block < 10000 && f.mixer->position(r) * kOutputRate == at; ++block) {
    f.render();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_DOUBLE_EQ(f.mixer->position(r), static_cast<double>(at + kBlock) / kOutputRate);
  const std::vector<float> out = f.next_sounding(silent);
  EXPECT_EQ(f.first_mismatch(out, at + kBlock), -1) << "on from where it paused";
}

// What is decoded ahead lasts a while: the decoder thread sleeps through it,
// without a timer, until the device has taken a voice's samples down to its
// refill mark; then it fills them up again.
TEST(DecoderThread, SleepsUntilTheDeviceDrawsTheSamplesDown) {
  Fixture f(song(3.0));
  f.mixer->start(0, 0, false);
  // Filled ahead once the start's own wake has come and the wakes stop (on a
  // busy machine the thread may not have run at all in the first 100 ms).
  std::int64_t wakes = -1;
  for (int tries = 0; tries < 100 && (wakes < 1 || wakes != f.mixer->decoder_wakes()); ++tries) {
    wakes = f.mixer->decoder_wakes();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(f.mixer->decoder_wakes(), wakes) << "woken with nothing to do";
  // The device takes samples: the thread wakes, and keeps the song coming
  // exactly, refill after refill, to its end.
  std::int64_t at = 0;
  while (at + kBlock <= static_cast<std::int64_t>(f.ref.frames())) {
    int silent = 0;
    const std::vector<float> out = f.next_sounding(silent);
    ASSERT_GE(silent, 0) << "at " << at;
    ASSERT_EQ(f.first_mismatch(out, at), -1) << "at " << at;
    at += kBlock;
  }
  EXPECT_GT(f.mixer->decoder_wakes(), wakes);
}

// A loop too long to keep in memory wraps on the decoder thread: no gap.
TEST(DecoderThread, ALongLoopWrapsGaplessly) {
  Fixture f(song(0.4));
  const std::int64_t length = static_cast<std::int64_t>(f.ref.frames());
  ASSERT_GT(length, audio::kShortLoopFrames);
  f.mixer->start(0, 0, true);
  std::int64_t at = 0;
  for (int block = 0; block < 3 * length / kBlock; ++block) {
    int silent = 0;
    const std::vector<float> out = f.next_sounding(silent);
    ASSERT_GE(silent, 0);
    ASSERT_EQ(f.first_mismatch(out, at), -1) << "block " << block;
    at += kBlock;
  }
}

}  // namespace
}  // namespace vq
