// The headless app's audio: the real mixer, driven by the frame clock.
#include "audio/mixer.h"
#include "platform/headless/headless_app.h"

namespace vq {

std::unique_ptr<AudioService> make_headless_audio(const AssetReader& assets, OsService& os) {
  return audio::make_app_mixer(
      assets, [&os](std::string_view line) { os.log(line); }, audio::Drive::kFrameClock);
}

}  // namespace vq
