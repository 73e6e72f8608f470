#include "platform/sdl/sdl_audio_service.h"

#include "audio/mixer.h"

namespace vq {

// The mixer as the sound device drives it: the frame loop changes
// playbacks, the device callback (or the wall clock) mixes.
DeviceAudio make_device_audio(const AssetReader& assets, OsService& os) {
  std::unique_ptr<audio::Mixer> mixer = audio::make_app_mixer(
      assets, [&os](std::string_view line) { os.log(line); }, audio::Drive::kExternal);
  audio::Mixer* raw = mixer.get();
  DeviceAudio out;
  out.render = [raw](float* stereo, int frames) { raw->render(stereo, frames); };
  out.service = std::move(mixer);
  return out;
}

}  // namespace vq
