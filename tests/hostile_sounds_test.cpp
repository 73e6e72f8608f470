// Crafted and damaged song files, kept beside the project (../shared/hostile
// from its root; see the README there): each must be a bad asset, named
// once in the log and silent from then on, with no crash, hang or noise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/mixer.h"
#include "tests/ogg_checksums.h"

namespace vq {
namespace {

std::vector<std::filesystem::path> hostile_files() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(VALQUEN_HOSTILE_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".ogg" || ext == ".bin") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

struct Played {
  std::vector<std::string> logs;
  bool playable = true;
  double length = 0;
  float peak = 0;
  std::int64_t loud = 0;  // samples at full scale
};

// Loaded and played to its end (or until it is found out), twice, as the
// device would pull it.
Played play(std::string bytes, const std::string& file) {
  Played played;
  audio::SoundBank bank([&](std::string_view line) { played.logs.emplace_back(line); });
  bank.add("hostile", std::move(bytes), file);
  audio::Mixer mixer(std::move(bank), audio::Drive::kExternal);
  std::vector<float> out(2 * 4096);
  for (int round = 0; round < 2; ++round) {
    const AudioRef ref = AudioRef::playback(0, mixer.start(0, 1, false));
    for (int block = 0; block < 2000 && mixer.is_playing(ref); ++block) {
      mixer.render(out.data(), 4096);
      mixer.frame_elapsed(4096.0 / audio::kOutputRate);
      for (float s : out) {
        played.peak = std::max(played.peak, std::abs(s));
        played.loud += std::abs(s) >= 0.999f;
      }
    }
  }
  played.playable = mixer.bank().get(0)->playable();
  played.length = mixer.length(0);
  return played;
}

TEST(HostileSounds, EachIsABadAssetNamedOnceAndSilent) {
  // The folder is part of what this test checks: without it, fail.
  ASSERT_TRUE(std::filesystem::is_directory(VALQUEN_HOSTILE_DIR))
      << VALQUEN_HOSTILE_DIR << " is missing";
  const auto files = hostile_files();
  ASSERT_FALSE(files.empty()) << "no hostile files in " << VALQUEN_HOSTILE_DIR;
  for (const auto& path : files) {
    const std::string file = "sounds/" + path.filename().string();
    const std::string bytes = read_file(path);
    std::string fixed = bytes;
    test::fix_page_crcs(fixed);
    // As it is, and with its checksums made whole (as the fuzzer tries it).
    for (const std::string* form : {&bytes, static_cast<const std::string*>(&fixed)}) {
      const Played played = play(*form, file);
      EXPECT_FALSE(played.playable) << file;
      EXPECT_EQ(played.length, 0.0) << file;
      EXPECT_LE(played.peak, 1.0f) << file;
      EXPECT_LT(played.loud, 100) << file << ": noise reached the mix";
      ASSERT_EQ(played.logs.size(), 1u) << file;
      EXPECT_NE(played.logs[0].find(file), std::string::npos) << played.logs[0];
      EXPECT_NE(played.logs[0].find("it will play as silence"), std::string::npos)
          << played.logs[0];
    }
  }
}

}  // namespace
}  // namespace vq
