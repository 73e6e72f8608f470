#include "assembly/app_assembly.h"

#include <string>
#include <vector>

#include "audio/mixer.h"
#include "outreach/ads.h"
#include "outreach/store_links.h"
#include "playback/catalogue.h"
#include "playback/player_control.h"
#include "playback/track_starter.h"
#include "screens/groups.h"
#include "screens/menu_controls.h"
#include "screens/rooms.h"
#include "screens/screen_kinds.h"
#include "screens/screen_ops.h"
#include "screens/track_lists.h"
#include "screens/track_screen.h"

namespace vq {

namespace {

// The catalogue's sounds, in track order.
std::unique_ptr<audio::Mixer> make_mixer(const AssetReader& assets, const Catalogue& catalogue,
                                         const ProblemReport& report, AudioClock clock) {
  const audio::Drive drive = clock == AudioClock::frame    ? audio::Drive::kFrameClock
                             : clock == AudioClock::device ? audio::Drive::kExternal
                                                           : audio::Drive::kDeviceThread;
  return audio::make_mixer(assets, catalogue.asset_names(), report, drive);
}

// Every kind and room. The screens keep the ids of what they create and
// enter in one table, filled here as each installer registers its kinds.
// Then every name used must resolve: a misspelt one stops the start.
ScreenKindsRef install_kinds_and_rooms(Scene& scene, const Catalogue& catalogue) {
  auto kinds = std::make_shared<ScreenKinds>();
  kinds->cover = scene.room_id(kCoverRoom);
  kinds->menu = scene.room_id(kMenuRoom);
  kinds->indonesian = scene.room_id(kIndonesianRoom);
  kinds->starter = register_track_starters(scene, kClearScreenGroup);
  kinds->player = register_player_controls(scene, kClearScreenGroup);
  register_decorations(scene, *kinds);
  register_stepping_controls(scene, kinds);
  register_list_kinds(scene, catalogue, kinds);
  register_menu_controls(scene, kinds);
  register_ad_controllers(scene);
  register_link_buttons(scene);
  register_rooms(scene);
  scene.check_names();
  return kinds;
}

}  // namespace

App make_app(const FrontEndServices& services, AudioClock clock, double fps,
             const AudioWrapper& wrap) {
  const AssetReader& assets = *services.assets;
  const ProblemReport report = ProblemReport::to_log(*services.os);
  const Catalogue catalogue = Catalogue::load(assets, report);

  App app;
  std::unique_ptr<audio::Mixer> mixer = make_mixer(assets, catalogue, report, clock);
  if (clock != AudioClock::frame) {
    app.render = [raw = mixer.get()](float* stereo, int frames) { raw->render(stereo, frames); };
  }
  app.audio = std::move(mixer);
  if (wrap) app.audio = wrap(std::move(app.audio), app.render);

  SpriteSet sprites = SpriteSet::load(assets, report);
  const Services scene_services{app.audio.get(),  services.drawing, services.input,
                                services.display, services.os,      services.ads};
  app.scene = std::make_unique<Scene>(scene_services, std::move(sprites));
  app.scene->set_fps(fps);
  app.screen_kinds = install_kinds_and_rooms(*app.scene, catalogue);

  // A children's app: every ad request is child-directed and non-personalised.
  app.scene->ads().configure(true, true);
  return app;
}

}  // namespace vq
