#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/platform_services.h"

namespace vq {

// The sounds redirect both front ends offer (--sounds DIR): with a folder
// given, "sounds/NAME" is DIR/NAME; otherwise nothing.
std::optional<std::string> redirected_sound_path(std::string_view path,
                                                 const std::string& sounds_dir);

// Reads assets from a folder on disk; sounds may come from another folder.
class FolderAssets : public AssetReader {
 public:
  explicit FolderAssets(std::string root, std::string sounds_dir = {})
      : root_(std::move(root)), sounds_dir_(std::move(sounds_dir)) {}
  std::optional<std::string> read(std::string_view path) const override;
  OpenedAsset open(std::string_view path) const override;

 private:
  std::string full_path(std::string_view path) const;
  std::string root_;
  std::string sounds_dir_;
};

}  // namespace vq
