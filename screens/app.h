// Installs the whole app into a scene: every element kind and every room.
#pragma once

namespace vq {

class Scene;
class AssetReader;

// Reads the catalogue from `assets`; problems go to the debug log.
void install_app(Scene& scene, const AssetReader& assets);

}  // namespace vq
