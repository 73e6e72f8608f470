// Whole-file reads of assets are bounded: only a regular file is read (a
// FIFO waits for a writer, /dev/zero never ends), and never more than its
// limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/common/folder_assets.h"
#include "runtime/asset_reader.h"
#include "tests/scratch_dir.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

TEST(AssetReads, TextAssetsAreRegularFilesOfBoundedSize) {
  testing::ScratchDir dir("valquen_asset_reads");
  std::ofstream(dir / "small.txt") << "sound_1 Twinkle\n";
  std::ofstream(dir / "large.txt") << std::string(kMaxTextAssetBytes + 1, 'x');
  std::ofstream(dir / "largest.txt") << std::string(kMaxTextAssetBytes, 'x');
  ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.txt");
  fs::create_directory(dir / "folder.txt");
  const FolderAssets assets(dir.path().string());
  const struct {
    const char* path;
    bool read;
    const char* problem;
  } cases[] = {
      {"small.txt", true, ""},           {"largest.txt", true, ""},
      {"large.txt", false, "too large"}, {"fifo.txt", false, "not a file"},
      {"zero.txt", false, "not a file"}, {"folder.txt", false, "not a file"},
      {"none.txt", false, "missing"},
  };
  for (const auto& c : cases) {
    std::string problem;
    const std::optional<std::string> text = read_text_asset(assets, c.path, problem);
    EXPECT_EQ(text.has_value(), c.read) << c.path;
    EXPECT_EQ(problem, c.problem) << c.path;
    std::vector<std::string> lines;
    read_required(assets, c.path, ProblemReport::into(lines));
    const std::vector<std::string> want =
        c.read ? std::vector<std::string>{} : std::vector{std::string(c.path) + ": " + c.problem};
    EXPECT_EQ(lines, want);
    // Other whole-file reads (pictures, fonts) refuse what is no file too.
    EXPECT_EQ(assets.read(c.path).has_value(), c.read || c.problem == std::string("too large"))
        << c.path;
  }
}

}  // namespace
}  // namespace vq
