#include "platform/sdl/sdl_assets.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/common/folder_assets.h"
#include "platform/sdl/rw_source.h"

#ifndef VALQUEN_BUILD_ASSETS
#define VALQUEN_BUILD_ASSETS "assets"
#endif
#ifndef VALQUEN_SOURCE_ASSETS
#define VALQUEN_SOURCE_ASSETS "assets"
#endif

namespace vq {

std::vector<std::string> SdlAssets::candidates(std::string_view path) const {
  if (auto sound = redirected_sound_path(path, sounds_dir_)) return {*sound};
  std::vector<std::string> files;
  for (const std::string& root : roots_) {
    files.push_back(root.empty() ? std::string(path) : root + "/" + std::string(path));
  }
  return files;
}

// A file on disk only if it is a regular one, and a bounded one (a FIFO
// would wait for a writer, a link to /dev/zero would never end); elsewhere
// (an APK's assets) through SDL.
std::optional<std::string> SdlAssets::read(std::string_view path) const {
  std::string problem;
  return read_whole(open(path), kMaxWholeAssetBytes, problem);
}

OpenedAsset SdlAssets::open(std::string_view path) const {
  for (const std::string& file : candidates(path)) {
    OpenedAsset opened = open_file_source(file);
    if (opened.problem != "missing") return opened;
  }
  // Not on disk (an APK's assets): streamed through SDL all the same.
  for (const std::string& file : candidates(path)) {
    if (std::unique_ptr<RwSource> source = RwSource::open(file)) return {std::move(source), {}};
  }
  return {nullptr, "missing"};
}

std::vector<std::string> SdlAssets::default_roots() {
  const std::string platform = SDL_GetPlatform();
  // Android: relative paths open from the APK's assets folder.
  if (platform == "Android") return {""};
  if (platform == "iOS") {
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "assets" : "assets";
    SDL_free(base);
    return {root};
  }
  return {VALQUEN_BUILD_ASSETS, VALQUEN_SOURCE_ASSETS};
}

std::vector<std::string> SdlAssets::roots_for(const std::string& assets_dir) {
  if (assets_dir.empty()) return default_roots();
  return {assets_dir};
}

}  // namespace vq
