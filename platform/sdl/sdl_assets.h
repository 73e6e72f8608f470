// Asset files through SDL_RWops, so one reader serves a folder on the
// desktop, the APK's assets on Android and the app bundle on iOS.
#pragma once

#include <string>
#include <vector>

#include "runtime/platform_services.h"

namespace vq {

class SdlAssets : public AssetReader {
 public:
  // Roots are searched in order; sounds/ may come from a folder of its own.
  explicit SdlAssets(std::vector<std::string> roots, std::string sounds_dir = {})
      : roots_(std::move(roots)), sounds_dir_(std::move(sounds_dir)) {}
  std::optional<std::string> read(std::string_view path) const override;
  // A file on disk streams from it (only a regular file opens); elsewhere
  // (an APK's assets) it streams through SDL_RWops.
  OpenedAsset open(std::string_view path) const override;

  // The build's assets (the font), then the source tree's; on a phone the
  // APK's assets root or the bundle's resource folder.
  static std::vector<std::string> default_roots();
  // `assets_dir` alone when one is given; otherwise the default roots.
  static std::vector<std::string> roots_for(const std::string& assets_dir);

 private:
  // The files `path` may be, in the order they are tried.
  std::vector<std::string> candidates(std::string_view path) const;
  std::vector<std::string> roots_;
  std::string sounds_dir_;
};

}  // namespace vq
