// The menu and exit controls placed by the rooms' layouts.
#pragma once

namespace vq {

class Scene;

void register_menu_controls(Scene& scene);

}  // namespace vq
