#include "screens/app.h"

#include "outreach/ads.h"
#include "outreach/store_links.h"
#include "playback/catalogue.h"
#include "playback/player_control.h"
#include "playback/track_starter.h"
#include "runtime/scene.h"
#include "screens/groups.h"
#include "screens/menu_controls.h"
#include "screens/rooms.h"
#include "screens/screen_ops.h"
#include "screens/track_lists.h"
#include "screens/track_screen.h"

namespace vq {

void install_app(Scene& scene, const AssetReader& assets) {
  std::vector<std::string> errors;
  const Catalogue catalogue = Catalogue::load(assets, &errors);
  for (const std::string& error : errors) scene.os().log(error);

  register_track_starters(scene, kClearScreenGroup);
  register_player_controls(scene, kClearScreenGroup);
  register_decorations(scene);
  register_stepping_controls(scene);
  register_list_kinds(scene, catalogue);
  register_menu_controls(scene);
  register_ad_controllers(scene);
  register_link_buttons(scene);
  register_rooms(scene);

  // A children's app: every ad request is child-directed and non-personalised.
  scene.ads().configure(true, true);
}

}  // namespace vq
