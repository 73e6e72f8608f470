// The mixer's contract, through vq::AudioService: playbacks by handle and by
// whole sound, positions, loops, voice limit, rates, bad assets, threads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <map>
#include <numbers>
#include <thread>

#include "audio/decoded_samples.h"
#include "audio/mixer.h"
#include "audio/sound_index.h"
#include "audio/vorbis_stream.h"
#include "tests/ogg_fixture.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

using audio::Drive;
using audio::kOutputRate;
using audio::kRampFrames;
using audio::Mixer;
using audio::SoundBank;

// The index of the first frame in [from, to) whose channel `ch` differs from
// ref[offset + frame], or -1 when they all match exactly.
int first_mismatch(const std::vector<float>& out, int ch, const std::vector<float>& ref,
                   std::size_t offset, int from, int to) {
  for (int i = from; i < to; ++i) {
    const std::size_t r = (offset + i) % ref.size();
    if (out[2 * i + ch] != ref[r]) return i;
  }
  return -1;
}

float max_step(const std::vector<float>& out, int from, int to) {
  float m = 0;
  for (int i = std::max(from, 1); i < to; ++i)
    m = std::max(m, std::abs(out[2 * i] - out[2 * i - 2]));
  return m;
}

float peak(const std::vector<float>& out, int from, int to) {
  float m = 0;
  for (int i = 2 * from; i < 2 * to; ++i) m = std::max(m, std::abs(out[i]));
  return m;
}

class AudioTest : public ::testing::Test {
 protected:
  // A mono 44.1 kHz sound of `seconds`, with its reference decode kept.
  SoundId add_tone(const std::string& name, double seconds, int rate = kOutputRate,
                   int channels = 1, double hz = 440.0) {
    const std::string bytes =
        test::encode_ogg(test::tone(seconds, rate, channels, hz), channels, rate);
    refs[name] = test::decode_ogg(bytes);
    return bank.add(name, bytes);
  }
  const std::vector<float>& ref(const std::string& name, int ch = 0) {
    return refs[name].channels[ch];
  }

  Mixer& make(Drive drive = Drive::kFrameClock) {
    mixer = std::make_unique<Mixer>(std::move(bank), drive);
    return *mixer;
  }
  std::vector<float> render(int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    mixer->render(out.data(), frames);
    return out;
  }

  std::vector<std::string> logs;
  SoundBank bank{[this](std::string_view line) { logs.emplace_back(line); }};
  std::map<std::string, test::Decoded> refs;
  std::unique_ptr<Mixer> mixer;
};

// The bank knows no sound of its own: it loads the names it is given, in
// their order, each from "sounds/NAME.ogg".
TEST(SoundBankNames, TheNamesGivenInTheirOrder) {
  struct Assets : AssetReader {
    std::optional<std::string> read(std::string_view path) const override {
      if (path == "sounds/beta.ogg") return test::encode_ogg(test::tone(0.1, 22050, 1), 1, 22050);
      return std::nullopt;
    }
  } assets;
  std::vector<std::string> logs;
  auto m = audio::make_mixer(
      assets, {"alpha", "beta", "gamma"}, [&](std::string_view l) { logs.emplace_back(l); },
      Drive::kFrameClock);
  ASSERT_EQ(m->sound_count(), 3);
  EXPECT_EQ(m->sound_name(0), "alpha");
  EXPECT_EQ(m->sound_name(2), "gamma");
  EXPECT_EQ(m->find_sound("beta"), 1);
  EXPECT_EQ(m->find_sound("delta"), kNoSound);
  EXPECT_DOUBLE_EQ(m->length(1), 2205.0 / 22050);
  ASSERT_EQ(logs.size(), 2u);  // one line per missing file
  EXPECT_NE(logs.front().find("sounds/alpha.ogg: missing"), std::string::npos);
}

TEST_F(AudioTest, LengthComesFromTheHeadersBeforeAnyPlay) {
  struct Case {
    int rate, channels;
    double seconds;
  };
  const Case cases[] = {
      {44100, 1, 0.5}, {44100, 2, 1.25}, {22050, 1, 0.3}, {8000, 2, 0.77}, {48000, 1, 0.1}};
  for (const Case& c : cases)
    add_tone("s" + std::to_string(c.rate) + "_" + std::to_string(c.channels), c.seconds, c.rate,
             c.channels);
  make();
  for (int i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    const auto frames = std::llround(c.seconds * c.rate);
    EXPECT_DOUBLE_EQ(mixer->length(i), static_cast<double>(frames) / c.rate) << "case " << i;
    EXPECT_EQ(refs[mixer->sound_name(i)].frames(), static_cast<std::size_t>(frames));
  }
  EXPECT_TRUE(logs.empty());
}

TEST_F(AudioTest, SameRatePlaybackIsTheDecodedStreamMonoSpreadToBoth) {
  add_tone("mono", 0.5);
  add_tone("stereo", 0.5, kOutputRate, 2);
  make();
  for (SoundId s : {0, 1}) {
    const std::string name = mixer->sound_name(s);
    const PlaybackHandle h = mixer->start(s, 0, false);
    const std::vector<float> out = render(20000);
    const int right = refs[name].channels.size() == 2 ? 1 : 0;
    EXPECT_EQ(first_mismatch(out, 0, ref(name, 0), 0, 0, 20000), -1) << name;
    EXPECT_EQ(first_mismatch(out, 1, ref(name, right), 0, 0, 20000), -1) << name;
    mixer->stop(AudioRef::playback(s, h));
    render(kRampFrames);
  }
}

TEST_F(AudioTest, NonLoopingPlaybackEndsAtItsLastSample) {
  const SoundId s = add_tone("a", 0.25);
  make();
  const int frames = static_cast<int>(ref("a").size());
  const PlaybackHandle h = mixer->start(s, 0, false);
  const AudioRef ref_h = AudioRef::playback(s, h);
  std::vector<float> out = render(frames - 1);
  EXPECT_TRUE(mixer->is_playing(ref_h));
  EXPECT_DOUBLE_EQ(mixer->position(ref_h), (frames - 1.0) / kOutputRate);
  out = render(1 + 500);
  EXPECT_EQ(out[0], ref("a")[frames - 1]);
  EXPECT_EQ(peak(out, 1, 501), 0.0f);
  EXPECT_FALSE(mixer->is_playing(ref_h));
  EXPECT_FALSE(mixer->is_playing(AudioRef::whole(s)));
  EXPECT_DOUBLE_EQ(mixer->position(ref_h), 0.0);
  EXPECT_TRUE(mixer->playbacks().empty());
}

TEST_F(AudioTest, LoopWrapsToZeroSampleAccuratelyWithoutGap) {
  const SoundId s = add_tone("a", 0.25);
  make();
  const int len = static_cast<int>(ref("a").size());
  const PlaybackHandle h = mixer->start(s, 0, true);
  // Render in uneven steps, checking the position after each.
  int done = 0;
  for (int step : {len - 1, 1, 1, len - 2, 1, 777, len, len + 3}) {
    const std::vector<float> out = render(step);
    ASSERT_EQ(first_mismatch(out, 0, ref("a"), done, 0, step), -1) << "after " << done;
    done += step;
    EXPECT_DOUBLE_EQ(mixer->position(AudioRef::playback(s, h)),
                     static_cast<double>(done % len) / kOutputRate)
        << "after " << done;
  }
  EXPECT_TRUE(mixer->is_playing(AudioRef::playback(s, h)));
}

TEST_F(AudioTest, SourcesOfAnyRatePlayAtTrueSpeed) {
  const int rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
  for (int rate : rates) add_tone("r" + std::to_string(rate), 1.0, rate, 1, 1000.0);
  make();
  for (SoundId s = 0; s < 7; ++s) {
    const int rate = rates[s];
    const PlaybackHandle h = mixer->start(s, 0, false);
    const AudioRef r = AudioRef::playback(s, h);
    std::vector<float> out = render(kOutputRate / 2);
    EXPECT_NEAR(mixer->position(r), 0.5, 1.0 / rate) << rate;
    // 1 kHz plus its 3.1 kHz partial (absent where the source cannot hold it):
    // count the fundamental's cycles through zero crossings of a smoothed copy.
    int crossings = 0;
    float prev = 0;
    for (int i = 2205; i < 2205 + kOutputRate / 4; ++i) {
      float acc = 0;
      for (int k = 0; k < 11; ++k) acc += out[2 * (i - k)];
      if ((acc > 0) != (prev > 0) && i > 2205) ++crossings;
      prev = acc;
    }
    EXPECT_NEAR(crossings, 500, 3) << rate;
    render(kOutputRate / 2 - 1);
    EXPECT_TRUE(mixer->is_playing(r)) << rate;
    render(1);
    EXPECT_FALSE(mixer->is_playing(r)) << rate << ": a 1 s sound lasts 1 s of output";
  }
}

// Signal-to-error ratio in dB of x[from, to) (every `stride`-th value)
// against the best-fitting sine of `hz` at `rate`.
double sine_snr(const float* x, int stride, int from, int to, double hz, int rate) {
  auto w = [&](int i) { return 2 * std::numbers::pi * hz * i / rate; };
  double ss = 0, sc = 0;
  for (int i = from; i < to; ++i) {
    ss += x[i * stride] * std::sin(w(i));
    sc += x[i * stride] * std::cos(w(i));
  }
  const double a = 2 * ss / (to - from), b = 2 * sc / (to - from);
  double residual = 0, energy = 0;
  for (int i = from; i < to; ++i) {
    const double e = x[i * stride] - (a * std::sin(w(i)) + b * std::cos(w(i)));
    residual += e * e;
    energy += x[i * stride] * x[i * stride];
  }
  return 10 * std::log10(energy / residual);
}

// The interpolator alone, on exact sines: between the samples it must
// reproduce the band-limited signal closely, at any phase.
TEST(SincTable, InterpolatesSinesBetweenSamples) {
  struct Case {
    int source_rate;
    double hz;
  };
  for (Case c : {Case{22050, 2000}, Case{22050, 8000}, Case{8000, 1000}, Case{48000, 15000}}) {
    const auto table = audio::SincTable::get(c.source_rate, kOutputRate);
    std::vector<float> x(4096);
    for (std::size_t i = 0; i < x.size(); ++i)
      x[i] = std::sin(2 * std::numbers::pi * c.hz * i / c.source_rate);
    double worst = 0;
    for (int k = 0; k < 2000; ++k) {
      const int n = 100 + k;
      const float t = static_cast<float>((k * 0.618034) - std::floor(k * 0.618034));
      float l, r;
      table->at2(&x[n - (audio::SincTable::kHalf - 1)], &x[n - (audio::SincTable::kHalf - 1)], t, l,
                 r);
      const double exact = std::sin(2 * std::numbers::pi * c.hz * (n + t) / c.source_rate);
      worst = std::max(worst, std::abs(l - exact));
    }
    EXPECT_LT(20 * std::log10(worst), -60.0) << c.source_rate << " Hz, " << c.hz << " Hz sine";
  }
}

// Through the whole mixer the resampled sine is as clean as the codec left it.
TEST_F(AudioTest, ResamplingAddsNoErrorBeyondTheCodecs) {
  const int rates[] = {22050, 48000, 16000, 11025};
  std::vector<double> source_snr;
  for (int rate : rates) {
    std::vector<float> pcm(rate);
    for (int i = 0; i < rate; ++i)
      pcm[i] = 0.5f * std::sin(2 * std::numbers::pi * 2000.0 * i / rate);
    const std::string bytes = test::encode_ogg(pcm, 1, rate, 1.0f);
    const test::Decoded d = test::decode_ogg(bytes);
    source_snr.push_back(sine_snr(d.channels[0].data(), 1, rate / 10, rate / 2, 2000, rate));
    bank.add("sine" + std::to_string(rate), bytes);
  }
  make();
  for (SoundId s = 0; s < 4; ++s) {
    mixer->start(s, 0, false);
    const std::vector<float> out = render(kOutputRate / 2);
    const double snr = sine_snr(out.data(), 2, 4410, kOutputRate / 2, 2000, kOutputRate);
    EXPECT_GT(snr, source_snr[s] - 0.5) << rates[s] << " Hz source";
    mixer->stop_all();
    render(kRampFrames);
  }
}

TEST_F(AudioTest, StartPositionIsWhereTheNextPlaybacksBegin) {
  const SoundId s = add_tone("a", 0.5);
  const SoundId other = add_tone("b", 0.5);
  make();
  const AudioRef whole = AudioRef::whole(s);
  mixer->set_position(whole, 0.1);
  EXPECT_DOUBLE_EQ(mixer->position(whole), 0.1);
  EXPECT_EQ(mixer->start_positions(), (std::vector<std::pair<SoundId, double>>{{s, 0.1}}));
  const PlaybackHandle h = mixer->start(s, 0, false);
  EXPECT_DOUBLE_EQ(mixer->position(AudioRef::playback(s, h)), 0.1);
  const std::vector<float> out = render(3000);
  // It fades in over the first few ms, then it is the stream from 0.1 s on.
  EXPECT_EQ(first_mismatch(out, 0, ref("a"), 4410, kRampFrames, 3000), -1);
  EXPECT_LT(std::abs(out[0]), 0.01f);
  EXPECT_DOUBLE_EQ(mixer->position(AudioRef::playback(s, h)), (4410 + 3000.0) / kOutputRate);
  EXPECT_DOUBLE_EQ(mixer->position(whole), 0.1) << "playing does not move the start position";
  const PlaybackHandle h2 = mixer->start(s, 0, false);
  EXPECT_DOUBLE_EQ(mixer->position(AudioRef::playback(s, h2)), 0.1);
  EXPECT_DOUBLE_EQ(mixer->position(AudioRef::whole(other)), 0.0);

  struct Clamp {
    double set, expect;
  };
  for (Clamp c : {Clamp{-1, 0}, Clamp{99, 0.5}, Clamp{0.25, 0.25}, Clamp{0, 0}}) {
    mixer->set_position(whole, c.set);
    EXPECT_DOUBLE_EQ(mixer->position(whole), c.expect) << c.set;
  }
  EXPECT_TRUE(mixer->start_positions().empty());
}

TEST_F(AudioTest, StartingAtTheEndEndsAtOnceUnlessLooping) {
  const SoundId s = add_tone("a", 0.2);
  make();
  mixer->set_position(AudioRef::whole(s), 0.2);
  EXPECT_FALSE(mixer->is_playing(AudioRef::playback(s, mixer->start(s, 0, false))));
  const PlaybackHandle loop = mixer->start(s, 0, true);
  EXPECT_TRUE(mixer->is_playing(AudioRef::playback(s, loop)));
  EXPECT_DOUBLE_EQ(mixer->position(AudioRef::playback(s, loop)), 0.0);
}

TEST_F(AudioTest, SeekIsSampleExact) {
  const SoundId s = add_tone("a", 1.0);
  make();
  struct Case {
    const char* what;
    int before;   // frames played first
    double to;    // seek target, seconds
    bool paused;  // seek while paused, then resume
  };
  const Case cases[] = {{"forward", 1000, 0.6, false},
                        {"backward", 30000, 0.05, false},
                        {"while paused", 5000, 0.3, true},
                        {"to an odd frame", 10, 12345.0 / kOutputRate, false}};
  for (const Case& c : cases) {
    const PlaybackHandle h = mixer->start(s, 0, false);
    const AudioRef r = AudioRef::playback(s, h);
    render(c.before);
    if (c.paused) {
      mixer->pause(r);
      render(1000);
    }
    mixer->set_position(r, c.to);
    EXPECT_DOUBLE_EQ(mixer->position(r), c.to) << c.what;
    if (c.paused) mixer->resume(r);
    const std::vector<float> out = render(4000);
    const auto at = static_cast<std::size_t>(std::llround(c.to * kOutputRate));
    EXPECT_EQ(first_mismatch(out, 0, ref("a"), at, kRampFrames, 4000), -1) << c.what;
    EXPECT_DOUBLE_EQ(mixer->position(r), (at + 4000.0) / kOutputRate) << c.what;
    mixer->stop(r);
    render(kRampFrames);
  }
}

TEST_F(AudioTest, SeeksAreClampedAndTheEndEndsOrWraps) {
  const SoundId s = add_tone("a", 0.5);
  make();
  const AudioRef once = AudioRef::playback(s, mixer->start(s, 0, false));
  const AudioRef loop = AudioRef::playback(s, mixer->start(s, 0, true));
  render(100);
  mixer->set_position(once, -3);
  EXPECT_DOUBLE_EQ(mixer->position(once), 0.0);
  mixer->set_position(loop, 7);
  EXPECT_TRUE(mixer->is_playing(loop));
  // A read after a seek gives the value set, the end of a loop too...
  EXPECT_DOUBLE_EQ(mixer->position(loop), 0.5);
  // ... and the next mixed frame is its first.
  const std::vector<float> out = render(100);
  EXPECT_DOUBLE_EQ(mixer->position(loop), 100.0 / kOutputRate);
  mixer->set_position(once, 0.5);
  EXPECT_FALSE(mixer->is_playing(once));
}

TEST_F(AudioTest, PausedCountsAsPlayingAndResumesWhereItStopped) {
  const SoundId s = add_tone("a", 1.0);
  make();
  const PlaybackHandle h = mixer->start(s, 0, true);
  const AudioRef r = AudioRef::playback(s, h);
  render(1000);
  mixer->pause(r);
  EXPECT_TRUE(mixer->is_playing(r));
  EXPECT_TRUE(mixer->is_paused(r));
  EXPECT_TRUE(mixer->is_paused(AudioRef::whole(s)));
  std::vector<float> out = render(5000);
  EXPECT_EQ(peak(out, kRampFrames, 5000), 0.0f) << "silent once faded out";
  EXPECT_DOUBLE_EQ(mixer->position(r), 1000.0 / kOutputRate) << "the fade does not move it";
  ASSERT_EQ(mixer->playbacks().size(), 1u);
  EXPECT_TRUE(mixer->playbacks()[0].paused);
  mixer->resume(r);
  EXPECT_FALSE(mixer->is_paused(r));
  out = render(3000);
  EXPECT_EQ(first_mismatch(out, 0, ref("a"), 1000, kRampFrames, 3000), -1);
}

TEST_F(AudioTest, WholeSoundOperationsConcernEveryPlaybackOfIt) {
  const SoundId a = add_tone("a", 1.0);
  const SoundId b = add_tone("b", 1.0);
  make();
  const AudioRef a1 = AudioRef::playback(a, mixer->start(a, 0, true));
  const AudioRef a2 = AudioRef::playback(a, mixer->start(a, 10, false));
  const AudioRef b1 = AudioRef::playback(b, mixer->start(b, 0, true));
  render(500);
  mixer->pause(AudioRef::whole(a));
  EXPECT_TRUE(mixer->is_paused(a1) && mixer->is_paused(a2));
  EXPECT_FALSE(mixer->is_paused(b1));
  EXPECT_FALSE(mixer->is_paused(AudioRef::whole(b)));
  mixer->resume(a2);
  EXPECT_TRUE(mixer->is_paused(AudioRef::whole(a))) << "a1 still is";
  mixer->resume(AudioRef::whole(a));
  EXPECT_FALSE(mixer->is_paused(AudioRef::whole(a)));
  mixer->stop(AudioRef::whole(a));
  EXPECT_FALSE(mixer->is_playing(a1) || mixer->is_playing(a2));
  EXPECT_FALSE(mixer->is_playing(AudioRef::whole(a)));
  EXPECT_TRUE(mixer->is_playing(b1));
  EXPECT_TRUE(mixer->is_playing(AudioRef::whole(b)));
}

TEST_F(AudioTest, StaleUnknownAndInvalidReferencesDoNothing) {
  const SoundId s = add_tone("a", 0.5);
  make();
  const PlaybackHandle h = mixer->start(s, 0, true);
  const AudioRef r = AudioRef::playback(s, h);
  render(2000);
  mixer->stop(r);
  const AudioRef refs_to_try[] = {r, AudioRef::playback(s, 987654), AudioRef::whole(-1),
                                  AudioRef::whole(70), AudioRef::playback(-5, h)};
  for (const AudioRef& x : refs_to_try) {
    mixer->resume(x);
    mixer->pause(x);
    mixer->set_position(x, 0.2);
    mixer->stop(x);
    EXPECT_FALSE(mixer->is_playing(x));
    EXPECT_FALSE(mixer->is_paused(x));
    EXPECT_DOUBLE_EQ(mixer->position(x), 0.0);
  }
  EXPECT_TRUE(mixer->playbacks().empty());
  EXPECT_FALSE(mixer->is_playing(AudioRef::playback(s, mixer->start(-1, 0, false))));
  EXPECT_EQ(mixer->length(-1), 0.0);
  EXPECT_EQ(mixer->sound_name(99), "");
  EXPECT_EQ(mixer->find_sound("nope"), kNoSound);
  // Handles keep counting up: an old one never names a new playback.
  PlaybackHandle last = h;
  for (int i = 0; i < 100; ++i) {
    const PlaybackHandle next = mixer->start(s, 0, false);
    EXPECT_GT(next, last);
    last = next;
    mixer->stop(AudioRef::playback(s, next));
  }
  EXPECT_FALSE(mixer->is_playing(r));
}

TEST_F(AudioTest, StopAllStopsEveryPlaybackButKeepsStartPositions) {
  const SoundId a = add_tone("a", 0.5);
  const SoundId b = add_tone("b", 0.5);
  make();
  mixer->set_position(AudioRef::whole(b), 0.125);
  mixer->start(a, 0, true);
  mixer->start(b, 10, false);
  const AudioRef paused = AudioRef::playback(a, mixer->start(a, 0, false));
  mixer->pause(paused);
  mixer->stop_all();
  EXPECT_TRUE(mixer->playbacks().empty());
  EXPECT_FALSE(mixer->is_playing(AudioRef::whole(a)) || mixer->is_playing(AudioRef::whole(b)));
  EXPECT_EQ(mixer->start_positions(), (std::vector<std::pair<SoundId, double>>{{b, 0.125}}));
  render(kRampFrames);
  EXPECT_EQ(peak(render(100), 0, 100), 0.0f);
}

TEST_F(AudioTest, PlaybacksAreListedInStartOrder) {
  const SoundId a = add_tone("a", 0.5);
  const SoundId b = add_tone("b", 0.5);
  make();
  const PlaybackHandle h1 = mixer->start(b, 10, true);
  const PlaybackHandle h2 = mixer->start(a, 0, false);
  const PlaybackHandle h3 = mixer->start(b, 0, false);
  mixer->pause(AudioRef::playback(a, h2));
  mixer->stop(AudioRef::playback(b, h3));
  render(441);
  const std::vector<PlaybackInfo> list = mixer->playbacks();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].handle, h1);
  EXPECT_EQ(list[0].sound, b);
  EXPECT_EQ(list[0].priority, 10);
  EXPECT_TRUE(list[0].loop);
  EXPECT_FALSE(list[0].paused);
  EXPECT_DOUBLE_EQ(list[0].position, 0.01);
  EXPECT_EQ(list[1].handle, h2);
  EXPECT_TRUE(list[1].paused);
  EXPECT_DOUBLE_EQ(list[1].position, 0.0);
}

TEST_F(AudioTest, VoiceLimitEvictsTheOldestOfTheLowestPriority) {
  const SoundId s = add_tone("a", 0.5);
  make();
  struct Case {
    const char* what;
    int low_count;  // playbacks of priority 0 first, then priority 10 up to the limit
    int new_priority;
    bool starts;
    int evicted;  // index into the playbacks started, -1 none
  };
  const Case cases[] = {{"equal priority replaces the oldest", 32, 0, true, 0},
                        {"higher replaces the oldest low one", 5, 10, true, 0},
                        {"among equals the oldest goes", 0, 10, true, 0},
                        {"lower than every voice is refused", 0, 0, false, -1},
                        {"low ones go before older high ones", 3, 0, true, 0}};
  for (const Case& c : cases) {
    std::vector<PlaybackHandle> started;
    // In the last case the high ones are older: 29 high, then 3 low.
    const bool high_first = std::string(c.what).starts_with("low ones");
    for (int i = 0; i < audio::kVoiceLimit; ++i) {
      const bool low = high_first ? i >= audio::kVoiceLimit - c.low_count : i < c.low_count;
      started.push_back(mixer->start(s, low ? 0 : 10, true));
    }
    const int first_low = high_first ? audio::kVoiceLimit - c.low_count : 0;
    const PlaybackHandle fresh = mixer->start(s, c.new_priority, false);
    EXPECT_EQ(mixer->is_playing(AudioRef::playback(s, fresh)), c.starts) << c.what;
    int live = 0;
    for (int i = 0; i < audio::kVoiceLimit; ++i) {
      const bool playing = mixer->is_playing(AudioRef::playback(s, started[i]));
      live += playing;
      if (c.evicted >= 0 && i == first_low + c.evicted) {
        EXPECT_FALSE(playing) << c.what;
      }
    }
    EXPECT_EQ(live, c.starts ? audio::kVoiceLimit - 1 : audio::kVoiceLimit) << c.what;
    EXPECT_EQ(mixer->playbacks().size(), static_cast<std::size_t>(audio::kVoiceLimit)) << c.what;
    mixer->stop_all();
    render(kRampFrames);
  }
}

TEST_F(AudioTest, ZeroLengthSoundsEndAtOnce) {
  const SoundId empty = bank.add("empty", test::encode_ogg({}, 1, kOutputRate));
  make();
  EXPECT_EQ(mixer->length(empty), 0.0);
  for (bool loop : {false, true}) {
    const PlaybackHandle h = mixer->start(empty, 10, loop);
    EXPECT_FALSE(mixer->is_playing(AudioRef::playback(empty, h))) << loop;
  }
  mixer->frame_elapsed(0.5);
  EXPECT_EQ(peak(render(100), 0, 100), 0.0f);
  // Nothing to play is worth a line, once.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("empty: no samples"), std::string::npos) << logs[0];
}

TEST_F(AudioTest, BadAssetsLogOnceAndPlayAsSilenceOfLengthZero) {
  const std::string good = test::encode_ogg(test::tone(0.5, kOutputRate, 1), 1, kOutputRate);
  struct Case {
    const char* file;
    std::optional<std::string> bytes;
  };
  std::string random(5000, '\0');
  for (std::size_t i = 0; i < random.size(); ++i)
    random[i] = static_cast<char>((i * 2654435761u) >> 13);
  const Case cases[] = {{"sounds/missing.ogg", std::nullopt},
                        {"sounds/cut_early.ogg", good.substr(0, 200)},
                        {"sounds/cut_late.ogg", good.substr(0, good.size() * 3 / 4)},
                        {"sounds/cut_nearly_at_end.ogg", good.substr(0, good.size() - 10)},
                        {"sounds/random.ogg", random},
                        {"sounds/empty.ogg", std::string()},
                        {"sounds/text.ogg", std::string("OggS but not really")}};
  for (const Case& c : cases) bank.add(c.file, c.bytes, c.file);
  const SoundId fine = add_tone("fine", 0.5);
  make();
  ASSERT_EQ(logs.size(), std::size(cases));
  for (SoundId s = 0; s < static_cast<SoundId>(std::size(cases)); ++s) {
    EXPECT_NE(logs[s].find(cases[s].file), std::string::npos) << logs[s];
    EXPECT_EQ(mixer->length(s), 0.0) << cases[s].file;
    EXPECT_FALSE(mixer->is_playing(AudioRef::playback(s, mixer->start(s, 10, true))));
    mixer->set_position(AudioRef::whole(s), 1.0);
    EXPECT_EQ(mixer->position(AudioRef::whole(s)), 0.0);
  }
  const PlaybackHandle h = mixer->start(fine, 0, false);
  const std::vector<float> out = render(10000);
  EXPECT_EQ(first_mismatch(out, 0, ref("fine"), 0, 0, 10000), -1);
  EXPECT_TRUE(mixer->is_playing(AudioRef::playback(fine, h)));
  mixer->frame_elapsed(1.0);
  EXPECT_EQ(logs.size(), std::size(cases)) << "nothing more at play time";
}

// Damage inside the file passes the load-time checks; decoding then fails
// part way. From then on the sound is a bad asset: its playbacks end there,
// one log line names it, and it has length 0, so nothing starts it again.
TEST_F(AudioTest, DamageFoundWhilePlayingMakesABadAssetOfLengthZero) {
  // Noise is incompressible, so it spans many pages.
  const std::vector<float> noise = test::noise(2 * kOutputRate, 1, 0.3f);
  std::string damaged = test::encode_ogg(noise, 1, kOutputRate);
  for (std::size_t i = damaged.size() * 7 / 10; i < damaged.size() * 7 / 10 + 16; ++i) {
    damaged[i] ^= 0x5a;
  }
  for (bool loop : {false, true}) {
    SoundBank b([this](std::string_view line) { logs.emplace_back(line); });
    const SoundId s = b.add("damaged", damaged, "sounds/damaged.ogg");
    Mixer m(std::move(b), Drive::kFrameClock);
    logs.clear();
    ASSERT_TRUE(logs.empty());
    EXPECT_DOUBLE_EQ(m.length(s), 2.0) << "the headers are intact";
    const AudioRef r = AudioRef::playback(s, m.start(s, 0, loop));
    m.frame_elapsed(0.3);
    EXPECT_TRUE(m.is_playing(r)) << "loop " << loop;
    m.frame_elapsed(1.7);
    EXPECT_FALSE(m.is_playing(r)) << "loop " << loop << ": ended at the damage";
    EXPECT_EQ(m.length(s), 0.0) << "loop " << loop;
    EXPECT_FALSE(m.is_playing(AudioRef::playback(s, m.start(s, 0, loop))));
    m.frame_elapsed(1.0);
    ASSERT_EQ(logs.size(), 1u) << "loop " << loop;
    EXPECT_NE(logs[0].find("sounds/damaged.ogg"), std::string::npos);
  }
}

TEST_F(AudioTest, StopPauseAndSeekFadeInsteadOfClicking) {
  const SoundId s = add_tone("low", 1.0, kOutputRate, 1, 110.0);
  make();
  enum Cut { kStop, kPause, kSeek };
  for (Cut cut : {kStop, kPause, kSeek}) {
    const AudioRef r = AudioRef::playback(s, mixer->start(s, 0, true));
    std::vector<float> before = render(2000);
    // Cut near a peak of the 110 Hz wave, where a jump would be largest.
    while (std::abs(before.back()) < 0.25f) {
      const std::vector<float> one = render(1);
      before.insert(before.end(), one.begin(), one.end());
    }
    const float natural = 0.05f;  // far above the wave's own step, far below a jump
    if (cut == kStop) mixer->stop(r);
    if (cut == kPause) mixer->pause(r);
    if (cut == kSeek) mixer->set_position(r, 0.5 + 0.5 / 110);  // the opposite phase
    EXPECT_EQ(mixer->is_playing(r), cut != kStop) << "already reported gone while it fades";
    std::vector<float> after = render(2000);
    after.insert(after.begin(), before.end() - 2, before.end());
    EXPECT_LT(max_step(after, 1, 2001), natural) << cut;
    if (cut != kSeek) {
      EXPECT_EQ(peak(after, 1 + kRampFrames, 2001), 0.0f) << cut;
    }
    mixer->stop_all();
    render(kRampFrames);
  }
}

TEST_F(AudioTest, FrameClockMixesTheElapsedTimeWithoutDrift) {
  const SoundId s = add_tone("a", 0.5);
  make(Drive::kFrameClock);
  const PlaybackHandle h = mixer->start(s, 0, true);
  for (int i = 0; i < 7 * 30; ++i) mixer->frame_elapsed(1.0 / 7);
  EXPECT_EQ(mixer->frames_mixed(), 30 * kOutputRate);
  EXPECT_DOUBLE_EQ(mixer->position(AudioRef::playback(s, h)), 0.0);  // 60 whole loops
  for (int i = 0; i < 60 * 10; ++i) mixer->frame_elapsed(1.0 / 60);
  EXPECT_EQ(mixer->frames_mixed(), 40 * kOutputRate);
  EXPECT_NE(mixer->checksum(), Mixer(SoundBank(), Drive::kFrameClock).checksum());
}

TEST_F(AudioTest, ChecksumIsTheSameForTheSameRun) {
  const std::string bytes = test::encode_ogg(test::tone(0.5, 22050, 2), 2, 22050);
  auto run = [&](double seek) {
    SoundBank b;
    const SoundId s = b.add("a", bytes);
    Mixer m(std::move(b), Drive::kFrameClock);
    const PlaybackHandle h = m.start(s, 0, true);
    m.frame_elapsed(0.3);
    m.set_position(AudioRef::playback(s, h), seek);
    m.frame_elapsed(0.3);
    return m.checksum();
  };
  EXPECT_EQ(run(0.1), run(0.1));
  EXPECT_NE(run(0.1), run(0.2));
}

TEST_F(AudioTest, ExternalDriveIgnoresFrameElapsed) {
  const SoundId s = add_tone("a", 0.5);
  make(Drive::kExternal);
  const AudioRef r = AudioRef::playback(s, mixer->start(s, 0, false));
  mixer->frame_elapsed(0.25);
  EXPECT_EQ(mixer->frames_mixed(), 0);
  EXPECT_DOUBLE_EQ(mixer->position(r), 0.0);
  render(441);
  EXPECT_DOUBLE_EQ(mixer->position(r), 0.01);
}

TEST(ClipToInt16, SaturatesAndRounds) {
  const float in[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 1e-6f};
  const std::int16_t want[] = {0, 16384, -16384, 32767, -32767, 32767, -32767, 0};
  std::int16_t out[std::size(in)];
  audio::clip_to_int16(in, out, std::size(in));
  for (std::size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(out[i], want[i]) << in[i];
}

// Loud voices together reach the device at full scale at most; a song that
// is loud in itself (a little over full scale, as lossy coding leaves it) is
// music, not damage.
TEST_F(AudioTest, TheMixStaysWithinFullScaleAndLoudSongsStillPlay) {
  std::vector<float> loud = test::tone(0.5, kOutputRate, 1);
  for (float& x : loud) x *= 3.0f;  // peaks at 1.2
  const SoundId song = bank.add("loud", test::encode_ogg(loud, 1, kOutputRate));
  make(Drive::kExternal);
  for (int i = 0; i < 4; ++i) mixer->start(song, 1, false);
  const std::vector<float> out = render(kOutputRate / 4);
  EXPECT_TRUE(mixer->is_playing(AudioRef::whole(song)));
  EXPECT_EQ(peak(out, 0, kOutputRate / 4), 1.0f) << "four voices of 1.2 clamped";
  EXPECT_TRUE(logs.empty()) << logs.front();

  float samples[] = {0.5f, -1.0f, 1.0f, 7.5f, -2.0f, 0.0f};
  audio::clamp_to_full_scale(samples, std::size(samples));
  const float want[] = {0.5f, -1.0f, 1.0f, 1.0f, -1.0f, 0.0f};
  for (std::size_t i = 0; i < std::size(samples); ++i) EXPECT_EQ(samples[i], want[i]) << i;
}

// A short song damaged in its first audio page: its length must not be
// counted from the page after the damage (which made it a song of 1 s that
// ended early). It is a bad asset from start-up, named once.
TEST_F(AudioTest, ASongDamagedNearItsStartIsABadAssetNotAShorterSong) {
  std::string bytes = test::encode_ogg(test::tone(3.5, 22050, 1), 1, 22050);
  ASSERT_GT(bytes.size(), 4400u);
  for (std::size_t i = 4000; i < 4400; ++i) bytes[i] ^= 0x5a;
  const SoundId song = bank.add("damaged", bytes, "sounds/damaged.ogg");
  make();
  EXPECT_EQ(mixer->length(song), 0.0) << "known at start-up";
  const AudioRef r = AudioRef::playback(song, mixer->start(song, 0, false));
  for (int i = 0; i < 5 * 60 && mixer->is_playing(r); ++i) mixer->frame_elapsed(1.0 / 60);
  EXPECT_EQ(mixer->length(song), 0.0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].find("audio: sounds/damaged.ogg: damaged"), 0u) << logs[0];
}

// A song whose file is missing is looked for again each time it is started
// (not each frame, and not never): once it is there, it plays. Named once.
TEST(MissingSongs, AreTriedAgainWhenNextStarted) {
  testing::ScratchDir dir("valquen_missing_song");
  const std::string path = (dir / "song.ogg").string();
  const std::string bytes = test::encode_ogg(test::tone(0.5, kOutputRate, 1), 1, kOutputRate);
  int opens = 0;
  std::vector<std::string> logs;
  SoundBank bank(ProblemReport::into(logs));
  bank.add(
      "song",
      [&] {
        ++opens;
        return open_file_source(path);
      },
      "sounds/song.ogg");
  Mixer mixer(std::move(bank), Drive::kFrameClock);
  ASSERT_EQ(logs,
            std::vector<std::string>{"audio: sounds/song.ogg: missing; it will play as silence"});
  EXPECT_EQ(mixer.length(0), 0.0);

  AudioRef r = AudioRef::playback(0, mixer.start(0, 0, false));
  for (int i = 0; i < 60; ++i) mixer.frame_elapsed(1.0 / 60);
  EXPECT_FALSE(mixer.is_playing(r));
  EXPECT_EQ(opens, 2) << "once at start-up, once at the start; none a frame";

  std::ofstream(path, std::ios::binary) << bytes;
  for (int i = 0; i < 60; ++i) mixer.frame_elapsed(1.0 / 60);
  EXPECT_EQ(opens, 2);
  r = AudioRef::playback(0, mixer.start(0, 0, false));
  EXPECT_TRUE(mixer.is_playing(r)) << "there now: it plays";
  EXPECT_DOUBLE_EQ(mixer.length(0), 0.5);

  // Gone again while nothing plays it, and back: the same.
  mixer.stop(r);
  std::filesystem::remove(path);
  r = AudioRef::playback(0, mixer.start(0, 0, false));
  EXPECT_FALSE(mixer.is_playing(r));
  std::ofstream(path, std::ios::binary) << bytes;
  r = AudioRef::playback(0, mixer.start(0, 0, false));
  EXPECT_TRUE(mixer.is_playing(r));
  EXPECT_EQ(logs.size(), 2u) << "each time it went missing, once";
}

TEST(PlausibleSamples, NaNInfinitiesAndFarBeyondFullScaleAreDamage) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float sample;
    bool plausible;
  } cases[] = {{0.0f, true},
               {1.0f, true},
               {-1.3f, true},
               {audio::kDamagedPeak, true},
               {4.5f, false},
               {-29.4f, false},
               {inf, false},
               {-inf, false},
               {std::numeric_limits<float>::quiet_NaN(), false}};
  for (const auto& c : cases) {
    std::vector<float> block(37, 0.25f);
    block[21] = c.sample;
    EXPECT_EQ(audio::plausible_samples(block.data(), 37), c.plausible) << c.sample;
  }
}

// The device thread renders while the frame loop controls playbacks. Run
// under ThreadSanitizer to check the locking; here it must simply hold up.
TEST_F(AudioTest, RenderOnItsOwnThreadWhileTheFrameLoopControls) {
  const SoundId a = add_tone("a", 0.3);
  const SoundId b = add_tone("b", 0.2, 22050, 2);
  make(Drive::kExternal);
  std::atomic<bool> done{false};
  std::thread device([&] {
    std::vector<float> out(2 * 256);
    while (!done.load()) {
      mixer->render(out.data(), 256);
      std::this_thread::sleep_for(std::chrono::microseconds(200));  // a device's period
    }
  });
  std::vector<PlaybackHandle> handles;
  for (int i = 0; i < 600; ++i) {
    const SoundId s = i % 3 ? a : b;
    handles.push_back(mixer->start(s, i % 2 ? 10 : 0, i % 5 == 0));
    const AudioRef r = AudioRef::playback(s, handles[(i * 7) % handles.size()]);
    switch (i % 6) {
      case 0:
        mixer->pause(r);
        break;
      case 1:
        mixer->resume(AudioRef::whole(s));
        break;
      case 2:
        mixer->set_position(r, 0.01 * (i % 20));
        break;
      case 3:
        mixer->stop(r);
        break;
      case 4:
        mixer->set_position(AudioRef::whole(s), 0.05);
        break;
      default:
        if (i % 60 == 5) mixer->stop_all();
    }
    EXPECT_GE(mixer->position(r), 0.0);
    (void)mixer->playbacks();
    mixer->frame_elapsed(1.0 / 60);
  }
  done = true;
  device.join();
  EXPECT_LE(mixer->playbacks().size(), static_cast<std::size_t>(audio::kVoiceLimit));
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// Start-up reads each file's first and last pages only; every playback
// opens the file afresh and streams from it, so nothing of a sound stays in
// memory. A file that changed since start-up is logged once and stays silent.
TEST_F(AudioTest, PlaybacksStreamFromTheFileOpenedAfresh) {
  // Noise is incompressible: the file is far bigger than what start-up reads.
  const std::vector<float> noise = test::noise(40 * kOutputRate, 7, 0.2f);
  const std::string whole = test::encode_ogg(noise, 1, kOutputRate, 0.0f);
  struct Counting : ByteSource {
    Counting(std::shared_ptr<const std::string> b, std::int64_t& read) : mem(b), read(read) {}
    std::uint64_t size() const override { return mem.size(); }
    std::int64_t read_at(std::uint64_t offset, void* out, std::size_t n) override {
      const std::int64_t got = mem.read_at(offset, out, n);
      read += got;
      return got;
    }
    MemorySource mem;
    std::int64_t& read;
  };
  auto bytes = std::make_shared<const std::string>(whole);
  auto served = bytes;
  std::int64_t read = 0;
  int opens = 0;
  const SoundId song = bank.add(
      "song",
      [&] {
        ++opens;
        return OpenedAsset{std::make_unique<Counting>(served, read), {}};
      },
      "sounds/song.ogg");
  make();
  EXPECT_DOUBLE_EQ(mixer->length(song), 40.0);
  // stb_vorbis decodes from memory: it reads the whole file to learn the
  // length (the web page, which uses it, reads a sound index instead).
#ifndef VALQUEN_WHOLE_FILE_DECODER
  EXPECT_LT(read, 40000) << "start-up read " << read << " of " << whole.size() << " bytes";
#endif
  const AudioRef first = AudioRef::playback(song, mixer->start(song, 0, false));
  EXPECT_TRUE(mixer->is_playing(first));
  mixer->frame_elapsed(0.5);
  EXPECT_EQ(opens, 2);
  EXPECT_TRUE(logs.empty());
  // The file cut short after start-up: one log line, and it stays silent.
  served = std::make_shared<const std::string>(whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(mixer->is_playing(AudioRef::playback(song, mixer->start(song, 0, true))));
  EXPECT_FALSE(mixer->is_playing(AudioRef::playback(song, mixer->start(song, 0, true))));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("sounds/song.ogg"), std::string::npos);
}

}  // namespace
}  // namespace vq

// ---- Hostile files and sources ----

namespace vq {
namespace {

namespace fs = std::filesystem;

using testing::ScratchDir;

// Only regular files open, and nothing waits: a FIFO with no writer, a
// device, a directory and a dangling link are refused before any read.
TEST(AssetFiles, OnlyRegularFilesOpenAndNothingBlocks) {
  ScratchDir dir("valquen_asset_files");
  std::ofstream(dir / "song.ogg", std::ios::binary) << "OggS and more";
  ASSERT_EQ(mkfifo((dir / "fifo.ogg").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir / "zero.ogg");
  fs::create_directory(dir / "folder.ogg");
  fs::create_symlink(dir / "gone", dir / "dangling.ogg");
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {{"song.ogg", ""},
                        {"fifo.ogg", "not a file"},
                        {"zero.ogg", "not a file"},
                        {"folder.ogg", "not a file"},
                        {"dangling.ogg", "missing"},
                        {"absent.ogg", "missing"}};
  for (const Case& c : cases) {
    const OpenedAsset opened = open_file_source((dir / c.file).string());
    EXPECT_EQ(opened.problem, c.problem) << c.file;
    EXPECT_EQ(opened.source != nullptr, std::string(c.problem).empty()) << c.file;
  }
  const OpenedAsset song = open_file_source((dir / "song.ogg").string());
  char bytes[8] = {};
  EXPECT_EQ(song.source->size(), 13u);
  EXPECT_EQ(song.source->read_at(9, bytes, sizeof bytes), 4);
  EXPECT_EQ(std::string(bytes, 4), "more");
  EXPECT_EQ(song.source->read_at(13, bytes, sizeof bytes), 0);
  // A file its mode keeps from being read, where the mode does: root, or a
  // process with the capability to override it, reads it all the same.
  std::ofstream(dir / "locked.ogg") << "x";
  fs::permissions(dir / "locked.ogg", fs::perms::none);
  if (!std::ifstream(dir / "locked.ogg").is_open()) {
    EXPECT_EQ(open_file_source((dir / "locked.ogg").string()).problem, "unreadable");
  }
}

// The length is the decoder's own sample count, wherever the granule
// positions start; a last page claiming more than the file can hold makes a
// bad asset rather than a song of 290 days.
TEST_F(AudioTest, LengthIsTheDecodersCountNotTheLastGranule) {
  // Noise spans many pages, so the first audio page is not the last.
  const std::string plain =
      test::encode_ogg(test::noise(kOutputRate * 3 / 2, 5, 0.3f), 1, kOutputRate, 0.0f);
  const SoundId late = bank.add("late", test::shift_granules(plain, 1'000'000'000));
  const SoundId liar = bank.add("liar", test::set_last_granule(plain, 1ll << 40));
  refs["late"] = test::decode_ogg(plain);
  make();
  EXPECT_DOUBLE_EQ(mixer->length(late), 1.5);
  EXPECT_EQ(mixer->length(liar), 0.0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("liar: its last page claims more samples"), std::string::npos) << logs[0];
  // Seeks land on the right sample.
  const AudioRef r = AudioRef::playback(late, mixer->start(late, 0, false));
  render(1000);
  mixer->set_position(r, 0.75);
  const std::vector<float> out = render(4000);
  const auto at = static_cast<std::size_t>(std::llround(0.75 * kOutputRate));
  EXPECT_EQ(first_mismatch(out, 0, ref("late"), at, kRampFrames, 4000), -1);
}

// Counts the decoder seeks of the streams a bank opens.
class CountingDecoder : public audio::Decoder {
 public:
  std::optional<audio::StreamInfo> probe(ByteSource& source, std::string& problem) const override {
    return audio::vorbis_decoder().probe(source, problem);
  }
  std::unique_ptr<audio::SoundStream> open(std::unique_ptr<ByteSource> source,
                                           std::string& problem) const override {
    struct Counted : audio::SoundStream {
      Counted(std::unique_ptr<audio::SoundStream> s, std::atomic<int>& seeks)
          : s(std::move(s)), seeks(seeks) {}
      const audio::StreamInfo& info() const override { return s->info(); }
      bool seek(std::int64_t frame) override {
        ++seeks;
        return s->seek(frame);
      }
      int read(float* l, float* r, int max) override { return s->read(l, r, max); }
      std::unique_ptr<audio::SoundStream> s;
      std::atomic<int>& seeks;
    };
    auto inner = audio::vorbis_decoder().open(std::move(source), problem);
    if (!inner) return nullptr;
    return std::make_unique<Counted>(std::move(inner), seeks);
  }
  mutable std::atomic<int> seeks{0};
};

// A loop of one or two samples is decoded once: a wrap costs no seek, and
// the loop repeats sample-exactly in both channels.
TEST(ShortLoops, WrapWithoutADecoderSeekEach) {
  struct Case {
    int length;
    int channels;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{300, 1}, Case{3, 2}, Case{301, 2}}) {
    const int length = c.length;
    SCOPED_TRACE(::testing::Message() << length << " frames, " << c.channels << " channel(s)");
    CountingDecoder decoder;
    std::vector<std::string> logs;
    SoundBank bank([&](std::string_view l) { logs.emplace_back(l); }, decoder);
    std::vector<float> pcm(static_cast<std::size_t>(length) * c.channels);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.25f * static_cast<float>(i % 3) - 0.2f;
    const std::string bytes = test::encode_ogg(pcm, c.channels, kOutputRate);
    const test::Decoded ref = test::decode_ogg(bytes);
    const SoundId s = bank.add("short", bytes);
    Mixer mixer(std::move(bank), Drive::kExternal);
    ASSERT_EQ(mixer.length(s), static_cast<double>(length) / kOutputRate);
    mixer.start(s, 0, true);
    std::vector<float> out(2 * 4410);
    for (int i = 0; i < 10; ++i) mixer.render(out.data(), 4410);  // a second
    EXPECT_LE(decoder.seeks.load(), 1);
    const std::vector<float>& right = ref.channels[c.channels - 1];
    for (int i = 0; i < 4410; ++i) {
      ASSERT_EQ(out[2 * i], ref.channels[0][(44100 - 4410 + i) % length]) << i;
      ASSERT_EQ(out[2 * i + 1], right[(44100 - 4410 + i) % length]) << i;
    }
    EXPECT_TRUE(logs.empty());
  }
}

// Beyond stereo, each channel goes to its side by the Vorbis channel order,
// centres to both at -3 dB, everything halved so that the sum cannot clip,
// and the LFE nowhere.
TEST(SurroundStreams, FoldDownToStereoByChannelOrder) {
  constexpr float kC = 0.5f * 0.7071f;
  struct Case {
    int channels;
    std::vector<float> left, right;  // per channel
  };
  const Case cases[] = {
      {3, {0.5f, kC, 0.0f}, {0.0f, kC, 0.5f}},                                      // L C R
      {4, {0.5f, 0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f, 0.5f}},                      // L R Ls Rs
      {6, {0.5f, kC, 0.0f, 0.5f, 0.0f, 0.0f}, {0.0f, kC, 0.5f, 0.0f, 0.5f, 0.0f}},  // 5.1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.channels << " channels");
    const std::string bytes =
        test::encode_ogg(test::tone(0.2, kOutputRate, c.channels), c.channels, kOutputRate);
    const test::Decoded ref = test::decode_ogg(bytes);
    auto stream = audio::open_vorbis(std::make_shared<const std::string>(bytes));
    ASSERT_TRUE(stream);
    ASSERT_EQ(static_cast<std::size_t>(stream->frames()), ref.frames());
    std::vector<float> left(ref.frames() + 16), right(ref.frames() + 16);
    std::size_t got = 0;
    int n;
    while ((n = stream->read(left.data() + got, right.data() + got, 1000)) > 0) got += n;
#ifdef VALQUEN_WHOLE_FILE_DECODER
    // stb_vorbis decodes this 5.1 stream to samples 14 times full scale
    // (libvorbisfile's peak is 0.42): refused as damage, never played.
    if (c.channels == 6) {
      EXPECT_EQ(n, -1);
      for (std::size_t i = 0; i < got; ++i) {
        ASSERT_LE(std::abs(left[i]), audio::kDamagedPeak) << i;
        ASSERT_LE(std::abs(right[i]), audio::kDamagedPeak) << i;
      }
      continue;
    }
#endif
    ASSERT_EQ(got, ref.frames());
    for (std::size_t i = 0; i < got; ++i) {
      float want_l = 0, want_r = 0;
      for (int ch = 0; ch < c.channels; ++ch) {
        want_l += c.left[ch] * ref.channels[ch][i];
        want_r += c.right[ch] * ref.channels[ch][i];
      }
      ASSERT_NEAR(left[i], want_l, 1e-5f) << i;
      ASSERT_NEAR(right[i], want_r, 1e-5f) << i;
    }
  }
}

// The streaming decoder's bounds: it reads a file as it plays. A decoder
// that holds the whole file (stb_vorbis) reads nothing after opening, and
// refuses a source too large to hold (stb_decoder_test.cpp).
#ifndef VALQUEN_WHOLE_FILE_DECODER
// A 500 MB source with a valid head and tail and zeros between: opening
// and three seeks read a bounded amount (a seek in a long song's worth, not
// the file), the damage is found, and the sound goes silent, named once.
TEST(HugeSources, OpenAndSeeksReadBoundedAmounts) {
  const std::string song =
      test::encode_ogg(test::noise(20 * kOutputRate, 3, 0.3f), 1, kOutputRate, 0.0f);
  constexpr std::uint64_t kSize = 500ull << 20;
  // Bytes read through every source opened, which each playback closes.
  std::int64_t read = 0;
  struct Sparse : ByteSource {
    Sparse(const std::string& s, std::int64_t& read) : song(s), read(read) {}
    std::uint64_t size() const override { return kSize; }
    std::int64_t read_at(std::uint64_t offset, void* out, std::size_t n) override {
      if (offset >= kSize) return 0;
      n = static_cast<std::size_t>(std::min<std::uint64_t>(n, kSize - offset));
      auto* dst = static_cast<char*>(out);
      const std::uint64_t half = song.size() / 2, tail_from = kSize - (song.size() - half);
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t at = offset + i;
        dst[i] = at < half ? song[at] : at >= tail_from ? song[half + (at - tail_from)] : 0;
      }
      read += static_cast<std::int64_t>(n);
      return static_cast<std::int64_t>(n);
    }
    const std::string& song;
    std::int64_t& read;
  };
  std::vector<std::string> logs;
  SoundBank bank([&](std::string_view l) { logs.emplace_back(l); });
  const SoundId s = bank.add(
      "huge",
      [&] {
        return OpenedAsset{std::make_unique<Sparse>(song, read), {}};
      },
      "sounds/huge.ogg");
  EXPECT_LT(read, 300'000) << "start-up";
  Mixer mixer(std::move(bank), Drive::kFrameClock);
  EXPECT_DOUBLE_EQ(mixer.length(s), 20.0);
  const AudioRef r = AudioRef::playback(s, mixer.start(s, 0, true));
  std::int64_t most = 0;
  for (double at : {8.0, 7.0, 11.0}) {
    const std::int64_t before = read;
    mixer.set_position(r, at);
    mixer.frame_elapsed(3.0 / 60);
    most = std::max(most, read - before);
  }
  EXPECT_LT(most, 16 << 20) << "one seek read " << most << " bytes";
  mixer.frame_elapsed(1.0);
  EXPECT_EQ(mixer.length(s), 0.0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("sounds/huge.ogg: damaged"), std::string::npos) << logs[0];
}

// A source whose reads can be held up, to show who waits on them.
class GatedSource : public ByteSource {
 public:
  GatedSource(std::shared_ptr<const std::string> bytes, std::atomic<bool>& closed,
              std::atomic<int>& waiting)
      : mem_(std::move(bytes)), closed_(closed), waiting_(waiting) {}
  std::uint64_t size() const override { return mem_.size(); }
  std::int64_t read_at(std::uint64_t offset, void* out, std::size_t n) override {
    if (closed_) {
      ++waiting_;
      while (closed_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      --waiting_;
    }
    return mem_.read_at(offset, out, n);
  }

 private:
  MemorySource mem_;
  std::atomic<bool>& closed_;
  std::atomic<int>& waiting_;
};

// Waits until `waiting` is positive (a read is held up), at most 10 s.
bool read_held_up(const std::atomic<int>& waiting) {
  for (int i = 0; i < 10000 && waiting == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return waiting > 0;
}

// While render() waits on a file read, the frame loop's calls go on; while
// the frame loop waits on opening a stream, render() goes on.
TEST(MixerLock, NeverHeldAcrossFileReadsOrOpening) {
  const auto bytes = std::make_shared<const std::string>(
      test::encode_ogg(test::noise(5 * kOutputRate, 9, 0.3f), 1, kOutputRate, 0.0f));
  // Each source opened is held up by the gate in use when it was opened.
  std::atomic<bool> closed{false}, opening_closed{false};
  std::atomic<int> waiting{0};
  std::atomic<bool>* gate = &closed;
  SoundBank bank;
  const SoundId gated = bank.add(
      "gated",
      [&] {
        return OpenedAsset{std::make_unique<GatedSource>(bytes, *gate, waiting), {}};
      },
      "gated");
  const SoundId plain = bank.add("plain", std::optional<std::string>(*bytes));
  Mixer mixer(std::move(bank), Drive::kExternal);
  const AudioRef r = AudioRef::playback(gated, mixer.start(gated, 0, false));
  std::vector<float> out(2 * 512);
  mixer.render(out.data(), 512);

  // render() held up in a read: the frame loop seeks, starts, asks.
  closed = true;
  mixer.set_position(r, 3.0);  // the next render seeks, reading the file
  std::thread device([&] { mixer.render(out.data(), 512); });
  ASSERT_TRUE(read_held_up(waiting));
  auto frame_loop = std::async(std::launch::async, [&] {
    mixer.set_position(r, 1.0);
    const PlaybackHandle h = mixer.start(plain, 0, false);
    mixer.pause(AudioRef::playback(plain, h));
    return mixer.position(r) == 1.0 && mixer.playbacks().size() == 2;
  });
  const bool went_on = frame_loop.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  closed = false;
  device.join();
  EXPECT_TRUE(went_on) << "the frame loop waited on render()'s file read";
  if (went_on) {
    EXPECT_TRUE(frame_loop.get());
  }

  // The frame loop held up opening a stream: render() mixes on (the
  // playing voice reads its own source, which is open).
  gate = &opening_closed;
  opening_closed = true;
  auto opening = std::async(std::launch::async, [&] { mixer.start(gated, 0, false); });
  ASSERT_TRUE(read_held_up(waiting));
  auto mixing = std::async(std::launch::async, [&] {
    std::vector<float> block(2 * 512);
    mixer.render(block.data(), 512);
  });
  const bool mixed = mixing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  opening_closed = false;
  opening.get();
  mixing.get();
  EXPECT_TRUE(mixed) << "render() waited on the frame loop's stream opening";
}
#endif  // VALQUEN_WHOLE_FILE_DECODER

// A device thread renders while the frame loop seeks, starts and drops
// songs streamed from real files. Under ThreadSanitizer (make test-tsan)
// this checks the handover; here it must hold up and stay in bounds.
TEST(MixerThreads, RenderThreadAgainstAFrameLoopThatSeeksOpensAndDrops) {
  ScratchDir dir("valquen_thread_songs");
  fs::create_directories(dir / "sounds");
  const std::vector<std::string> names = {"one", "two", "three", "blip"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const double seconds = i == 3 ? 0.00005 : 1.0 + 0.5 * static_cast<double>(i);
    std::ofstream(dir / ("sounds/" + names[i] + ".ogg"), std::ios::binary)
        << test::encode_ogg(test::tone(seconds, i == 1 ? 22050 : kOutputRate, 1 + i % 2),
                            1 + static_cast<int>(i % 2), i == 1 ? 22050 : kOutputRate);
  }
  struct Folder : AssetReader {
    fs::path root;
    std::optional<std::string> read(std::string_view) const override { return std::nullopt; }
    OpenedAsset open(std::string_view path) const override {
      return open_file_source((root / std::string(path)).string());
    }
  } assets;
  assets.root = dir / "";
  // Decoding as it mixes, and with a decoder thread keeping the voices
  // ahead (which a device thread that never sleeps outruns: late samples).
  for (const Drive drive : {Drive::kExternal, Drive::kDeviceThread}) {
    SCOPED_TRACE(drive == Drive::kExternal ? "decoding inline" : "a decoder thread");
    std::vector<std::string> logs;
    auto mixer = audio::make_mixer(
        assets, {names.begin(), names.end()}, [&](std::string_view l) { logs.emplace_back(l); },
        drive);
    std::atomic<bool> done{false};
    std::thread device([&] {
      std::vector<float> out(2 * 256);
      while (!done) mixer->render(out.data(), 256);
    });
    std::vector<AudioRef> live;
    for (int i = 0; i < 600; ++i) {
      const SoundId s = i % 4;
      switch (i % 5) {
        case 0:
        case 1:
          live.push_back(AudioRef::playback(s, mixer->start(s, i % 3, i % 2 == 0)));
          break;
        case 2:
          if (!live.empty()) mixer->set_position(live[i % live.size()], 0.01 * (i % 150));
          break;
        case 3:
          if (!live.empty()) {
            mixer->stop(live.front());
            live.erase(live.begin());
          }
          break;
        default:
          mixer->set_position(AudioRef::whole(s), 0.02 * (i % 40));
      }
      if (i % 7 == 3 && !live.empty()) {  // paused, and resumed now or later
        mixer->pause(live.back());
        if (i % 2 == 1) mixer->resume(live.back());
      }
      if (i % 11 == 5) mixer->resume(AudioRef::whole(s));
      for (const PlaybackInfo& p : mixer->playbacks()) {
        EXPECT_GE(p.position, 0.0);
        EXPECT_LE(p.position, mixer->length(p.sound));
      }
      mixer->frame_elapsed(1.0 / 60);
    }
    done = true;
    device.join();
    EXPECT_LE(mixer->playbacks().size(), static_cast<std::size_t>(audio::kVoiceLimit));
    std::erase_if(logs, [](const std::string& l) { return l.ends_with("while it waited"); });
    EXPECT_TRUE(logs.empty()) << logs.front();
  }
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// With a sound index the app's sounds are known from it alone: no file is
// read until its sound plays; malformed lines and sounds the index leaves
// out are read the usual way.
TEST(SoundIndex, IndexedSoundsAreKnownWithoutReadingTheirFiles) {
  struct Assets : AssetReader {
    mutable std::vector<std::string> reads;
    std::optional<std::string> read(std::string_view path) const override {
      reads.emplace_back(path);
      if (path == audio::kSoundIndexPath) {
        return "sound_1 22050 1 2205\n"
               "sound_2 44100 2 88200 extra\n"  // malformed: read as usual
               "sounde30 8000 1 0\n";           // no frames: read as usual
      }
      if (path == "sounds/sound_1.ogg")
        return test::encode_ogg(test::tone(0.1, 22050, 1), 1, 22050);
      if (path == "sounds/sound_2.ogg")
        return test::encode_ogg(test::tone(0.5, 44100, 1), 1, 44100);
      return std::nullopt;
    }
  } assets;
  auto m =
      audio::make_mixer(assets, {"sound_1", "sound_2", "sounde30"}, {}, audio::Drive::kFrameClock);
  EXPECT_DOUBLE_EQ(m->length(0), 0.1);
  EXPECT_DOUBLE_EQ(m->length(1), 0.5);
  EXPECT_EQ(std::count(assets.reads.begin(), assets.reads.end(), "sounds/sound_1.ogg"), 0);
  EXPECT_EQ(std::count(assets.reads.begin(), assets.reads.end(), "sounds/sound_2.ogg"), 1);
  EXPECT_EQ(std::count(assets.reads.begin(), assets.reads.end(), "sounds/sounde30.ogg"), 1);
  EXPECT_TRUE(m->is_playing(AudioRef::playback(0, m->start(0, 0, false))));
  EXPECT_EQ(std::count(assets.reads.begin(), assets.reads.end(), "sounds/sound_1.ogg"), 1);
  EXPECT_EQ(audio::parse_sound_index(audio::sound_index_line("x", {44100, 2, 7}))["x"].frames, 7);
}

// Each wanted sound's entry is what the whole index says of its name,
// whether the index follows the wanted order (read in one pass) or not:
// lines of the packager's form and of any other, malformed lines, names
// listed twice (the last line counts), names wanted twice, and names the
// index leaves out.
TEST(SoundIndex, EachWantedSoundHasTheEntryOfItsName) {
  struct Case {
    const char* index;
    std::vector<std::string_view> wanted;
  };
  const Case cases[] = {
      {"a 44100 1 10\nb 22050 2 20\nc 8000 1 30\n", {"a", "b", "c"}},
      {"a 44100 1 10\nb 22050 2 20\nc 8000 1 30", {"a", "b", "c"}},
      {"c 8000 1 30\na 44100 1 10\nb 22050 2 20\n", {"a", "b", "c"}},
      {"a 44100 1 10\nb 22050 2 20\n", {"a", "b", "c"}},
      {"a 44100 1 10\nb 22050 2 20\nc 8000 1 30\n", {"b"}},
      {"a 44100 1 10\na 22050 2 20\n", {"a"}},
      {"a 44100 1 10\nb 22050 2 20\na 8000 1 30\n", {"a", "b"}},
      {"a 44100 1 10\n", {"a", "a"}},
      {"a 44100 1 10\nb 22050 2 20\n", {"a", "b", "a"}},
      {"  a\t44100  1 +10 \r\nb 22050 2 20\r\n", {"a", "b"}},
      {"a 44100 1 10 extra\nb 44100 1\nc 100 1 5\nd 44100 0 5\ne 44100 1 0\n",
       {"a", "b", "c", "d", "e"}},
      {"a 44100 1 99999999999999999999\nb 4410x 1 5\n\n \nc 44100 1 5\n", {"a", "b", "c"}},
      {"a 44100 1 10\n", {}},
      {"", {"a"}},
  };
  for (const Case& c : cases) {
    const auto whole = audio::parse_sound_index(c.index);
    std::vector<std::optional<audio::StreamInfo>> found(c.wanted.size());
    audio::describe_from_index(c.index, c.wanted, [&](std::size_t k, const audio::StreamInfo& e) {
      ASSERT_LT(k, found.size());
      found[k] = e;
    });
    for (std::size_t k = 0; k < c.wanted.size(); ++k) {
      const auto it = whole.find(c.wanted[k]);
      ASSERT_EQ(found[k].has_value(), it != whole.end()) << c.index << " / " << c.wanted[k];
      if (!found[k]) continue;
      EXPECT_EQ(found[k]->rate, it->second.rate) << c.index << " / " << c.wanted[k];
      EXPECT_EQ(found[k]->channels, it->second.channels) << c.index << " / " << c.wanted[k];
      EXPECT_EQ(found[k]->frames, it->second.frames) << c.index << " / " << c.wanted[k];
    }
  }
  // Many names, listed backwards: each finds its own line.
  std::vector<std::string> names;
  std::string backwards;
  for (int i = 0; i < 1000; ++i) names.push_back("song_" + std::to_string(i));
  for (int i = 999; i >= 0; --i) backwards += audio::sound_index_line(names[i], {44100, 1, i + 1});
  const std::vector<std::string_view> many(names.begin(), names.end());
  std::vector<std::int64_t> frames(many.size(), 0);
  audio::describe_from_index(backwards, many, [&](std::size_t k, const audio::StreamInfo& e) {
    ASSERT_LT(k, frames.size());
    frames[k] = e.frames;
  });
  for (std::size_t k = 0; k < many.size(); ++k) EXPECT_EQ(frames[k], static_cast<int>(k) + 1);
  // Lines of both forms read alike.
  const auto both = audio::parse_sound_index("a 44100 2 7\n b\t44100 2 +7\n");
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both.at("a").frames, 7);
  EXPECT_EQ(both.at("b").frames, 7);
  EXPECT_EQ(both.at("b").channels, 2);
}

}  // namespace
}  // namespace vq
