// The audio service: sound assets by name, playbacks by handle.
//
// A reference (AudioRef) is either one playback handle or a sound as a whole.
// On the whole sound, stop/pause/resume concern every playback of it,
// is_playing / is_paused ask whether any playback of it is, and position /
// set_position read and write the sound's start position: where its next
// playbacks begin.
//
// Handles are never reused. Any operation on a stopped, ended or unknown
// handle does nothing and reports "not playing", position 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

using SoundId = int;  // index into the service's sound list; kNoSound if none
inline constexpr SoundId kNoSound = -1;

using PlaybackHandle = std::uint64_t;  // 0 is never a valid handle
inline constexpr PlaybackHandle kNoPlayback = 0;

struct AudioRef {
  SoundId sound = kNoSound;
  PlaybackHandle handle = kNoPlayback;  // kNoPlayback: the sound as a whole

  static AudioRef whole(SoundId s) { return {s, kNoPlayback}; }
  static AudioRef playback(SoundId s, PlaybackHandle h) { return {s, h}; }
  bool is_whole_sound() const { return handle == kNoPlayback; }
  bool operator==(const AudioRef&) const = default;
};

// One live playback, as reported for inspection (the scenario dump).
struct PlaybackInfo {
  PlaybackHandle handle = kNoPlayback;
  SoundId sound = kNoSound;
  int priority = 0;
  bool loop = false;
  bool paused = false;
  double position = 0;  // seconds, in the source's own time
};

class AudioService {
 public:
  virtual ~AudioService() = default;

  // Sounds. find_sound returns kNoSound for an unknown name.
  virtual SoundId find_sound(std::string_view name) const = 0;
  virtual std::string sound_name(SoundId sound) const = 0;
  virtual int sound_count() const = 0;
  // Full length in seconds, known before the first play (0 for a bad asset).
  virtual double length(SoundId sound) const = 0;

  // Starts a playback at the sound's start position. Returns a handle that may
  // already be "not playing" when the voice limit refused it.
  virtual PlaybackHandle start(SoundId sound, int priority, bool loop) = 0;
  virtual void stop(AudioRef ref) = 0;
  virtual void pause(AudioRef ref) = 0;
  virtual void resume(AudioRef ref) = 0;
  virtual bool is_playing(AudioRef ref) const = 0;
  virtual bool is_paused(AudioRef ref) const = 0;
  virtual double position(AudioRef ref) const = 0;
  virtual void set_position(AudioRef ref, double seconds) = 0;
  virtual void stop_all() = 0;

  // Inspection: every live playback in start order, and each sound's start
  // position (only those that are not 0).
  virtual std::vector<PlaybackInfo> playbacks() const = 0;
  virtual std::vector<std::pair<SoundId, double>> start_positions() const = 0;

  // Called by the frame loop after each frame. A headless service advances
  // its clock by exactly this much; a device-driven one ignores it.
  virtual void frame_elapsed(double seconds) { (void)seconds; }
};

}  // namespace vq
