#include "platform/sdl/sdl_audio_service.h"

#include <algorithm>

#include "platform/headless/headless_app.h"

namespace vq {

// Until the mixer can be driven by the device, the headless service plays
// and the device hears silence.
DeviceAudio make_device_audio(const AssetReader& assets, OsService& os) {
  DeviceAudio audio;
  audio.service = make_headless_audio(assets, os);
  audio.render = [](float* stereo, int frames) { std::fill(stereo, stereo + 2 * frames, 0.0f); };
  return audio;
}

}  // namespace vq
