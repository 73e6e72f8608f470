#include "platform/common/folder_assets.h"

namespace vq {

std::optional<std::string> redirected_sound_path(std::string_view path,
                                                 const std::string& sounds_dir) {
  constexpr std::string_view kSounds = "sounds/";
  if (sounds_dir.empty() || path.substr(0, kSounds.size()) != kSounds) return std::nullopt;
  return sounds_dir + "/" + std::string(path.substr(kSounds.size()));
}

std::string FolderAssets::full_path(std::string_view path) const {
  if (auto sound = redirected_sound_path(path, sounds_dir_)) return *sound;
  return root_ + "/" + std::string(path);
}

// Only a regular file, and a bounded one: a FIFO would wait for a writer,
// a link to /dev/zero would never end.
std::optional<std::string> FolderAssets::read(std::string_view path) const {
  std::string problem;
  return read_whole(open_file_source(full_path(path)), kMaxWholeAssetBytes, problem);
}

OpenedAsset FolderAssets::open(std::string_view path) const {
  return open_file_source(full_path(path));
}

}  // namespace vq
