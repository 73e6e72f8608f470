// Installs the whole app into a scene: every element kind and every room.
#pragma once

namespace vq {

class Scene;

void install_app(Scene& scene);

}  // namespace vq
