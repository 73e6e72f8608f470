// Start-up to the first frame drawn, against a 100 ms target:
//  - in process: HeadlessApp construction (sprites, catalogue, the 70 songs
//    from the sound index), start, one frame; and start-up with 7,000 songs
//    against start-up with 70;
//  - as a process: valquen-sim on a one-frame script, and the desktop app
//    with --frames 1 (needs a display: run this under xvfb-run -a). Both
//    include the process's exit. The desktop app is also measured against
//    its floor, an SDL program that opens a window and renderer, presents
//    once and quits, run alternately with it in the same benchmark.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound_bank.h"
#include "audio/sound_index.h"
#include "platform/common/folder_assets.h"
#include "platform/headless/headless_app.h"

extern char** environ;

namespace vq {
namespace {

constexpr double kTarget = 0.100;

void report(benchmark::State& state, std::chrono::duration<double> total) {
  state.counters["share_of_100ms"] = total.count() / state.iterations() / kTarget;
}

void BM_HeadlessAppToFirstFrame(benchmark::State& state) {
  std::chrono::duration<double> total{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    HeadlessApp app;
    app.start();
    app.scene().run_frame();
    total += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(app.drawing().ops().size());
  }
  report(state, total);
}
BENCHMARK(BM_HeadlessAppToFirstFrame)->Unit(benchmark::kMillisecond);

// Runs argv to its end; false when it could not start or failed.
bool run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Their output would drown the table.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measure_process(benchmark::State& state, const std::vector<std::string>& args) {
  std::chrono::duration<double> total{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!run(args)) {
      state.SkipWithError("the program failed");
      return;
    }
    total += std::chrono::steady_clock::now() - start;
  }
  report(state, total);
}

void BM_SimProcessToFirstFrame(benchmark::State& state) {
  const std::string script = "/tmp/valquen_bench_one_frame_" + std::to_string(getpid()) + ".txt";
  std::ofstream(script) << "frame\n";
  measure_process(state, {VALQUEN_SIM_PATH, script});
  std::remove(script.c_str());
}
BENCHMARK(BM_SimProcessToFirstFrame)->Unit(benchmark::kMillisecond);

// Start-up with many songs, against start-up with the app's 70: the sound
// index gives each song's format and length, so no song file is opened and
// each song costs one index line. Each iteration starts the app (whose 70
// songs its index describes) in process and valquen-sim as a process on a
// one-frame script, and loads a sound bank of 70 songs and one of 7,000
// from their own indexes; start-up with 7,000 is either's with the bank of
// 7,000 in place of its bank of 70.
void BM_StartUpWith7000SongsAgainst70(benchmark::State& state) {
  const std::string dir = "/tmp/valquen_bench_songs_" + std::to_string(getpid());
  // A folder of assets whose sound index lists `count` songs, and their names.
  auto songs = [&dir](int count) {
    const std::string root = dir + "/" + std::to_string(count);
    std::filesystem::create_directories(root + "/sounds");
    std::ofstream index(root + "/sounds/index.txt");
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      names.push_back("song_" + std::to_string(i));
      index << audio::sound_index_line(names.back(), {44100, 1, 44100 * 60 + i});
    }
    return std::make_pair(FolderAssets(root), names);
  };
  const auto [few_assets, few] = songs(70);
  const auto [many_assets, many] = songs(7000);
  const std::string script = dir + "/one_frame.txt";
  std::ofstream(script) << "frame\n";
  std::chrono::duration<double> app{0}, sim{0}, bank_few{0}, bank_many{0};
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!run({VALQUEN_SIM_PATH, script})) {
      state.SkipWithError("valquen-sim failed");
      break;
    }
    sim += std::chrono::steady_clock::now() - start;
    // Each timed to its first frame (or its bank loaded): the tearing down
    // after is no part of a start-up.
    start = std::chrono::steady_clock::now();
    {
      HeadlessApp headless;
      headless.start();
      headless.scene().run_frame();
      app += std::chrono::steady_clock::now() - start;
    }
    start = std::chrono::steady_clock::now();
    {
      const audio::SoundBank bank = audio::SoundBank::load(few_assets, few, {});
      bank_few += std::chrono::steady_clock::now() - start;
      benchmark::DoNotOptimize(bank.count());
    }
    start = std::chrono::steady_clock::now();
    {
      const audio::SoundBank bank = audio::SoundBank::load(many_assets, many, {});
      bank_many += std::chrono::steady_clock::now() - start;
      benchmark::DoNotOptimize(bank.count());
    }
  }
  std::filesystem::remove_all(dir);
  const double n = static_cast<double>(state.iterations());
  state.counters["app_ms"] = app.count() / n * 1e3;
  state.counters["bank_70_ms"] = bank_few.count() / n * 1e3;
  state.counters["bank_7000_ms"] = bank_many.count() / n * 1e3;
  state.counters["sim_ms"] = sim.count() / n * 1e3;
  state.counters["in_process_7000_over_70"] = (app - bank_few + bank_many) / app;
  state.counters["sim_7000_over_70"] = (sim - bank_few + bank_many) / sim;
}
BENCHMARK(BM_StartUpWith7000SongsAgainst70)->Unit(benchmark::kMillisecond)->MinTime(3);

#ifdef VALQUEN_DESKTOP_PATH
bool have_display(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no DISPLAY: run under xvfb-run -a");
  return false;
}

void BM_DesktopProcessToFirstFrame(benchmark::State& state) {
  if (!have_display(state)) return;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  measure_process(state, {VALQUEN_DESKTOP_PATH, "--frames", "1"});
}
BENCHMARK(BM_DesktopProcessToFirstFrame)->Unit(benchmark::kMillisecond);

// Each iteration runs the app and the floor once, in alternating order, so
// both see the same machine; the figure is the app's time over the floor's.
void BM_DesktopAgainstSdlFloor(benchmark::State& state) {
  if (!have_display(state)) return;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::vector<std::string> app{VALQUEN_DESKTOP_PATH, "--frames", "1"};
  const std::vector<std::string> floor{SDL_FLOOR_PATH};
  std::chrono::duration<double> app_total{0}, floor_total{0};
  bool app_first = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool is_app = (turn == 0) == app_first;
      const auto start = std::chrono::steady_clock::now();
      if (!run(is_app ? app : floor)) {
        state.SkipWithError("the program failed");
        return;
      }
      (is_app ? app_total : floor_total) += std::chrono::steady_clock::now() - start;
    }
    app_first = !app_first;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["app_ms"] = app_total.count() / n * 1e3;
  state.counters["floor_ms"] = floor_total.count() / n * 1e3;
  state.counters["app_over_floor"] = app_total / floor_total;
}
BENCHMARK(BM_DesktopAgainstSdlFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
#endif

}  // namespace
}  // namespace vq
