#include "audio/voice_feed.h"

#include <algorithm>
#include <cstring>

namespace vq::audio {

VoiceFeed::VoiceFeed(std::unique_ptr<SoundStream> stream, std::int64_t frames, bool loop,
                     std::int64_t start, bool inline_decoding)
    : frames_(frames),
      loop_(loop),
      mono_(stream->channels() == 1),
      slot_count_(inline_decoding ? kInlineSlots : kSlots),
      reserved_(inline_decoding ? 0 : kSlotsForNextGeneration),
      slots_(new Slot[slot_count_]),
      requested_frame_(start),
      stream_(std::move(stream)),
      decode_pos_(start) {}

void VoiceFeed::request(std::int64_t frame) {
  std::lock_guard lock(request_mu_);
  requested_frame_ = frame;
  latest_.store(++requested_generation_, std::memory_order_release);
}

void VoiceFeed::restart(std::int64_t frame) {
  {
    std::lock_guard lock(request_mu_);
    // The latest request is this one, made ahead: its samples may be ready.
    if (requested_generation_ == generation_ || requested_frame_ != frame) {
      requested_frame_ = frame;
      latest_.store(++requested_generation_, std::memory_order_release);
    }
    generation_ = requested_generation_;
  }
  offset_ = 0;
}

bool VoiceFeed::restart_pending() const {
  return latest_.load(std::memory_order_acquire) != made_generation_;
}

// Slots of older generations come first: the producer serves requests in
// the order they are made. Slots of a newer one (requested ahead, not yet
// restarted to) end what this generation has.
void VoiceFeed::drop_stale() {
  std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  while (read < written && slots_[read % slot_count_].generation < generation_) ++read;
  read_.store(read, std::memory_order_release);
}

int VoiceFeed::take(float* left, float* right, int max, FeedStatus& status) {
  drop_stale();
  int done = 0;
  std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  status = FeedStatus::kLate;
  while (done < max && read < written) {
    const Slot& slot = slots_[read % slot_count_];
    if (slot.generation != generation_) break;
    const int n = std::min(max - done, slot.count - offset_);
    std::memcpy(left + done, slot.left.data() + offset_, sizeof(float) * n);
    if (!mono_) std::memcpy(right + done, slot.right.data() + offset_, sizeof(float) * n);
    offset_ += n;
    done += n;
    if (offset_ < slot.count) break;
    if (slot.after != FeedStatus::kData) {  // kept, to be reported by the next take
      if (done == 0) status = slot.after;
      break;
    }
    offset_ = 0;
    read_.store(++read, std::memory_order_release);
  }
  if (done > 0) status = FeedStatus::kData;
  return done;
}

bool VoiceFeed::superseded() const {
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  return read < written && slots_[read % slot_count_].generation > generation_;
}

bool VoiceFeed::wants_refill() {
  drop_stale();
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  int have = 0;
  for (std::uint64_t i = read; i < written; ++i) {
    const Slot& slot = slots_[i % slot_count_];
    if (slot.generation != generation_) break;
    if (slot.after != FeedStatus::kData) return false;  // nothing follows it
    ++have;
  }
  return have <= slot_count_ - reserved_ - kRefillSlots;
}

bool VoiceFeed::ready(std::int64_t frames, bool inline_decoding) {
  for (;;) {
    drop_stale();
    std::int64_t have = -offset_;
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    for (std::uint64_t i = read_.load(std::memory_order_relaxed); i < written; ++i) {
      const Slot& slot = slots_[i % slot_count_];
      if (slot.generation != generation_) break;
      have += slot.count;
      if (have >= frames || slot.after != FeedStatus::kData) return true;
    }
    if (!inline_decoding || !produce(1)) return false;
  }
}

bool VoiceFeed::produce(int max_slots) {
  bool worked = false;
  if (latest_.load(std::memory_order_acquire) != made_generation_) {
    std::int64_t frame;
    {
      std::lock_guard lock(request_mu_);
      made_generation_ = requested_generation_;
      frame = requested_frame_;
    }
    finished_ = false;
    made_in_generation_ = 0;
    if (frame != decode_pos_) {
      decode_pos_ = frame;
      if (!stream_->seek(frame)) decode_pos_ = -1;  // reported by the next slot
    }
    worked = true;
  }
  for (int n = 0; n < max_slots && !finished_; ++n) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t used = written - read_.load(std::memory_order_acquire);
    // The last slots are kept for the start of a generation requested ahead.
    const auto count = static_cast<std::uint64_t>(slot_count_);
    if (used >= count || (used + reserved_ >= count && made_in_generation_ >= reserved_)) {
      break;
    }
    ++made_in_generation_;
    fill(slots_[written % slot_count_]);
    written_.store(written + 1, std::memory_order_release);
    worked = true;
    if (latest_.load(std::memory_order_relaxed) != made_generation_) break;  // a seek: serve it
  }
  return worked;
}

// Decodes a slot's worth of made_generation_: a loop continues with its
// first frame, gapless, and the end or damage closes the generation.
void VoiceFeed::fill(Slot& slot) {
  slot.generation = made_generation_;
  slot.count = 0;
  slot.after = FeedStatus::kData;
  while (slot.count < kSlotFrames) {
    if (decode_pos_ < 0) {
      slot.after = FeedStatus::kDamaged;  // a seek failed
      break;
    }
    if (decode_pos_ >= frames_) {
      if (!loop_) {
        slot.after = FeedStatus::kEnd;
        break;
      }
      decode_pos_ = stream_->seek(0) ? 0 : -1;
      continue;
    }
    const int want =
        static_cast<int>(std::min<std::int64_t>(kSlotFrames - slot.count, frames_ - decode_pos_));
    const int got =
        stream_->read(slot.left.data() + slot.count, slot.right.data() + slot.count, want);
    if (got <= 0) {  // damage, or fewer frames than the headers promised
      slot.after = FeedStatus::kDamaged;
      break;
    }
    slot.count += got;
    decode_pos_ += got;
  }
  if (slot.after != FeedStatus::kData) finished_ = true;
}

}  // namespace vq::audio
