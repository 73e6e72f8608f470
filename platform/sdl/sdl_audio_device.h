// The sound device: 44.1 kHz stereo float, pulled by SDL's audio thread.
// Without a device the mix still runs, against the wall clock, so playback
// positions and track ends behave the same on a machine with no sound card.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "audio/voice.h"
#include "runtime/problem_report.h"

namespace vq {

class SdlAudioDevice {
 public:
  // Fills `frames` interleaved stereo frames. Called on SDL's audio thread
  // when a device is open, on the frame loop's thread otherwise.
  using Render = std::function<void(float* stereo, int frames)>;

  // Without a device, says so once to `report`.
  SdlAudioDevice(Render render, const ProblemReport& report);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool has_device() const { return device_ != 0; }
  // Without a device: mixes what the wall clock says is due. Once a frame,
  // before the frame runs, as a device would have played it meanwhile.
  void pump();
  // In the background the device stops and the wall clock is not followed.
  void set_paused(bool paused);
  // For a process about to exit: the callback stops (once this returns it
  // never runs again, so what it mixes may go) and the device is left for
  // the process's end to close. Closing it would wait for SDL's audio
  // thread to finish its current buffer, tens of milliseconds.
  void leave_open_at_exit();

 private:
  static void callback(void* self, Uint8* stream, int len);
  void pump_frames(std::int64_t frames);

  Render render_;
  SDL_AudioDeviceID device_ = 0;
  bool paused_ = false;
  bool left_open_ = false;
  Uint64 clock_start_ = 0;
  std::int64_t rendered_ = 0;  // frames mixed since clock_start_
  std::vector<float> scratch_;
};

}  // namespace vq
