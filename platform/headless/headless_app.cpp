#include "platform/headless/headless_app.h"

#include "assembly/dev_rooms.h"
#include "platform/common/scenario_dump.h"

#ifndef VALQUEN_SOURCE_ASSETS
#define VALQUEN_SOURCE_ASSETS "assets"
#endif

namespace vq {

std::string default_assets_dir() {
  return VALQUEN_SOURCE_ASSETS;
}

HeadlessApp::HeadlessApp(const HeadlessOptions& options)
    : assets_(options.assets_dir.empty() ? default_assets_dir() : options.assets_dir,
              options.sounds_dir),
      os_(options.platform),
      ads_(options.display),
      display_(options.display) {
  app_ = make_app({&assets_, &drawing_, &input_, &display_, &os_, &ads_}, AudioClock::frame,
                  options.fps);
  install_dev_rooms(*app_.scene, *app_.screen_kinds);
}

void HeadlessApp::start(std::string_view room) {
  app_.scene->start(room);
}

void HeadlessApp::run_frames(int count) {
  for (int i = 0; i < count; ++i) app_.scene->run_frame();
}

std::string HeadlessApp::dump_json() const {
  return scenario_dump({*app_.scene, *app_.audio, drawing_.ops(), os_.urls(), os_.shares(),
                        os_.log_lines(), ads_.calls()});
}

}  // namespace vq
