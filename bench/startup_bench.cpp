// Start-up to the first frame drawn, against a 100 ms target:
//  - in process: HeadlessApp construction (sprites, catalogue, the 70 songs
//    from the sound index), start, one frame;
//  - as a process: valquen-sim on a one-frame script, and the desktop app
//    with --frames 1 (needs a display: run this under xvfb-run -a). Both
//    include the process's exit. The desktop app is also measured against
//    its floor, an SDL program that opens a window and renderer, presents
//    once and quits, run alternately with it in the same benchmark.
// And each of the three with 7,000 songs against the app's 70, from asset
// folders that differ only in their catalogue and sound index.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_index.h"
#include "platform/common/folder_assets.h"
#include "platform/headless/headless_app.h"
#include "playback/catalogue.h"
#include "tests/scratch_dir.h"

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
  const testing::ScratchDir scratch("valquen_bench_script");
  const std::string script = (scratch / "one_frame.txt").string();
  std::ofstream(script) << "frame\n";
  measure_process(state, {VALQUEN_SIM_PATH, script});
}
BENCHMARK(BM_SimProcessToFirstFrame)->Unit(benchmark::kMillisecond);

// A folder of the app's assets with `count` songs: the real 70 first, then
// more of the same kind, each with a catalogue line and a sound index line
// (in catalogue order, as `make sound-index` writes it) and a song file
// (a link to one of the real songs). Its sprites and fonts are the app's.
class ManySongs {
 public:
  explicit ManySongs(int count) : dir_("valquen_bench_songs") {
    namespace fs = std::filesystem;
    const fs::path source = default_assets_dir();
    fs::create_directory_symlink(fs::absolute(source / "sprites"), dir_ / "sprites");
    fs::create_directory_symlink(fs::absolute(fs::path(VALQUEN_BUILD_ASSETS) / "fonts"),
                                 dir_ / "fonts");
    fs::create_directory(dir_ / "sounds");
    const Catalogue catalogue = Catalogue::load(FolderAssets(source));
    const std::vector<CatalogueEntry>& real = catalogue.entries();
    const auto real_index = audio::parse_sound_index(read(source / "sounds" / "index.txt"));
    std::ofstream catalogue_file(dir_ / "catalogue.txt"), index(dir_ / "sounds" / "index.txt");
    for (int i = 0; i < count; ++i) {
      const CatalogueEntry& like = real[i % real.size()];
      const bool is_real = i < static_cast<int>(real.size());
      const std::string asset(like.asset);
      const std::string name = is_real ? asset : "song_" + std::to_string(i);
      const std::string title =
          std::string(like.title) + (is_real ? "" : " " + std::to_string(i / real.size()));
      catalogue_file << i << "\t" << name << "\t" << title << "\n";
      index << audio::sound_index_line(name, real_index.at(asset));
      fs::create_symlink(fs::absolute(source / "sounds" / (asset + ".ogg")),
                         dir_ / "sounds" / (name + ".ogg"));
    }
  }
  std::string path() const { return dir_.path().string(); }

 private:
  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  testing::ScratchDir dir_;
};

using Seconds = std::chrono::duration<double>;

// The app in process, constructed, started and one frame run, from `assets`;
// its tearing down after is no part of a start-up.
Seconds app_to_first_frame(const std::string& assets) {
  HeadlessOptions options;
  options.assets_dir = assets;
  const auto start = std::chrono::steady_clock::now();
  HeadlessApp app(options);
  app.start();
  app.scene().run_frame();
  return std::chrono::steady_clock::now() - start;
}

// A program run to its end; nullopt when it failed.
std::optional<Seconds> process_time(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  if (!run(args)) return std::nullopt;
  return std::chrono::steady_clock::now() - start;
}

// A figure with the app's 70 songs and with 7,000, the two taken one after
// the other in alternating order, so that both see the same machine. The
// ratio is the median of each pair's: a moment of load elsewhere spoils one
// pair, not the figure.
class AgainstSeventy {
 public:
  // `take(few)` times one start-up, with 70 songs or with 7,000.
  template <typename Take>
  bool measure(const Take& take) {
    Seconds pair[2];  // [0]: with 70, [1]: with 7,000
    for (int turn = 0; turn < 2; ++turn) {
      const bool few_turn = (turn == 0) == few_first_;
      const std::optional<Seconds> took = take(few_turn);
      if (!took) return false;
      pair[few_turn ? 0 : 1] = *took;
    }
    few_ += pair[0];
    many_ += pair[1];
    ratios_.push_back(pair[1] / pair[0]);
    few_first_ = !few_first_;
    return true;
  }
  void report(benchmark::State& state, const std::string& name) {
    const double n = static_cast<double>(state.iterations());
    state.counters[name + "_70_ms"] = few_.count() / n * 1e3;
    state.counters[name + "_7000_ms"] = many_.count() / n * 1e3;
    if (ratios_.empty()) return;
    const auto middle = ratios_.begin() + static_cast<std::ptrdiff_t>(ratios_.size() / 2);
    std::nth_element(ratios_.begin(), middle, ratios_.end());
    state.counters[name + "_7000_over_70"] = *middle;
  }

 private:
  Seconds few_{0}, many_{0};
  std::vector<double> ratios_;
  bool few_first_ = true;
};

// Start-up to the first frame with 7,000 songs against start-up with the
// app's 70, every song in the catalogue and the sound index: in process,
// and valquen-sim as a process on a one-frame script.
void BM_StartUpWith7000SongsAgainst70(benchmark::State& state) {
  const ManySongs few(70), many(7000);
  const testing::ScratchDir scratch("valquen_bench_script");
  const std::string script = (scratch / "one_frame.txt").string();
  std::ofstream(script) << "frame\n";
  AgainstSeventy in_process, sim;
  for (auto _ : state) {
    in_process.measure([&](bool few_turn) -> std::optional<Seconds> {
      return app_to_first_frame((few_turn ? few : many).path());
    });
    if (!sim.measure([&](bool few_turn) {
          return process_time(
              {VALQUEN_SIM_PATH, "--assets", (few_turn ? few : many).path(), script});
        })) {
      state.SkipWithError("valquen-sim failed");
      return;
    }
  }
  in_process.report(state, "app");
  sim.report(state, "sim");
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

// The desktop app's start-up to its first frame, spawn to exit, with 7,000
// songs against the app's 70.
void BM_DesktopWith7000SongsAgainst70(benchmark::State& state) {
  if (!have_display(state)) return;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const ManySongs few(70), many(7000);
  AgainstSeventy desktop;
  for (auto _ : state) {
    if (!desktop.measure([&](bool few_turn) {
          return process_time(
              {VALQUEN_DESKTOP_PATH, "--assets", (few_turn ? few : many).path(), "--frames", "1"});
        })) {
      state.SkipWithError("the desktop app failed");
      return;
    }
  }
  desktop.report(state, "desktop");
}
BENCHMARK(BM_DesktopWith7000SongsAgainst70)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(6);
#endif

}  // namespace
}  // namespace vq
