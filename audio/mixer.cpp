#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace vq::audio {

namespace {
constexpr int kScratchFrames = 1024;
// The decoder thread serves each voice this many slots a pass, so that a
// voice waiting for a seek on slow storage is not behind another's long run.
constexpr int kSlotsPerPass = 2;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;
}  // namespace

// Rounds to nearest, ties to even, as lrint does in the default rounding
// mode, but in a loop the compiler vectorises: adding and taking away 1.5 *
// 2^23 leaves a float of magnitude below 2^22 rounded to a whole number.
void clip_to_int16(const float* in, std::int16_t* out, std::size_t samples) {
  constexpr float kRound = 12582912.0f;
  for (std::size_t i = 0; i < samples; ++i) {
    const float s = std::clamp(in[i], -1.0f, 1.0f) * 32767.0f;
    const float rounded = (s + kRound) - kRound;
    out[i] = static_cast<std::int16_t>(rounded);
  }
}

// Many loud voices together must not reach the device beyond what it can
// play. In this order of operands a NaN becomes -1, and the loop compiles
// to vector min and max (fmin and fmax do not).
void clamp_to_full_scale(float* samples, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) samples[i] = std::min(1.0f, std::max(-1.0f, samples[i]));
}

Mixer::Mixer(SoundBank bank, Drive drive)
    : bank_(std::move(bank)),
      drive_(drive),
      start_seconds_(bank_.count(), 0.0),
      decode_failed_(bank_.count(), 0),
      failure_logged_(bank_.count(), 0),
      late_(bank_.count(), 0),
      late_logged_(bank_.count(), 0) {
  voices_.reserve(2 * kVoiceLimit);
  incoming_.reserve(2 * kVoiceLimit);
  mixing_.reserve(2 * kVoiceLimit);
  if (drive_ == Drive::kDeviceThread) decoder_ = std::thread([this] { decode_ahead(); });
}

Mixer::~Mixer() {
  if (!decoder_.joinable()) return;
  {
    std::lock_guard lock(decode_mu_);
    quit_ = true;
  }
  decode_wake_.notify_one();
  decoder_.join();
}

void Mixer::wake_decoder() {
  {
    std::lock_guard lock(decode_mu_);
    wake_asked_ = true;
  }
  decode_wake_.notify_one();
}

// The decoder thread: restarts (seeks) first, then every voice a little
// further ahead, reading and decoding without any lock. When no voice has
// anything to do it sleeps until one has: a start, a seek or a resume from
// the frame loop, a voice leaving, or render() taking a voice's samples down
// to its refill mark. It never wakes on a timer.
void Mixer::decode_ahead() {
  std::vector<Voice*> voices;
  for (;;) {
    {
      std::lock_guard lock(decode_mu_);
      for (Voice* v : leaving_) std::erase(decoding_, v);
      leaving_.clear();
      if (quit_) return;
      voices = decoding_;
    }
    bool worked = false;
    for (Voice* v : voices) {
      if (v->feed()->restart_pending()) worked |= v->feed()->produce(kSlotsPerPass);
    }
    for (Voice* v : voices) worked |= v->feed()->produce(kSlotsPerPass);
    if (worked) continue;
    // A wake asked for while this pass ran is still set: the next pass sees it.
    std::unique_lock lock(decode_mu_);
    decode_wake_.wait(lock, [this] { return quit_ || !leaving_.empty() || wake_asked_; });
    wake_asked_ = false;
    ++decoder_wakes_;
  }
}

std::string Mixer::sound_name(SoundId sound) const {
  const Sound* s = bank_.get(sound);
  return s ? s->name : std::string();
}

double Mixer::length(SoundId sound) const {
  const Sound* s = bank_.get(sound);
  return s ? s->length() : 0.0;
}

std::int64_t Mixer::to_frames(SoundId sound, double seconds) const {
  const Sound* s = bank_.get(sound);
  if (!s || !(seconds > 0)) return 0;  // also NaN
  const double f = seconds * s->rate;
  return f >= static_cast<double>(s->frames) ? s->frames : std::llround(f);
}

// Kept as given (not rounded to a frame) so that it reads back unchanged.
double Mixer::clamp_seconds(SoundId sound, double seconds) const {
  const Sound* s = bank_.get(sound);
  if (!s || !(seconds > 0)) return 0.0;  // also NaN
  return std::min(seconds, s->length());
}

double Mixer::to_seconds(SoundId sound, std::int64_t frames) const {
  const Sound* s = bank_.get(sound);
  return s && s->rate > 0 ? static_cast<double>(frames) / s->rate : 0.0;
}

PlaybackHandle Mixer::start(SoundId sound, int priority, bool loop) {
  reap();
  const Sound* s = bank_.get(sound);
  // A file that was missing may be back: looked for at each start, no more.
  if (s && !s->playable()) bank_.try_again(sound);
  PlaybackHandle handle;
  std::int64_t from;
  {
    std::lock_guard lock(mu_);
    handle = next_handle_++;
    if (!s) return handle;
    from = to_frames(sound, start_seconds_[sound]);
  }
  // A sound of length 0, or a non-looping start at the very end, ends at once.
  if (!s->playable() || (!loop && from >= s->frames)) return handle;
  if (from >= s->frames) from = 0;
  // Opening and seeking decode a little: done before taking the lock.
  std::unique_ptr<SoundStream> stream = bank_.open_stream(sound);
  if (!stream || (from > 0 && !stream->seek(from))) return handle;
  const bool ahead = drive_ == Drive::kDeviceThread;
  VoiceParams p{handle, sound, priority, loop, s->rate, s->frames, from, !ahead};
  auto voice = std::make_unique<Voice>(p, std::move(stream));
  // Its first blocks decoded here, so that it sounds at once; the decoder
  // thread keeps it ahead once it is admitted.
  const bool keep_ahead = ahead && voice->feed();
  if (keep_ahead) voice->feed()->produce(kSlotsPerPass);
  {
    std::lock_guard lock(mu_);
    if (!admit(priority)) return handle;  // `voice` goes, never seen by another thread
    incoming_.push_back(voice.get());
    if (keep_ahead) {
      std::lock_guard decoding(decode_mu_);
      decoding_.push_back(voice.get());
    }
    voices_.push_back(std::move(voice));
  }
  if (keep_ahead) wake_decoder();
  return handle;
}

// Makes room for a new playback of `priority`: when all voices are taken, the
// oldest of the lowest priority gives way unless it outranks the new one.
bool Mixer::admit(int priority) {
  Voice* victim = nullptr;
  int live = 0;
  for (const auto& v : voices_) {
    if (!v->live()) continue;
    ++live;
    if (!victim || v->params().priority < victim->params().priority) victim = v.get();
  }
  if (live < kVoiceLimit) return true;
  if (priority < victim->params().priority) return false;
  victim->stop();
  return true;
}

Voice* Mixer::find_live(PlaybackHandle handle) const {
  if (handle == kNoPlayback) return nullptr;
  for (const auto& v : voices_) {
    if (v->params().handle == handle) return v->live() ? v.get() : nullptr;
  }
  return nullptr;
}

// Calls f for the playback `ref` names, or every live one of its sound.
template <typename F>
void Mixer::for_each_live(AudioRef ref, F f) const {
  if (!ref.is_whole_sound()) {
    if (Voice* v = find_live(ref.handle)) f(*v);
    return;
  }
  for (const auto& v : voices_) {
    if (v->live() && v->params().sound == ref.sound) f(*v);
  }
}

void Mixer::stop(AudioRef ref) {
  std::lock_guard lock(mu_);
  for_each_live(ref, [](Voice& v) { v.stop(); });
}

void Mixer::pause(AudioRef ref) {
  std::lock_guard lock(mu_);
  for_each_live(ref, [](Voice& v) { v.set_paused(true); });
}

void Mixer::resume(AudioRef ref) {
  std::lock_guard lock(mu_);
  for_each_live(ref, [this](Voice& v) {
    if (v.paused() && v.repositions_next()) decode_ahead_from(v, v.position());
    v.set_paused(false);
  });
}

// The samples a seek or a resume will want, asked of the decoder thread at
// once rather than when the mixing side gets to it.
void Mixer::decode_ahead_from(Voice& v, std::int64_t frame) {
  if (!decoder_.joinable() || !v.feed()) return;
  v.feed()->request(frame < v.params().frames ? frame : 0);  // a loop's end wraps
  wake_decoder();
}

bool Mixer::is_playing(AudioRef ref) const {
  std::lock_guard lock(mu_);
  bool any = false;
  for_each_live(ref, [&](Voice&) { any = true; });
  return any;
}

bool Mixer::is_paused(AudioRef ref) const {
  std::lock_guard lock(mu_);
  bool any = false;
  for_each_live(ref, [&](Voice& v) { any = any || v.paused(); });
  return any;
}

double Mixer::position(AudioRef ref) const {
  std::lock_guard lock(mu_);
  if (ref.is_whole_sound()) {
    return bank_.get(ref.sound) ? start_seconds_[ref.sound] : 0.0;
  }
  const Voice* v = find_live(ref.handle);
  return v ? to_seconds(v->params().sound, v->position()) : 0.0;
}

void Mixer::set_position(AudioRef ref, double seconds) {
  std::lock_guard lock(mu_);
  if (ref.is_whole_sound()) {
    if (bank_.get(ref.sound)) start_seconds_[ref.sound] = clamp_seconds(ref.sound, seconds);
    return;
  }
  Voice* v = find_live(ref.handle);
  if (!v) return;
  const std::int64_t frame = to_frames(v->params().sound, seconds);
  if (frame < v->params().frames || v->params().loop) {
    if (frame != v->position() && !v->paused()) decode_ahead_from(*v, frame);
    v->seek(frame);  // the end of a loop reads as the end; its next frame is the first
  } else {
    v->stop();  // a seek to the end ends the playback
  }
}

void Mixer::stop_all() {
  std::lock_guard lock(mu_);
  for (const auto& v : voices_) v->stop();
}

std::vector<PlaybackInfo> Mixer::playbacks() const {
  std::lock_guard lock(mu_);
  std::vector<PlaybackInfo> out;
  for (const auto& v : voices_) {
    if (!v->live()) continue;
    const VoiceParams& p = v->params();
    out.push_back(
        {p.handle, p.sound, p.priority, p.loop, v->paused(), to_seconds(p.sound, v->position())});
  }
  return out;
}

std::vector<std::pair<SoundId, double>> Mixer::start_positions() const {
  std::lock_guard lock(mu_);
  std::vector<std::pair<SoundId, double>> out;
  for (SoundId s = 0; s < bank_.count(); ++s) {
    if (start_seconds_[s] != 0) out.emplace_back(s, start_seconds_[s]);
  }
  return out;
}

void Mixer::render(float* stereo_out, int frames) {
  if (frames <= 0) return;
  std::fill(stereo_out, stereo_out + 2 * static_cast<std::size_t>(frames), 0.0f);
  {
    std::lock_guard lock(mu_);
    mixing_.insert(mixing_.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
    for (Voice* v : mixing_) v->take_controls();
  }
  // Decoding, file reads and decoder seeks: without the lock.
  bool refill = false;
  for (Voice* v : mixing_) {
    v->mix(stereo_out, frames);
    refill = v->wants_samples() || refill;
  }
  if (refill) wake_decoder();
  std::lock_guard lock(mu_);
  for (Voice* v : mixing_) {
    v->publish();
    if (v->decode_failed()) decode_failed_[v->params().sound] = 1;
    if (const std::int64_t late = v->take_late_blocks(); late > 0) {
      late_[v->params().sound] = 1;
      late_blocks_ += late;
    }
    if (v->done_mixing()) v->mark_finished();
  }
  std::erase_if(mixing_, [](const Voice* v) { return v->finished(); });
  clamp_to_full_scale(stereo_out, 2 * static_cast<std::size_t>(frames));
}

void Mixer::frame_elapsed(double seconds) {
  if (drive_ == Drive::kFrameClock && seconds > 0) {
    std::int64_t n = frame_clock_.advance(seconds);
    scratch_.resize(2 * kScratchFrames);
    scratch16_.resize(2 * kScratchFrames);
    while (n > 0) {
      const int chunk = static_cast<int>(std::min<std::int64_t>(n, kScratchFrames));
      render(scratch_.data(), chunk);
      clip_to_int16(scratch_.data(), scratch16_.data(), 2 * static_cast<std::size_t>(chunk));
      std::lock_guard lock(mu_);
      for (int i = 0; i < 2 * chunk; ++i) {
        const auto u = static_cast<std::uint16_t>(scratch16_[i]);
        checksum_ = (checksum_ ^ (u & 0xff)) * kFnvPrime;
        checksum_ = (checksum_ ^ (u >> 8)) * kFnvPrime;
      }
      frames_mixed_ += chunk;
      n -= chunk;
    }
  }
  flush_logs();
  reap();
}

std::uint64_t Mixer::checksum() const {
  std::lock_guard lock(mu_);
  return checksum_;
}

std::int64_t Mixer::frames_mixed() const {
  std::lock_guard lock(mu_);
  return frames_mixed_;
}

std::int64_t Mixer::late_blocks() const {
  std::lock_guard lock(mu_);
  return late_blocks_;
}

std::int64_t Mixer::decoder_wakes() const {
  std::lock_guard lock(decode_mu_);
  return decoder_wakes_;
}

// Finished voices are freed here, on the frame loop, not on the mixing
// thread; one the decoder thread still keeps ahead is first let go by it.
void Mixer::reap() {
  std::vector<std::unique_ptr<Voice>> dead;
  {
    std::lock_guard lock(mu_);
    std::unique_lock decoding(decode_mu_, std::defer_lock);
    if (decoder_.joinable()) decoding.lock();
    for (auto& v : voices_) {
      if (!v->finished()) continue;
      if (decoding.owns_lock() &&
          std::find(decoding_.begin(), decoding_.end(), v.get()) != decoding_.end()) {
        if (std::find(leaving_.begin(), leaving_.end(), v.get()) == leaving_.end()) {
          leaving_.push_back(v.get());
          decode_wake_.notify_one();
        }
        continue;
      }
      dead.push_back(std::move(v));
    }
    std::erase(voices_, nullptr);
  }
}

// Damage is found while mixing; the sound becomes a bad asset on the frame
// loop, where the bank lives.
void Mixer::flush_logs() {
  std::vector<SoundId> failed;
  {
    std::lock_guard lock(mu_);
    for (SoundId s = 0; s < bank_.count(); ++s) {
      if (decode_failed_[s] && !failure_logged_[s]) failed.push_back(s);
    }
    for (SoundId s : failed) failure_logged_[s] = 1;
  }
  for (SoundId s : failed) bank_.mark_bad(s, "damaged part way (decode error)");
  std::vector<SoundId> late;
  {
    std::lock_guard lock(mu_);
    for (SoundId s = 0; s < bank_.count(); ++s) {
      if (late_[s] && !late_logged_[s]) late.push_back(s);
    }
    for (SoundId s : late) late_logged_[s] = 1;
  }
  for (SoundId s : late) {
    bank_.log("audio: " + bank_.file(s) +
              ": read too slowly from storage; silence played while it waited");
  }
}

std::unique_ptr<Mixer> make_mixer(const AssetReader& assets,
                                  const std::vector<std::string_view>& names, ProblemReport log,
                                  Drive drive) {
  return std::make_unique<Mixer>(SoundBank::load(assets, names, std::move(log)), drive);
}

}  // namespace vq::audio
