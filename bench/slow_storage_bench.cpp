// Audio drop-outs with slow storage: a song played for 10 s and then dragged
// along by its knob for 6 s (a seek every frame), its file read through a
// source whose every read waits 5-50 ms, against the same run with reads that
// do not wait. A device thread asks for a buffer every period (1024 frames,
// 23.2 ms) as a sound card does; a buffer not ready within its period is a
// drop-out. Also counted: buffers that were all silence (a voice's samples
// not decoded yet: right after each seek, and while slow reads keep the
// decoder behind) and the blocks the mixer counted late. Both runs are in the
// same process, one after the other; the figures are counts, not times.
//
// Input: the largest song in assets/sounds/.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "audio/mixer.h"
#include "tests/delaying_source.h"

namespace vq {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPeriodFrames = 1024;
constexpr double kPlaySeconds = 10, kDragSeconds = 6;
constexpr double kFrameSeconds = 1.0 / 60;

struct Figures {
  int dropouts = 0;
  int callbacks = 0;
  double worst_ms = 0;
  int silent = 0;  // buffers of nothing but zeros (the song has no silence)
  std::int64_t late_blocks = 0;
  int reads_delayed = 0;
};

std::filesystem::path largest_song() {
  std::filesystem::path best;
  std::uintmax_t size = 0;
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(VALQUEN_ASSETS_DIR) / "sounds")) {
    if (e.path().extension() == ".ogg" && e.file_size() > size) {
      size = e.file_size();
      best = e.path();
    }
  }
  return best;
}

Figures run(const std::filesystem::path& song, bool slow) {
  auto delay = std::make_shared<test::ReadDelay>();
  delay->on = false;  // start-up reads at full speed: only playback is measured
  audio::SoundBank bank;
  const std::string path = song.string();
  bank.add(
      "song",
      [path, delay] {
        OpenedAsset opened = open_file_source(path);
        if (opened.source) {
          opened.source = std::make_unique<test::DelayingSource>(std::move(opened.source), delay);
        }
        return opened;
      },
      path);
  audio::Mixer mixer(std::move(bank), audio::Drive::kDeviceThread);
  delay->on = slow;

  Figures f;
  std::atomic<bool> done{false};
  const auto period = std::chrono::duration<double>(double{kPeriodFrames} / audio::kOutputRate);
  std::thread device([&] {
    std::vector<float> out(2 * kPeriodFrames);
    auto due = Clock::now();
    while (!done.load()) {
      due += std::chrono::duration_cast<Clock::duration>(period);
      const auto t0 = Clock::now();
      mixer.render(out.data(), kPeriodFrames);
      const std::chrono::duration<double> took = Clock::now() - t0;
      ++f.callbacks;
      f.silent += std::all_of(out.begin(), out.end(), [](float x) { return x == 0.0f; });
      f.worst_ms = std::max(f.worst_ms, took.count() * 1000);
      if (Clock::now() > due) {
        ++f.dropouts;
        due = Clock::now();  // the card restarts from an empty buffer
      }
      std::this_thread::sleep_until(due);
    }
  });

  const AudioRef ref = AudioRef::playback(0, mixer.start(0, 1, true));
  const double length = mixer.length(0);
  const auto start = Clock::now();
  for (int frame = 0;; ++frame) {
    const double t = frame * kFrameSeconds;
    if (t >= kPlaySeconds + kDragSeconds) break;
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t)));
    if (t >= kPlaySeconds) {  // the knob drags over the whole song and back
      const double phase = (t - kPlaySeconds) / kDragSeconds;
      mixer.set_position(ref, length * (phase < 0.5 ? 2 * phase : 2 - 2 * phase));
    }
    mixer.frame_elapsed(kFrameSeconds);
  }
  done = true;
  device.join();
  f.late_blocks = mixer.late_blocks();
  f.reads_delayed = delay->reads.load();
  return f;
}

void print(const char* name, const Figures& f) {
  const double minutes = (kPlaySeconds + kDragSeconds) / 60;
  std::printf(
      "%-24s %5.1f drop-outs/min (%d of %d buffers), worst buffer %.1f ms of %.1f; "
      "%d buffers silent, %lld late; %d reads delayed\n",
      name, f.dropouts / minutes, f.dropouts, f.callbacks, f.worst_ms,
      1000.0 * kPeriodFrames / audio::kOutputRate, f.silent, static_cast<long long>(f.late_blocks),
      f.reads_delayed);
}

}  // namespace
}  // namespace vq

int main() {
  const std::filesystem::path song = vq::largest_song();
  if (song.empty()) {
    std::fprintf(stderr, "no song in %s/sounds\n", VALQUEN_ASSETS_DIR);
    return 1;
  }
  std::printf("slow storage: %s, %.0f s of play then %.0f s of knob drag\n",
              song.filename().c_str(), vq::kPlaySeconds, vq::kDragSeconds);
  const vq::Figures fast = vq::run(song, false);
  const vq::Figures slow = vq::run(song, true);
  vq::print("reads at full speed:", fast);
  vq::print("reads delayed 5-50 ms:", slow);
  return 0;
}
