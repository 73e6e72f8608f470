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

std::optional<std::string> read_rw_file(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string bytes;
  char chunk[16384];
  size_t got = 0;
  while ((got = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0) bytes.append(chunk, got);
  SDL_RWclose(rw);
  return bytes;
}

std::vector<std::string> SdlAssets::candidates(std::string_view path) const {
  if (auto sound = redirected_sound_path(path, sounds_dir_)) return {*sound};
  std::vector<std::string> files;
  for (const std::string& root : roots_) {
    files.push_back(root.empty() ? std::string(path) : root + "/" + std::string(path));
  }
  return files;
}

std::optional<std::string> SdlAssets::read(std::string_view path) const {
  for (const std::string& file : candidates(path)) {
    if (auto bytes = read_rw_file(file)) return bytes;
  }
  return std::nullopt;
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
