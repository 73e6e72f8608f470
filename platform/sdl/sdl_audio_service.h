// The audio service the SDL app uses (the mixer), and how the sound device
// pulls it.
#pragma once

#include <memory>

#include "platform/sdl/sdl_audio_device.h"
#include "runtime/audio_service.h"
#include "runtime/platform_services.h"

namespace vq {

struct DeviceAudio {
  std::unique_ptr<AudioService> service;
  SdlAudioDevice::Render render;  // what the device callback calls
};

DeviceAudio make_device_audio(const AssetReader& assets, OsService& os);

}  // namespace vq
