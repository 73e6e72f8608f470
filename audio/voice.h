// One playback: a sound stream decoded into a small buffer, resampled to the
// output rate and added into the mix, with short fades where it starts part
// way, pauses, resumes, seeks or stops.
//
// A voice has two sides. The frame loop's side (control calls and the
// reported state, in `VoiceShared`) and the handover calls `take_controls`
// and `publish` run under the owner's lock and are a few assignments each.
// The mixing side (`mix`) runs without the lock, on the mixing thread only.
// Its samples come through a feed (voice_feed.h): decoded on the mixing
// thread itself when decoding inline, otherwise by the owner's decoder
// thread, so that mixing never waits on a file read or a decoder seek.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "audio/sinc_table.h"
#include "audio/sound_stream.h"
#include "audio/voice_feed.h"
#include "runtime/audio_service.h"

namespace vq::audio {

inline constexpr int kOutputRate = 44100;
inline constexpr int kRampFrames = 132;  // 3 ms at the output rate
// A looping sound this short is decoded once and looped from memory, so a
// wrap never costs a decoder seek.
inline constexpr std::int64_t kShortLoopFrames = 8192;

struct VoiceParams {
  PlaybackHandle handle = kNoPlayback;
  SoundId sound = kNoSound;
  int priority = 0;
  bool loop = false;
  int rate = kOutputRate;
  std::int64_t frames = 0;  // the sound's length, > 0
  std::int64_t start = 0;   // first frame, in [0, frames); the stream is already there
  // Decoded on the mixing thread as it needs the samples; otherwise the
  // feed's producer runs on another thread.
  bool inline_decoding = true;
};

// What the frame loop asked for and what the mixing side last reported.
struct VoiceShared {
  bool stopped = false;
  bool paused = false;
  bool seek_pending = false;
  std::int64_t seek_target = 0;
  std::uint64_t seek_serial = 0;
  std::int64_t position = 0;  // reported by the mixing side
  bool ended = false;         // reached its end, or damage in its data
  bool decode_failed = false;
  bool finished = false;          // off the mixing list, its fade-out mixed: may be destroyed
  std::int64_t late_blocks = 0;   // blocks mixed as silence while its samples were late
  bool repositions_next = false;  // reported by the mixing side
};

class Voice {
 public:
  Voice(const VoiceParams& p, std::unique_ptr<SoundStream> stream);

  const VoiceParams& params() const { return p_; }

  // ---- The frame loop's side, under the owner's lock ----
  bool live() const { return !shared_.stopped && !shared_.ended; }
  bool paused() const { return shared_.paused; }
  // The mixing side has faded out and will move its stream before it mixes
  // again: samples asked for ahead of that are used.
  bool repositions_next() const { return shared_.repositions_next; }
  // A seek reads back as the frame set until the mixing side has moved there.
  std::int64_t position() const {
    return shared_.seek_pending ? shared_.seek_target : shared_.position;
  }
  bool decode_failed() const { return shared_.decode_failed; }
  // The late blocks published since the last call.
  std::int64_t take_late_blocks() { return std::exchange(shared_.late_blocks, 0); }
  bool finished() const { return shared_.finished; }
  void set_paused(bool paused) { shared_.paused = paused; }
  // frame in [0, frames]; the end only for a loop, whose next frame is then
  // its first.
  void seek(std::int64_t frame);
  void stop() { shared_.stopped = true; }

  // ---- The handover, under the owner's lock ----
  void take_controls();
  void publish();
  void mark_finished() { shared_.finished = true; }

  // ---- The mixing side, without the lock ----
  // Adds `frames` stereo frames into `out`.
  void mix(float* out, int frames);
  // Gone and its fade-out fully mixed.
  bool done_mixing() const { return !live_ && tail_pos_ >= tail_len_; }
  // Playing on samples decoded on another thread, and due a refill.
  bool wants_samples() {
    return feed_ && !p_.inline_decoding && live_ && !paused_ && feed_->wants_refill();
  }

  // ---- The decoder thread's side (not with inline decoding) ----
  // Where the producer decodes ahead; null for a short loop (decoded whole
  // when it was made).
  VoiceFeed* feed() { return feed_.get(); }

 private:
  static constexpr int kHistory = SincTable::kHalf - 1;       // frames kept before the cursor
  static constexpr int kBufFrames = 4096 + SincTable::kTaps;  // a few packets per refill

  void apply_controls();
  void render_tail();
  void mix_tail(float* out, int frames);
  void reposition();
  bool samples_ready(int frames);
  void ramp_to(float target);
  void reset_buffer();
  int produce(float* out, int frames, std::int64_t& pos);
  int produce_same_rate(float* out, int frames, std::int64_t& pos);
  int produce_resampled(float* out, int frames, std::int64_t& pos);
  void add_with_gain(float* out, const float* l, const float* r, int n);
  bool ended_at(std::int64_t pos) const;
  void step_pos(std::int64_t& pos, std::int64_t n) const;
  void refill(std::int64_t needed_end);
  bool decode_some(std::int64_t wanted);
  void fill_short_loop(float* l, float* r, int space);
  void fail();

  VoiceParams p_;
  std::unique_ptr<VoiceFeed> feed_;        // null for a short loop
  std::shared_ptr<const SincTable> sinc_;  // null when the rates match
  bool mono_ = false;                      // the right buffer mirrors the left
  VoiceShared shared_;                     // under the owner's lock
  // The mixing side's copy of the controls, taken under the lock.
  bool live_ = true;
  bool paused_ = false;
  bool seek_wanted_ = false;
  std::int64_t seek_to_ = 0;
  std::uint64_t seek_taken_ = 0;  // the serial of the seek taken
  // Mixing state.
  std::int64_t pos_ = 0;      // next source frame to mix, in the sound
  std::int64_t tl_ = 0;       // the same on the buffer's timeline (counts loops)
  std::int64_t frac_ = 0;     // between tl_ and tl_+1, in 1/kOutputRate
  std::int64_t dec_pos_ = 0;  // a short loop's next frame to copy
  std::int64_t stop_tl_ = 0;  // where a decode error cut the stream
  bool dec_done_ = false;     // no more data: the rest is silence
  bool ended_ = false;
  bool decode_failed_ = false;
  bool audible_ = false;  // mixed since the last reposition: a fade-out is due
  bool need_reposition_ = false;
  int short_in_a_row_ = 0;  // blocks in a row whose samples were not ready
  std::int64_t late_blocks_ = 0;
  float gain_ = 1.0f;
  float gain_target_ = 1.0f;
  float gain_delta_ = 0.0f;  // per frame while ramp_left_ > 0
  int ramp_left_ = 0;
  std::int64_t buf_first_ = 0;  // timeline index of buf_l_[0]
  int buf_count_ = 0;
  std::array<float, kBufFrames> buf_l_{};
  std::array<float, kBufFrames> buf_r_{};
  std::array<float, 2 * kRampFrames> tail_{};  // a fade-out still to be mixed
  int tail_len_ = 0;
  int tail_pos_ = 0;
  // A short looping sound, whole, once decoded (empty otherwise).
  std::vector<float> short_l_, short_r_;
  bool short_loop_ = false;
};

}  // namespace vq::audio
