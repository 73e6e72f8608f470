// The mixer's cost against its floor and its peer, each measured in the same
// run and printed at the end as ratios:
//  - raw decoding: ov_read_float straight from libvorbisfile, written into
//    the same output as the mixer's (interleaved stereo float, 512-frame
//    blocks), 1 and 8 streams, taking turns with the mixer;
//  - SDL_mixer's music path on the same file and output: its mixing
//    callback alone, called on this thread, taking turns with ours;
//  - render() while the frame loop seeks, or starts and drops songs, before
//    every buffer, against render() alone;
//  - a looping sound of 1 or 2 samples against a song;
//  - the sound bank's start-up from the song files, 70 and 700 songs.
// Every time is CPU time of the thread doing the work (so neither sleeps nor
// other processes on a shared machine count), per second of audio unless
// said otherwise; repetitions run interleaved, each from a fresh state. A
// ratio to a peer is taken per repetition, from the two measured in the same
// window, and its median printed; other figures are medians.
//
// Input: the largest song in assets/sounds/ when present, else a few minutes
// of a generated music-like signal encoded at about q3.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <time.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <thread>

#include "audio/mixer.h"
#include "tests/ogg_fixture.h"

namespace vq {
namespace {

using audio::kOutputRate;
constexpr int kBlock = 512;  // frames per render(), as a sound device asks

double thread_cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// Total CPU seconds of `ours` and of `peer` over the run, one call of each an
// iteration, taking turns at going first so that neither always runs on the
// other's warm caches; an iteration's time is ours.
struct PeerTotals {
  double ours = 0;
  double peer = 0;
};
template <typename Ours, typename Peer>
PeerTotals time_against_peer(benchmark::State& state, Ours ours, Peer peer) {
  PeerTotals totals;
  bool ours_first = true;
  for (auto _ : state) {
    double mine, theirs;
    if (ours_first) {
      mine = ours();
      theirs = peer();
    } else {
      theirs = peer();
      mine = ours();
    }
    ours_first = !ours_first;
    state.SetIterationTime(mine);
    totals.ours += mine;
    totals.peer += theirs;
  }
  return totals;
}

// Chords of decaying plucked notes with a little noise: the encoder works as
// hard as on real music.
std::string generated_song(double seconds) {
  const int n = static_cast<int>(seconds * kOutputRate);
  std::vector<float> pcm(n);
  const double notes[] = {220.0, 261.6, 329.6, 392.0, 440.0, 523.3, 659.3};
  unsigned seed = 7;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kOutputRate;
    const int beat = static_cast<int>(t * 4);
    const double since = t - beat / 4.0;
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      const double f = notes[(beat * 3 + k * 2) % 7];
      v += std::exp(-4 * since) * std::sin(2 * std::numbers::pi * f * t) / 3;
    }
    seed = seed * 1664525u + 1013904223u;
    pcm[i] = static_cast<float>(0.5 * v + 0.02 * ((seed >> 9) / 8388608.0 - 1.0));
  }
  return test::encode_ogg(pcm, 1, kOutputRate, 0.3f);
}

std::filesystem::path sounds_dir() {
  return std::filesystem::path(VALQUEN_ASSETS_DIR) / "sounds";
}

std::vector<std::filesystem::path> song_files() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(sounds_dir(), ec)) {
    if (e.path().extension() == ".ogg") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct Input {
  std::string name;
  std::shared_ptr<const std::string> bytes;
};

const Input& input() {
  static const Input in = [] {
    Input best{"", std::make_shared<const std::string>()};
    for (const auto& file : song_files()) {
      if (std::filesystem::file_size(file) <= best.bytes->size()) continue;
      std::ifstream f(file, std::ios::binary);
      std::stringstream ss;
      ss << f.rdbuf();
      best = {file.filename().string(), std::make_shared<const std::string>(ss.str())};
    }
    if (best.bytes->empty()) {
      best = {"generated 180 s", std::make_shared<const std::string>(generated_song(180))};
    }
    return best;
  }();
  return in;
}

// ---- Raw decoding: libvorbisfile alone, into the mixer's output format ----

struct MemoryFile {
  const std::string* bytes;
  std::size_t at = 0;
};

std::size_t mem_read(void* dst, std::size_t size, std::size_t count, void* data) {
  auto* f = static_cast<MemoryFile*>(data);
  const std::size_t n = std::min(size * count, f->bytes->size() - f->at);
  std::memcpy(dst, f->bytes->data() + f->at, n);
  f->at += n;
  return n / size;
}

int mem_seek(void* data, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(data);
  const auto size = static_cast<ogg_int64_t>(f->bytes->size());
  const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(f->at)
                           : whence == SEEK_END ? size
                                                : 0;
  if (base + offset < 0 || base + offset > size) return -1;
  f->at = static_cast<std::size_t>(base + offset);
  return 0;
}

long mem_tell(void* data) {
  return static_cast<long>(static_cast<MemoryFile*>(data)->at);
}

class RawStream {
 public:
  explicit RawStream(const std::string& bytes) : file_{&bytes} {
    ov_open_callbacks(&file_, &vf_, nullptr, 0, {mem_read, mem_seek, nullptr, mem_tell});
    channels_ = ov_info(&vf_, -1)->channels;
  }
  ~RawStream() { ov_clear(&vf_); }
  RawStream(const RawStream&) = delete;
  RawStream& operator=(const RawStream&) = delete;

  void seek(double seconds) { ov_time_seek(&vf_, seconds); }
  // Adds `frames` decoded frames into interleaved stereo `out`, looping.
  void add(float* out, int frames) {
    for (int done = 0; done < frames;) {
      float** pcm = nullptr;
      int link = 0;
      const long n = ov_read_float(&vf_, &pcm, frames - done, &link);
      if (n <= 0) {
        ov_pcm_seek(&vf_, 0);
        continue;
      }
      float* o = out + 2 * done;
      const float* l = pcm[0];
      const float* r = channels_ > 1 ? pcm[1] : pcm[0];
      for (long i = 0; i < n; ++i) {
        o[2 * i] += l[i];
        o[2 * i + 1] += r[i];
      }
      done += static_cast<int>(n);
    }
  }

 private:
  MemoryFile file_;
  OggVorbis_File vf_{};
  int channels_ = 1;
};

// ---- Our mixer ----

std::unique_ptr<audio::Mixer> mixer_of_input(SoundId& s) {
  audio::SoundBank bank;
  s = bank.add("song", *input().bytes);
  return std::make_unique<audio::Mixer>(std::move(bank), audio::Drive::kExternal);
}

// Our mixer with N voices of the song and raw decoding of N streams of it,
// a second of each per iteration, taking turns which goes first, so that both
// see the same machine. The manual time is ours; the counters give raw
// decoding's time and ours over it for this repetition.
void BM_MixerAgainstRaw(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  SoundId s;
  auto mixer = mixer_of_input(s);
  std::vector<std::unique_ptr<RawStream>> raw;
  for (int i = 0; i < voices; ++i) {
    mixer->set_position(AudioRef::whole(s), i * 10.0);
    mixer->start(s, 0, true);
    raw.push_back(std::make_unique<RawStream>(*input().bytes));
    raw.back()->seek(i * 10.0);
  }
  std::vector<float> out(2 * kBlock);
  auto one_second_ours = [&] {
    const double t0 = thread_cpu_seconds();
    for (int done = 0; done < kOutputRate; done += kBlock) {
      mixer->render(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
    }
    return thread_cpu_seconds() - t0;
  };
  auto one_second_raw = [&] {
    const double t0 = thread_cpu_seconds();
    for (int done = 0; done < kOutputRate; done += kBlock) {
      std::fill(out.begin(), out.end(), 0.0f);
      for (auto& stream : raw) stream->add(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
    }
    return thread_cpu_seconds() - t0;
  };
  const PeerTotals t = time_against_peer(state, one_second_ours, one_second_raw);
  state.counters["raw_ms"] = 1e3 * t.peer / static_cast<double>(state.iterations());
  state.counters["over_raw"] = t.peer > 0 ? t.ours / t.peer : 0.0;
  state.SetLabel(input().name);
}
BENCHMARK(BM_MixerAgainstRaw)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime();

// render() alone, per buffer, while before every buffer the frame loop
// (arg 1) seeks the playing song to a new place, or (arg 2) drops it and
// starts another playback part way. Only render()'s time counts: opening
// is the frame loop's.
void BM_RenderBufferWithFrameLoopChurn(benchmark::State& state) {
  const int churn = static_cast<int>(state.range(0));
  SoundId s;
  auto mixer = mixer_of_input(s);
  const double length = mixer->length(s);
  AudioRef playing = AudioRef::playback(s, mixer->start(s, 0, true));
  std::vector<float> out(2 * kBlock);
  unsigned seed = 1;
  for (auto _ : state) {
    seed = seed * 1664525u + 1013904223u;
    const double at = (seed >> 8) / 16777216.0 * length;
    if (churn == 1) {
      mixer->set_position(playing, at);
    } else if (churn == 2) {
      mixer->stop(playing);
      mixer->set_position(AudioRef::whole(s), at);
      playing = AudioRef::playback(s, mixer->start(s, 0, true));
      mixer->frame_elapsed(0);  // frees what render() finished with
    }
    const double t0 = thread_cpu_seconds();
    mixer->render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    state.SetIterationTime(thread_cpu_seconds() - t0);
  }
}
BENCHMARK(BM_RenderBufferWithFrameLoopChurn)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// A looping sound of `range(0)` samples, per second of audio.
void BM_ShortLoop(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  std::vector<float> pcm(length, 0.25f);
  audio::SoundBank bank;
  const SoundId s = bank.add("short", test::encode_ogg(pcm, 1, kOutputRate));
  audio::Mixer mixer(std::move(bank), audio::Drive::kExternal);
  mixer.start(s, 0, true);
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    const double t0 = thread_cpu_seconds();
    for (int done = 0; done < kOutputRate; done += kBlock) mixer.render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    state.SetIterationTime(thread_cpu_seconds() - t0);
  }
}
BENCHMARK(BM_ShortLoop)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- The sound bank's start-up from the song files ----

// The app's song files, each listed `copies` times under its own name, with
// every byte read counted.
struct CountedFiles : AssetReader {
  std::vector<std::filesystem::path> files = song_files();
  mutable std::int64_t bytes_read = 0;

  std::optional<std::string> read(std::string_view) const override { return std::nullopt; }
  OpenedAsset open(std::string_view path) const override {
    // "sounds/N.ogg": the Nth name, of file N modulo the count.
    const std::size_t n = std::strtoul(std::string(path.substr(7)).c_str(), nullptr, 10);
    OpenedAsset opened = open_file_source(files[n % files.size()].string());
    if (opened.source) opened.source = std::make_unique<Counted>(std::move(opened.source), *this);
    return opened;
  }
  struct Counted : ByteSource {
    Counted(std::unique_ptr<ByteSource> s, const CountedFiles& owner)
        : s(std::move(s)), owner(owner) {}
    std::uint64_t size() const override { return s->size(); }
    std::int64_t read_at(std::uint64_t offset, void* out, std::size_t n) override {
      const std::int64_t got = s->read_at(offset, out, n);
      owner.bytes_read += std::max<std::int64_t>(got, 0);
      return got;
    }
    std::unique_ptr<ByteSource> s;
    const CountedFiles& owner;
  };
};

double kb_read_per_song = std::nan("");

void BM_SoundBankFromFiles(benchmark::State& state) {
  CountedFiles files;
  if (files.files.empty()) return state.SkipWithError("no songs in assets/sounds");
  std::vector<std::string> names;
  for (int i = 0; i < state.range(0); ++i) names.push_back(std::to_string(i));
  const std::vector<std::string_view> views(names.begin(), names.end());
  std::int64_t reads = 0;
  for (auto _ : state) {
    files.bytes_read = 0;
    const auto t0 = std::chrono::steady_clock::now();
    audio::SoundBank bank = audio::SoundBank::load(files, views, {});
    benchmark::DoNotOptimize(bank.count());
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    reads = files.bytes_read;
  }
  kb_read_per_song = reads / 1024.0 / static_cast<double>(names.size());
  state.counters["kB_read_per_song"] = kb_read_per_song;
}
BENCHMARK(BM_SoundBankFromFiles)->Arg(70)->Arg(700)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- SDL_mixer ----

// SDL_mixer mixes only in the callback it gives SDL's audio device. To time
// that callback and nothing else, this program stands in for SDL's
// SDL_OpenAudioDevice and SDL_PauseAudioDevice (a program's own definitions
// come before a library's): the device opens as usual, on the dummy driver,
// but never starts, and the benchmark calls SDL_mixer's callback itself, on
// this thread, for 512 frames at a time as ours mixes. No driver, no device
// thread and no sleep is charged to it.
SDL_AudioCallback sdl_mixer_callback = nullptr;
void* sdl_mixer_userdata = nullptr;

}  // namespace
}  // namespace vq

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                                 const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int /*allowed_changes*/) {
  using Open = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  vq::sdl_mixer_callback = desired->callback;
  vq::sdl_mixer_userdata = desired->userdata;
  // Exactly the format asked for, so that SDL converts nothing.
  return real(device, iscapture, desired, obtained, 0);
}

extern "C" void SDL_PauseAudioDevice(SDL_AudioDeviceID, int) {}  // never started

namespace vq {
namespace {

bool open_sdl_mixer() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kOutputRate, AUDIO_F32SYS, 2, kBlock) != 0) return false;
  return sdl_mixer_callback != nullptr;
}

void close_sdl_mixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

// Our mixer, or raw decoding (arg 0, the floor), against SDL_mixer playing
// the song as music (Mix_LoadMUS_RW: it streams, decoding as it plays, as
// ours does), a second of each per iteration, taking turns which goes first.
// The manual time is ours (or raw decoding's); the counters give SDL_mixer's
// and the ratio for this repetition.
void BM_MixerAgainstSdlMixer(benchmark::State& state) {
  if (!open_sdl_mixer()) return state.SkipWithError(SDL_GetError());
  Mix_Music* music = Mix_LoadMUS_RW(
      SDL_RWFromConstMem(input().bytes->data(), static_cast<int>(input().bytes->size())), 1);
  if (!music || Mix_PlayMusic(music, -1) != 0) {
    close_sdl_mixer();
    return state.SkipWithError(Mix_GetError());
  }
  const bool ours = state.range(0) == 1;
  SoundId s;
  auto mixer = mixer_of_input(s);
  mixer->start(s, 0, true);
  RawStream raw(*input().bytes);
  std::vector<float> out(2 * kBlock);
  auto one_second_ours = [&] {
    const double t0 = thread_cpu_seconds();
    for (int done = 0; done < kOutputRate; done += kBlock) {
      if (ours) {
        mixer->render(out.data(), kBlock);
      } else {
        std::fill(out.begin(), out.end(), 0.0f);
        raw.add(out.data(), kBlock);
      }
      benchmark::DoNotOptimize(out.data());
    }
    return thread_cpu_seconds() - t0;
  };
  auto one_second_sdl = [&] {
    const double t0 = thread_cpu_seconds();
    for (int done = 0; done < kOutputRate; done += kBlock) {
      sdl_mixer_callback(sdl_mixer_userdata, reinterpret_cast<Uint8*>(out.data()),
                         static_cast<int>(out.size() * sizeof(float)));
      benchmark::DoNotOptimize(out.data());
    }
    return thread_cpu_seconds() - t0;
  };
  const PeerTotals t = time_against_peer(state, one_second_ours, one_second_sdl);
  Mix_HaltMusic();
  Mix_FreeMusic(music);
  close_sdl_mixer();
  state.counters["sdl_ms"] = 1e3 * t.peer / static_cast<double>(state.iterations());
  state.counters["over_sdl"] = t.peer > 0 ? t.ours / t.peer : 0.0;
}
BENCHMARK(BM_MixerAgainstSdlMixer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- The ratios, from the medians of this run ----

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      std::string name = r.run_name.str();
      name = name.substr(0, name.rfind("/manual_time"));
      seconds_[name].push_back(r.real_accumulated_time / static_cast<double>(r.iterations));
      for (const auto& [counter, value] : r.counters) {
        seconds_[name + ":" + counter].push_back(value / 1e3);  // ms() gives it back
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratios() const {
    std::printf("\nMedians of this run (thread CPU time; the sound bank in wall time):\n");
    const double song_second = ms("BM_MixerAgainstRaw/1");
    for (int voices : {1, 8}) {
      const std::string run = "BM_MixerAgainstRaw/" + std::to_string(voices);
      const std::string n = std::to_string(voices);
      line(("raw ov_read_float, " + n + " stream(s), ms per s").c_str(), ms(run + ":raw_ms"), 0,
           "");
      line(("our mixer, " + n + " voice(s), ms per s").c_str(), ms(run), 0, "");
      line("  of raw decoding, median of pairs (target < 1.15)", ms(run + ":over_raw"), 0, "");
    }
    const double buf = ms("BM_RenderBufferWithFrameLoopChurn/0");
    line("SDL_mixer music, ms per s", ms("BM_MixerAgainstSdlMixer/1:sdl_ms"), 0, "");
    line("our mixer, 1 voice, ms per s", ms("BM_MixerAgainstSdlMixer/1"), 0, "");
    line("  of SDL_mixer's, median of pairs (target < 0.8)",
         ms("BM_MixerAgainstSdlMixer/1:over_sdl"), 0, "");
    line("raw ov_read_float (the floor), ms per s", ms("BM_MixerAgainstSdlMixer/0"), 0, "");
    line("  of SDL_mixer's, median of pairs", ms("BM_MixerAgainstSdlMixer/0:over_sdl"), 0, "");
    line("render() of 512 frames, ms", buf, 0, "");
    line("  the frame loop seeking before each", ms("BM_RenderBufferWithFrameLoopChurn/1"), buf,
         "of render() alone");
    line("  dropping and starting a song before each", ms("BM_RenderBufferWithFrameLoopChurn/2"),
         buf, "of render() alone");
    line("a 1-sample loop, ms per s", ms("BM_ShortLoop/1"), song_second, "of a song's second");
    line("a 2-sample loop, ms per s", ms("BM_ShortLoop/2"), song_second, "of a song's second");
    line("sound bank from 70 song files, ms", ms("BM_SoundBankFromFiles/70"), 0, "");
    line("sound bank from 700 song files, ms", ms("BM_SoundBankFromFiles/700"), 0, "");
    line("  read of each song at start-up, kB", kb_read_per_song, 0, "");
  }

 private:
  // The median in ms, or NaN when the benchmark did not run.
  double ms(const std::string& name) const {
    auto it = seconds_.find(name);
    if (it == seconds_.end()) return std::nan("");
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return 1e3 * (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
  }
  static void line(const char* what, double value, double peer, const char* ratio_text) {
    if (std::isnan(value) || std::isnan(peer)) return;  // a benchmark left out
    if (value == 0) {                                   // a heading
      std::printf("  %s\n", what);
      return;
    }
    std::printf("  %-46s %9.4f", what, value);
    if (peer > 0) std::printf("   %.3f %s", value / peer, ratio_text);
    std::printf("\n");
  }

  std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace
}  // namespace vq

// Five repetitions run interleaved, unless the command line says otherwise.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  auto given = [&](const char* flag) {
    return std::any_of(args.begin(), args.end(), [&](const char* a) {
      return std::strncmp(a, flag, std::strlen(flag)) == 0;
    });
  };
  char repetitions[] = "--benchmark_repetitions=5";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  if (!given("--benchmark_repetitions")) args.push_back(repetitions);
  if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleave);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  vq::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
