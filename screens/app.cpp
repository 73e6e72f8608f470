#include "screens/app.h"

#include "runtime/scene.h"

namespace vq {

void install_app(Scene& scene) {
  scene.add_room({"cover", {}});
  scene.set_start_room("cover");
}

}  // namespace vq
