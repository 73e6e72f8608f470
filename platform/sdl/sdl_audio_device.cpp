#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/quiet_alsa.h"

namespace vq {

namespace {
constexpr int kChunkFrames = 1024;
// After a stall (a debugger, a slow frame) the clock skips ahead rather than
// mixing a burst of sound nobody hears.
constexpr std::int64_t kMaxCatchUpAudioFrames = audio::kOutputRate / 4;
}  // namespace

SdlAudioDevice::SdlAudioDevice(Render render, const ProblemReport& report)
    : render_(std::move(render)) {
  quiet_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = audio::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kChunkFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }
  if (device_ == 0) {
    report(std::string("No sound device found (") + SDL_GetError() + "): the app runs silently");
    clock_start_ = SDL_GetPerformanceCounter();
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (left_open_) return;
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::leave_open_at_exit() {
  // Pausing takes the device's lock, which SDL holds around each callback.
  if (device_) SDL_PauseAudioDevice(device_, 1);
  device_ = 0;
  paused_ = true;  // and no wall-clock mixing either
  left_open_ = true;
}

void SdlAudioDevice::callback(void* self, Uint8* stream, int len) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = len / static_cast<int>(2 * sizeof(float));
  device->render_(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::pump_frames(std::int64_t frames) {
  scratch_.resize(2 * kChunkFrames);
  while (frames > 0) {
    const int chunk = static_cast<int>(std::min<std::int64_t>(frames, kChunkFrames));
    render_(scratch_.data(), chunk);
    frames -= chunk;
  }
}

void SdlAudioDevice::pump() {
  if (device_ || paused_) return;
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - clock_start_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  const auto due = static_cast<std::int64_t>(elapsed * audio::kOutputRate);
  std::int64_t frames = due - rendered_;
  if (frames > kMaxCatchUpAudioFrames) frames = kMaxCatchUpAudioFrames;
  pump_frames(frames);
  rendered_ = due;
}

void SdlAudioDevice::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (device_) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
  } else if (!paused) {
    clock_start_ = SDL_GetPerformanceCounter();
    rendered_ = 0;
  }
}

}  // namespace vq
