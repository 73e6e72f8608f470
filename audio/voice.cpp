#include "audio/voice.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace vq::audio {

namespace {
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
// Output frames mixed per step of the resampler's bookkeeping: at the highest
// source rate their source frames still fit the buffer.
constexpr int kResampleChunk = 512;
// The most a block waits to have decoded before it mixes: half of what a
// feed holds (a device asks for far less).
constexpr std::int64_t kFeedReadyLimit = VoiceFeed::kSlots * VoiceFeed::kSlotFrames / 2;
}  // namespace

Voice::Voice(const VoiceParams& p, std::unique_ptr<SoundStream> stream) : p_(p) {
  if (p_.rate != kOutputRate) sinc_ = SincTable::get(p_.rate, kOutputRate);
  mono_ = stream->channels() == 1;
  pos_ = dec_pos_ = p_.start;
  shared_.position = p_.start;
  reset_buffer();
  if (p_.loop && p_.frames <= kShortLoopFrames) {
    // Decoded whole now, on the caller's thread, then looped from memory.
    short_l_.resize(static_cast<std::size_t>(p_.frames));
    short_r_.resize(static_cast<std::size_t>(p_.frames));
    std::int64_t got = 0;
    if (stream->seek(0)) {
      while (got < p_.frames) {
        const int want = static_cast<int>(std::min<std::int64_t>(p_.frames - got, 4096));
        const int n = stream->read(short_l_.data() + got, short_r_.data() + got, want);
        if (n <= 0) break;
        got += n;
      }
    }
    if (mono_) short_r_.clear();
    short_loop_ = true;
    if (got < p_.frames) fail();
  } else {
    feed_ = std::make_unique<VoiceFeed>(std::move(stream), p_.frames, p_.loop, p_.start,
                                        p_.inline_decoding);
  }
  // Starting part way through cuts the waveform: fade in as after a seek.
  if (p_.start > 0) {
    gain_ = 0.0f;
    ramp_to(1.0f);
  }
}

void Voice::seek(std::int64_t frame) {
  if (frame == position()) return;  // the next mixed frame is that one already
  shared_.seek_target = frame;
  shared_.seek_pending = true;
  ++shared_.seek_serial;
}

void Voice::take_controls() {
  live_ = live_ && !shared_.stopped;
  paused_ = shared_.paused;
  if (shared_.seek_pending) {
    seek_wanted_ = true;
    seek_to_ = shared_.seek_target;
    seek_taken_ = shared_.seek_serial;
  }
}

void Voice::publish() {
  shared_.position = pos_;
  if (ended_) shared_.ended = true;
  if (decode_failed_) shared_.decode_failed = true;
  shared_.late_blocks += std::exchange(late_blocks_, 0);
  shared_.repositions_next = need_reposition_;
  // A seek asked for while this mix ran is still to come.
  if (shared_.seek_pending && shared_.seek_serial == seek_taken_) shared_.seek_pending = false;
}

void Voice::mix(float* out, int frames) {
  apply_controls();
  mix_tail(out, frames);
  if (!live_ || paused_) return;
  const bool moved = need_reposition_;
  if (need_reposition_) reposition();
  if (!samples_ready(frames)) {
    // Asked ahead for a place this voice did not go to: its own samples
    // stopped coming. Start them again from where it is.
    if (feed_->superseded()) reposition();
    // Silence for this block, at the same place. The block right after a
    // seek may come before the decoder thread has served it; any other, or
    // a second in a row, is late.
    if (!moved || short_in_a_row_ > 0) ++late_blocks_;
    ++short_in_a_row_;
    return;
  }
  short_in_a_row_ = 0;
  audible_ = true;
  const int mixed = produce(out, frames, pos_);
  if (ended_at(pos_)) {  // at its last frame: no fade
    live_ = false;
    ended_ = true;
    audible_ = false;
  } else if (mixed < frames) {
    ++late_blocks_;  // a block longer than the feed holds, and its end came late
  }
}

// Turns what the owner asked for into fades: whatever was audible fades out
// from where the stream really is, then the stream moves to the wanted frame.
void Voice::apply_controls() {
  const bool cut = !live_ || paused_ || seek_wanted_;
  if (cut && audible_) {
    render_tail();
    audible_ = false;
    need_reposition_ = true;
  }
  if (seek_wanted_) {
    pos_ = seek_to_ < p_.frames ? seek_to_ : 0;  // a loop's end wraps
    seek_wanted_ = false;
    need_reposition_ = true;
  }
}

void Voice::render_tail() {
  // An earlier fade may still be playing: keep it and add the new one to it.
  const int left = tail_len_ - tail_pos_;
  std::memmove(tail_.data(), tail_.data() + 2 * tail_pos_, sizeof(float) * 2 * left);
  std::fill(tail_.begin() + 2 * left, tail_.end(), 0.0f);
  tail_pos_ = 0;
  tail_len_ = kRampFrames;
  ramp_to(0.0f);
  std::int64_t pos = pos_;  // the fade does not move the reported position
  produce(tail_.data(), kRampFrames, pos);
}

void Voice::mix_tail(float* out, int frames) {
  const int n = std::min(frames, tail_len_ - tail_pos_);
  const float* src = tail_.data() + 2 * tail_pos_;
  for (int i = 0; i < 2 * n; ++i) out[i] += src[i];
  tail_pos_ += n;
}

void Voice::reposition() {
  need_reposition_ = false;
  dec_pos_ = pos_;
  reset_buffer();
  if (feed_) feed_->restart(pos_);
  gain_ = 0.0f;
  ramp_to(1.0f);
}

// Whether the samples the next `frames` output frames need are decoded (or
// known to end before them): then the block mixes whole.
bool Voice::samples_ready(int frames) {
  if (!feed_ || p_.inline_decoding || dec_done_ || stop_tl_ != kNever) return true;
  const std::int64_t needed = std::min<std::int64_t>(
      kFeedReadyLimit, sinc_ ? (frac_ + static_cast<std::int64_t>(frames) * p_.rate) / kOutputRate +
                                   SincTable::kHalf + 2
                             : frames);
  const std::int64_t buffered = buf_first_ + buf_count_ - tl_;
  return buffered >= needed || feed_->ready(needed - buffered, p_.inline_decoding);
}

void Voice::ramp_to(float target) {
  gain_target_ = target;
  gain_delta_ = (target - gain_) / kRampFrames;
  ramp_left_ = kRampFrames;
}

void Voice::reset_buffer() {
  tl_ = 0;
  frac_ = 0;
  stop_tl_ = kNever;
  dec_done_ = false;
  // Silence before the first frame, for the interpolator's history.
  buf_first_ = -kHistory;
  buf_count_ = kHistory;
  std::fill(buf_l_.begin(), buf_l_.begin() + kHistory, 0.0f);
  std::fill(buf_r_.begin(), buf_r_.begin() + kHistory, 0.0f);
}

// Adds up to `frames` frames from the cursor into `out` with the current
// gain ramp, advancing `pos`; stops early where the playback ends.
int Voice::produce(float* out, int frames, std::int64_t& pos) {
  return sinc_ ? produce_resampled(out, frames, pos) : produce_same_rate(out, frames, pos);
}

// The source frames themselves, a block at a time.
int Voice::produce_same_rate(float* out, int frames, std::int64_t& pos) {
  constexpr int kMaxBlock = kBufFrames - kHistory;
  int done = 0;
  while (done < frames && !ended_at(pos)) {
    std::int64_t n = std::min(frames - done, kMaxBlock);
    if (tl_ + n > buf_first_ + buf_count_) refill(tl_ + n);
    n = std::min(n, buf_first_ + buf_count_ - tl_);
    if (!p_.loop) n = std::min(n, p_.frames - pos);
    if (stop_tl_ != kNever) n = std::min(n, stop_tl_ - tl_);
    if (n <= 0) break;
    const std::int64_t i = tl_ - buf_first_;
    add_with_gain(out + 2 * done, &buf_l_[i], mono_ ? &buf_l_[i] : &buf_r_[i], static_cast<int>(n));
    tl_ += n;
    step_pos(pos, n);
    done += static_cast<int>(n);
  }
  return done;
}

void Voice::add_with_gain(float* out, const float* l, const float* r, int n) {
  int i = 0;
  for (; i < n && ramp_left_ > 0; ++i) {
    out[2 * i] += gain_ * l[i];
    out[2 * i + 1] += gain_ * r[i];
    gain_ = --ramp_left_ == 0 ? gain_target_ : gain_ + gain_delta_;
  }
  const float g = gain_;
  if (g == 1.0f) {
    for (; i < n; ++i) {
      out[2 * i] += l[i];
      out[2 * i + 1] += r[i];
    }
  } else if (g != 0.0f) {
    for (; i < n; ++i) {
      out[2 * i] += g * l[i];
      out[2 * i + 1] += g * r[i];
    }
  }
}

// A windowed-sinc value per output frame; exact rational stepping (rate /
// kOutputRate source frames per output frame) so that long playbacks keep
// true speed without drift.
int Voice::produce_resampled(float* out, int frames, std::int64_t& pos) {
  int done = 0;
  while (done < frames) {
    const int n = std::min(frames - done, kResampleChunk);
    const std::int64_t reach =
        tl_ + (frac_ + static_cast<std::int64_t>(n) * p_.rate) / kOutputRate + SincTable::kHalf + 2;
    if (reach > buf_first_ + buf_count_) refill(reach);
    // Only a fade-out can get here with its samples late: it ends early.
    if (reach > buf_first_ + buf_count_ && !dec_done_ && stop_tl_ == kNever) return done;
    for (int k = 0; k < n; ++k, ++done) {
      if (ended_at(pos)) return done;
      const std::int64_t i = tl_ - buf_first_ - kHistory;
      const float t = static_cast<float>(frac_) * (1.0f / kOutputRate);
      float l, r;
      if (mono_) {
        l = r = sinc_->at(&buf_l_[i], t);
      } else {
        sinc_->at2(&buf_l_[i], &buf_r_[i], t, l, r);
      }
      out[2 * done] += gain_ * l;
      out[2 * done + 1] += gain_ * r;
      if (ramp_left_ > 0) gain_ = --ramp_left_ == 0 ? gain_target_ : gain_ + gain_delta_;
      frac_ += p_.rate;
      const std::int64_t steps = frac_ / kOutputRate;
      frac_ -= steps * kOutputRate;
      tl_ += steps;
      step_pos(pos, steps);
    }
  }
  return done;
}

bool Voice::ended_at(std::int64_t pos) const {
  return (!p_.loop && pos >= p_.frames) || tl_ >= stop_tl_;
}

// The decoded timeline wraps at the same frame as the position.
void Voice::step_pos(std::int64_t& pos, std::int64_t n) const {
  pos += n;
  if (pos < p_.frames) return;
  pos = p_.loop ? pos % p_.frames : p_.frames;
}

// Drops what the interpolator no longer needs and decodes until the buffer
// reaches timeline frame `needed_end` (or is full): after a seek only what
// the next block plays is decoded.
void Voice::refill(std::int64_t needed_end) {
  const std::int64_t keep_from = tl_ - kHistory;
  const int drop = static_cast<int>(keep_from - buf_first_);
  if (drop > 0) {
    buf_count_ -= drop;
    std::memmove(buf_l_.data(), buf_l_.data() + drop, sizeof(float) * buf_count_);
    if (!mono_) std::memmove(buf_r_.data(), buf_r_.data() + drop, sizeof(float) * buf_count_);
    buf_first_ = keep_from;
  }
  while (buf_first_ + buf_count_ < needed_end && buf_count_ < kBufFrames &&
         decode_some(needed_end - (buf_first_ + buf_count_))) {
  }
}

// Adds to the buffer, `wanted` frames or what the feed has; false when its
// samples are late.
bool Voice::decode_some(std::int64_t wanted) {
  float* l = buf_l_.data() + buf_count_;
  float* r = buf_r_.data() + buf_count_;
  const int space = kBufFrames - buf_count_;
  if (dec_done_) {  // past the end: silence for the interpolator's look-ahead
    std::fill(l, l + space, 0.0f);
    std::fill(r, r + space, 0.0f);
    buf_count_ = kBufFrames;
    return true;
  }
  if (short_loop_) {
    fill_short_loop(l, r, space);
    return true;
  }
  if (p_.inline_decoding) feed_->ready(std::min<std::int64_t>(wanted, space), true);
  FeedStatus status;
  const int got = feed_->take(l, r, space, status);
  switch (status) {
    case FeedStatus::kData:
      buf_count_ += got;
      return true;
    case FeedStatus::kEnd:
      dec_done_ = true;
      return true;
    case FeedStatus::kDamaged:
      fail();
      return true;
    case FeedStatus::kLate:
      break;
  }
  return false;
}

// A short loop fills the whole space from memory: one period from the
// decoded loop, then whole periods of what is already written, doubling, so
// even a loop of one sample costs a dozen copies per refill.
void Voice::fill_short_loop(float* l, float* r, int space) {
  const auto period = static_cast<int>(p_.frames);
  int done = 0;
  while (done < space && done < period) {
    if (dec_pos_ >= p_.frames) dec_pos_ = 0;
    const int n = static_cast<int>(std::min<std::int64_t>(space - done, p_.frames - dec_pos_));
    const auto at = static_cast<std::size_t>(dec_pos_);
    std::memcpy(l + done, short_l_.data() + at, sizeof(float) * n);
    if (!mono_) std::memcpy(r + done, short_r_.data() + at, sizeof(float) * n);
    done += n;
    dec_pos_ += n;
  }
  const int repeated_from = done;
  while (done < space) {
    const int back = done / period * period;  // whole periods: the same phase
    const int n = std::min(space - done, back);
    std::memcpy(l + done, l + done - back, sizeof(float) * n);
    if (!mono_) std::memcpy(r + done, r + done - back, sizeof(float) * n);
    done += n;
  }
  dec_pos_ = (dec_pos_ + (done - repeated_from)) % p_.frames;
  buf_count_ += space;
}

// Damage ends the stream where the good data ends.
void Voice::fail() {
  decode_failed_ = true;
  dec_done_ = true;
  stop_tl_ = buf_first_ + buf_count_;
}

}  // namespace vq::audio
