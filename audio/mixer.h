// The audio service: playbacks of the sound bank's sounds, mixed in float to
// 44.1 kHz stereo.
//
// Three ways to drive it:
//  - Drive::kFrameClock (headless): frame_elapsed() mixes exactly the elapsed
//    time into a scratch buffer and folds it into checksum(), decoding as it
//    mixes: the same run gives the same samples.
//  - Drive::kExternal: frame_elapsed() mixes nothing; the caller (a page's
//    frame loop, a loop paced by a wall clock) calls render(), which decodes
//    as it mixes.
//  - Drive::kDeviceThread: as kExternal, for a sound device's callback:
//    render() only mixes samples a decoder thread of the mixer's own has
//    decoded ahead, so it never waits on a file read or a decoder seek. A
//    voice whose samples are late plays silence for that block, at the same
//    position (logged once per sound).
// render() may run on its own thread while the frame loop makes every other
// call. One lock guards what the two share, and neither holds it across file
// reads, stream opening, decoding or a decoder seek: the frame loop opens and
// destroys streams outside it, and render() takes the controls under it,
// mixes without it, and reports back under it. The decoder thread takes
// only its own lock, never across a read, and never the mixing lock;
// render() takes that lock, without the mixing lock, only to wake it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/frame_clock.h"
#include "audio/sound_bank.h"
#include "audio/voice.h"
#include "runtime/audio_service.h"

namespace vq::audio {

enum class Drive { kFrameClock, kExternal, kDeviceThread };

inline constexpr int kVoiceLimit = 32;

// Limits each sample to [-1, 1], full scale.
void clamp_to_full_scale(float* samples, std::size_t n);
// Float samples to int16 with saturation.
void clip_to_int16(const float* in, std::int16_t* out, std::size_t samples);

class Mixer : public AudioService {
 public:
  Mixer(SoundBank bank, Drive drive);
  ~Mixer() override;

  SoundId find_sound(std::string_view name) const override { return bank_.find(name); }
  std::string sound_name(SoundId sound) const override;
  int sound_count() const override { return bank_.count(); }
  double length(SoundId sound) const override;

  PlaybackHandle start(SoundId sound, int priority, bool loop) override;
  void stop(AudioRef ref) override;
  void pause(AudioRef ref) override;
  void resume(AudioRef ref) override;
  bool is_playing(AudioRef ref) const override;
  bool is_paused(AudioRef ref) const override;
  double position(AudioRef ref) const override;
  void set_position(AudioRef ref, double seconds) override;
  void stop_all() override;

  std::vector<PlaybackInfo> playbacks() const override;
  std::vector<std::pair<SoundId, double>> start_positions() const override;

  void frame_elapsed(double seconds) override;

  // Writes `frames` interleaved stereo frames (overwriting stereo_out), each
  // sample within full scale.
  void render(float* stereo_out, int frames);
  // FNV-1a of the int16 samples frame_elapsed() has mixed so far.
  std::uint64_t checksum() const;
  std::int64_t frames_mixed() const;
  // Blocks mixed as silence because a voice's samples were late, all voices.
  std::int64_t late_blocks() const;
  // Times the decoder thread has woken from its sleep.
  std::int64_t decoder_wakes() const;
  const SoundBank& bank() const { return bank_; }

 private:
  Voice* find_live(PlaybackHandle handle) const;
  template <typename F>
  void for_each_live(AudioRef ref, F f) const;
  bool admit(int priority);
  void reap();
  void flush_logs();
  void decode_ahead();
  void decode_ahead_from(Voice& v, std::int64_t frame);
  void wake_decoder();
  std::int64_t to_frames(SoundId sound, double seconds) const;
  double clamp_seconds(SoundId sound, double seconds) const;
  double to_seconds(SoundId sound, std::int64_t frames) const;

  SoundBank bank_;
  Drive drive_;
  mutable std::mutex mu_;
  std::vector<std::unique_ptr<Voice>> voices_;  // start order, incl. fading out
  std::vector<Voice*> incoming_;                // started, not yet taken by render()
  std::vector<Voice*> mixing_;                  // render()'s own list
  std::vector<double> start_seconds_;           // per sound, clamped to its length
  std::vector<char> decode_failed_;             // per sound, set while mixing
  std::vector<char> failure_logged_;            // per sound, frame loop only
  std::vector<char> late_;                      // per sound, set while mixing
  std::vector<char> late_logged_;               // per sound, frame loop only
  std::int64_t late_blocks_ = 0;
  PlaybackHandle next_handle_ = 1;
  std::int64_t frames_mixed_ = 0;
  std::uint64_t checksum_ = 0xcbf29ce484222325ull;
  FrameClock frame_clock_;  // what frame_elapsed() mixes
  std::vector<float> scratch_;
  std::vector<std::int16_t> scratch16_;
  // Drive::kDeviceThread: the voices the decoder thread keeps ahead. A voice
  // leaves the list (and may be destroyed) only once the thread has let go.
  mutable std::mutex decode_mu_;
  std::condition_variable decode_wake_;
  std::vector<Voice*> decoding_;    // under decode_mu_
  std::vector<Voice*> leaving_;     // under decode_mu_: finished, to drop from decoding_
  bool quit_ = false;               // under decode_mu_
  std::int64_t decoder_wakes_ = 0;  // under decode_mu_
  bool wake_asked_ = false;         // under decode_mu_: work came (a start, a seek, a refill)
  std::thread decoder_;
};

// A mixer of the sounds `names` from "sounds/NAME.ogg" (SoundId 0, 1, ... in
// that order); bad assets are reported to `log`.
std::unique_ptr<Mixer> make_mixer(const AssetReader& assets,
                                  const std::vector<std::string_view>& names, ProblemReport log,
                                  Drive drive);

}  // namespace vq::audio
