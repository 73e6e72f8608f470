// Peak memory with the 70 app sounds loaded and one playing, against their
// compressed size; the wall time of loading them from the files; and the
// largest song file, its size and length (the figures the docs quote).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio/mixer.h"

namespace {

long status_kb(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key) + 1));
  }
  return -1;
}

struct Files : vq::AssetReader {
  std::filesystem::path root;
  mutable long total = 0;
  std::optional<std::string> read(std::string_view path) const override {
    std::ifstream f(root / std::string(path), std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  vq::OpenedAsset open(std::string_view path) const override {
    vq::OpenedAsset opened = vq::open_file_source((root / std::string(path)).string());
    if (opened.source) total += static_cast<long>(opened.source->size());
    return opened;
  }
};

std::vector<std::string> song_names() {
  std::vector<std::string> names;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(VALQUEN_ASSETS_DIR) + "/sounds")) {
    if (e.path().extension() == ".ogg") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int main() {
  Files files;
  files.root = VALQUEN_ASSETS_DIR;
  const long before = status_kb("VmHWM:");
  int bad = 0;
  const auto t0 = std::chrono::steady_clock::now();
  const std::vector<std::string> names = song_names();
  auto mixer = vq::audio::make_mixer(
      files, {names.begin(), names.end()}, [&](std::string_view) { ++bad; },
      vq::audio::Drive::kFrameClock);
  const auto t1 = std::chrono::steady_clock::now();
  const long song_bytes = files.total;  // before playing opens a song again
  const long loaded = status_kb("VmHWM:");
  mixer->start(0, 10, true);
  for (int i = 0; i < 60 * 30; ++i) mixer->frame_elapsed(1.0 / 60);  // 30 s of play
  const long playing = status_kb("VmHWM:");
  std::printf("sounds: %d (%d bad), compressed: %.1f MB (%ld bytes)\n", mixer->sound_count(), bad,
              song_bytes / 1e6, song_bytes);
  vq::SoundId largest = vq::kNoSound;
  std::uintmax_t largest_bytes = 0;
  for (vq::SoundId id = 0; id < mixer->sound_count(); ++id) {
    std::error_code error;
    const auto size = std::filesystem::file_size(files.root / mixer->bank().file(id), error);
    if (!error && size > largest_bytes) largest = id, largest_bytes = size;
  }
  if (largest != vq::kNoSound) {
    std::printf("largest song: %s, %ju bytes, %.1f s\n", mixer->bank().file(largest).c_str(),
                largest_bytes, mixer->length(largest));
  }
  std::printf("load time: %.1f ms (file reads and headers)\n",
              std::chrono::duration<double, std::milli>(t1 - t0).count());
  std::printf("peak RSS: %.1f MB at start, %.1f MB loaded, %.1f MB after 30 s of one playing\n",
              before / 1024.0, loaded / 1024.0, playing / 1024.0);
  std::printf("growth while playing: %.2f MB\n", (playing - loaded) / 1024.0);
  // The lengths start-up read, against a full decoder open.
  int mismatches = 0;
  for (vq::SoundId id = 0; id < mixer->sound_count(); ++id) {
    const vq::audio::Sound* s = mixer->bank().get(id);
    if (!s->playable()) continue;
    auto bytes = files.read(mixer->bank().file(id));
    auto stream = vq::audio::open_vorbis(std::make_shared<const std::string>(bytes.value_or("")));
    if (!stream || stream->frames() != s->frames || stream->rate() != s->rate) ++mismatches;
  }
  std::printf("lengths differing from the decoder's: %d\n", mismatches);
  return playing / 1024.0 < 60.0 && mismatches == 0 ? 0 : 1;
}
