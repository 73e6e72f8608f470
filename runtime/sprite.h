// Sprites as the runtime knows them headless: size, origin and frame count.
// The pictures themselves are the drawing backend's business.
//
// The manifest (assets/sprites/sprites.txt) has one sprite a line:
//   NAME WIDTH HEIGHT XORIGIN YORIGIN FRAMES
// '#' starts a comment. A one-frame sprite's picture is sprites/NAME.svg; a
// sprite of several frames has sprites/NAME_0.svg, sprites/NAME_1.svg, ...
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/problem_report.h"

namespace vq {

class AssetReader;

struct Sprite {
  std::string name;
  double width = 0;
  double height = 0;
  double xorigin = 0;  // distance of the origin from the left edge
  double yorigin = 0;  // distance of the origin from the top edge
  int frames = 1;

  // Asset path of one frame's picture.
  std::string frame_path(int frame) const;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

// The sprite placed with its origin at (x, y).
Box sprite_box(const Sprite& sprite, double x, double y);

class SpriteSet {
 public:
  // Parses a manifest; bad lines are skipped and reported.
  static SpriteSet parse(std::string_view manifest, const ProblemReport& report = {});
  static SpriteSet load(const AssetReader& assets, const ProblemReport& report = {});

  void add(Sprite sprite);
  const Sprite* find(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

inline constexpr std::string_view kSpriteManifestPath = "sprites/sprites.txt";

}  // namespace vq
