// A voice's decoded samples, kept ahead of the mix: the stream is read,
// decoded and sought by a producer (the mixer's decoder thread, or the
// mixing side itself when decoding inline), and the mixing side only takes
// what is ready. Between the two, a single-producer, single-consumer ring
// of slots, each a run of frames of one "generation": a restart (a seek, a
// resume) begins a new generation at a frame, and slots of older ones are
// dropped unread. The frame loop may ask for a seek's generation as soon as
// the seek is made, so that its samples are being decoded before the mixing
// side gets to it. The ring takes no lock; a request (a frame and its
// generation) is a few assignments under a lock of its own.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "audio/sound_stream.h"

namespace vq::audio {

enum class FeedStatus {
  kData,     // frames were taken
  kLate,     // none ready yet: the producer has not caught up
  kEnd,      // the sound's last frame has been taken (a loop never ends)
  kDamaged,  // the stream failed here: nothing more comes
};

class VoiceFeed {
 public:
  static constexpr int kSlotFrames = 1024;
  // Decoding ahead on another thread: 0.37 s at 44.1 kHz, of which the last
  // slots a playing generation leaves free for the next one's first frames.
  static constexpr int kSlots = 16;
  static constexpr int kSlotsForNextGeneration = 2;
  // The producer sleeps until the consumer has taken this many slots (0.09 s)
  // of what a playing generation holds, and refills them together: a few
  // wake-ups a second, with a quarter of a second still buffered.
  static constexpr int kRefillSlots = 4;
  // Decoding inline, as the mix needs it: a buffer's refill at most.
  static constexpr int kInlineSlots = 6;

  // `stream` is at frame `start` of a sound of `frames` frames; the ring
  // holds kSlots or, with `inline_decoding`, kInlineSlots.
  VoiceFeed(std::unique_ptr<SoundStream> stream, std::int64_t frames, bool loop, std::int64_t start,
            bool inline_decoding);

  // ---- Any thread ----
  // Samples from `frame` on will be wanted soon: the producer starts on them.
  void request(std::int64_t frame);

  // ---- The consumer: the mixing side ----
  // Frames from `frame` on from now (what was requested last, when it is
  // that frame); what was buffered is dropped.
  void restart(std::int64_t frame);
  // Copies up to `max` of the next frames (`right` unused for mono) and
  // returns how many, with kData; or 0 with why none.
  int take(float* left, float* right, int max, FeedStatus& status);
  // Whether `frames` more frames are ready, or the end or the damage is
  // ready before them. When `inline_decoding`, decodes until they are.
  bool ready(std::int64_t frames, bool inline_decoding);
  // A newer generation was requested than the one being taken, and the
  // producer has moved on to it.
  bool superseded() const;
  // The producer has work here: what is ready of the generation being taken
  // is kRefillSlots short of what it keeps, and its end is not among it.
  bool wants_refill();

  // ---- The producer ----
  // Serves a restart and decodes into up to `max_slots` free slots. Returns
  // whether there was anything to do.
  bool produce(int max_slots);
  // A restart waits to be served.
  bool restart_pending() const;

 private:
  struct Slot {
    std::uint64_t generation = 0;
    int count = 0;
    FeedStatus after = FeedStatus::kData;  // kEnd or kDamaged: nothing follows
    std::array<float, kSlotFrames> left{}, right{};
  };
  void drop_stale();
  void fill(Slot& slot);

  const std::int64_t frames_;
  const bool loop_;
  const bool mono_;
  const int slot_count_;
  const int reserved_;  // slots kept for a generation requested ahead
  std::unique_ptr<Slot[]> slots_;
  std::atomic<std::uint64_t> written_{0};  // slots published, by the producer
  std::atomic<std::uint64_t> read_{0};     // slots consumed, by the consumer
  mutable std::mutex request_mu_;
  std::int64_t requested_frame_;            // under request_mu_
  std::uint64_t requested_generation_ = 1;  // under request_mu_
  std::atomic<std::uint64_t> latest_{1};    // requested_generation_, to look at without the lock
  // The consumer's own.
  std::uint64_t generation_ = 1;
  int offset_ = 0;  // frames taken from the slot at read_
  // The producer's own.
  std::unique_ptr<SoundStream> stream_;
  std::uint64_t made_generation_ = 1;
  std::int64_t decode_pos_;  // where the stream is
  bool finished_ = false;    // the end or damage of made_generation_ is published
  int made_in_generation_ = 0;
};

}  // namespace vq::audio
