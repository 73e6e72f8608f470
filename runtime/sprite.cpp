#include "runtime/sprite.h"

#include <sstream>

#include "runtime/platform_services.h"

namespace vq {

std::string Sprite::frame_path(int frame) const {
  if (frames <= 1) return "sprites/" + name + ".svg";
  return "sprites/" + name + "_" + std::to_string(frame) + ".svg";
}

Box sprite_box(const Sprite& sprite, double x, double y) {
  const double left = x - sprite.xorigin;
  const double top = y - sprite.yorigin;
  return {left, top, left + sprite.width, top + sprite.height};
}

SpriteSet SpriteSet::parse(std::string_view manifest, const ProblemReport& report) {
  SpriteSet set;
  std::istringstream in{std::string(manifest)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    Sprite sprite;
    if (!(fields >> sprite.name)) continue;  // blank or comment
    std::string rest;
    if (!(fields >> sprite.width >> sprite.height >> sprite.xorigin >> sprite.yorigin >>
          sprite.frames) ||
        (fields >> rest) || sprite.frames < 1 || sprite.width <= 0 || sprite.height <= 0) {
      report("sprite manifest line " + std::to_string(number) + ": bad entry");
      continue;
    }
    set.add(std::move(sprite));
  }
  return set;
}

SpriteSet SpriteSet::load(const AssetReader& assets, const ProblemReport& report) {
  const auto text = read_required(assets, kSpriteManifestPath, report);
  return text ? parse(*text, report) : SpriteSet{};
}

void SpriteSet::add(Sprite sprite) {
  std::string key = sprite.name;
  sprites_[key] = std::move(sprite);
}

const Sprite* SpriteSet::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace vq
