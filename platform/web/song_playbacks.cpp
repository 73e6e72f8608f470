#include "platform/web/song_playbacks.h"

#include <algorithm>
#include <cmath>

namespace vq {

SongPlaybacks::SongPlaybacks(std::unique_ptr<AudioService> mixer, std::vector<SongInfo> songs,
                             SongDownloads& downloads, Unavailable unavailable)
    : m_(std::move(mixer)),
      songs_(std::move(songs)),
      downloads_(downloads),
      unavailable_(std::move(unavailable)) {}

const audio::StreamInfo* SongPlaybacks::format(SoundId s) const {
  if (s < 0 || s >= static_cast<SoundId>(songs_.size()) || !songs_[s].format) return nullptr;
  return &*songs_[s].format;
}

// A sound the index describes, still playable, whose file is not here.
bool SongPlaybacks::needs_download(SoundId s) const {
  return format(s) && m_->length(s) > 0 &&
         downloads_.state(songs_[s].path) != SongDownloads::State::ready;
}

SongPlaybacks::Pending* SongPlaybacks::pending(PlaybackHandle h) {
  for (Pending& p : pending_) {
    if (p.handle == h) return &p;
  }
  return nullptr;
}

const SongPlaybacks::Pending* SongPlaybacks::pending(PlaybackHandle h) const {
  return const_cast<SongPlaybacks*>(this)->pending(h);
}

PlaybackHandle SongPlaybacks::mixer_handle(PlaybackHandle ours) const {
  for (const MixerPlayback& m : handles_) {
    if (m.ours == ours) return m.mixers;
  }
  return kNoPlayback;
}

// The same reference as the mixer knows it; nothing for a playback that is
// waiting here, or has ended.
std::optional<AudioRef> SongPlaybacks::mixer_ref(AudioRef ref) const {
  if (ref.is_whole_sound()) return ref;
  const PlaybackHandle h = mixer_handle(ref.handle);
  if (h == kNoPlayback) return std::nullopt;
  return AudioRef::playback(ref.sound, h);
}

// As the mixer rounds a position to its frame, so that a waiting playback
// reads back what the mixer's would.
std::int64_t SongPlaybacks::to_frame(const audio::StreamInfo& f, double seconds) const {
  if (!(seconds > 0)) return 0;  // also NaN
  const double frame = seconds * f.rate;
  return frame >= static_cast<double>(f.frames) ? f.frames : std::llround(frame);
}

PlaybackHandle SongPlaybacks::start(SoundId sound, int priority, bool loop) {
  const PlaybackHandle ours = next_handle_++;
  if (!needs_download(sound)) {
    handles_.push_back({ours, m_->start(sound, priority, loop), sound});
    return ours;
  }
  switch (downloads_.request(songs_[sound].path)) {
    case SongDownloads::State::downloading:
      break;
    case SongDownloads::State::ready:
      handles_.push_back({ours, m_->start(sound, priority, loop), sound});
      return ours;
    default:  // failed a moment ago: no playback, and the page says why
      unavailable_(sound);
      return ours;
  }
  const audio::StreamInfo& f = *format(sound);
  std::int64_t from = to_frame(f, m_->position(AudioRef::whole(sound)));
  if (!loop && from >= f.frames) return ours;  // at the very end: ends at once
  if (from >= f.frames) from = 0;
  pending_.push_back({ours, sound, priority, loop, false, from});
  return ours;
}

// The mixer starts the playback where it waited: its start position is
// borrowed for the start and put back.
void SongPlaybacks::hand_over(const Pending& p) {
  const AudioRef whole = AudioRef::whole(p.sound);
  const double start_position = m_->position(whole);
  m_->set_position(whole, static_cast<double>(p.frame) / format(p.sound)->rate);
  const PlaybackHandle h = m_->start(p.sound, p.priority, p.loop);
  m_->set_position(whole, start_position);
  if (p.paused) m_->pause(AudioRef::playback(p.sound, h));
  handles_.push_back({p.handle, h, p.sound});
}

void SongPlaybacks::settle() {
  std::vector<SoundId> failed;
  for (std::size_t i = 0; i < pending_.size();) {
    const Pending p = pending_[i];
    const std::string& path = songs_[p.sound].path;
    SongDownloads::State state = downloads_.state(path);
    if (state == SongDownloads::State::absent) state = downloads_.request(path);
    if (state == SongDownloads::State::downloading) {
      ++i;
      continue;
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    if (state == SongDownloads::State::ready) {
      hand_over(p);
    } else if (std::find(failed.begin(), failed.end(), p.sound) == failed.end()) {
      failed.push_back(p.sound);
    }
  }
  for (SoundId s : failed) unavailable_(s);
  forget_ended();
}

// Handles are never reused: one the mixer has ended stays ended.
void SongPlaybacks::forget_ended() {
  std::erase_if(handles_, [this](const MixerPlayback& m) {
    return !m_->is_playing(AudioRef::playback(m.sound, m.mixers));
  });
}

void SongPlaybacks::stop(AudioRef ref) {
  if (ref.is_whole_sound()) {
    std::erase_if(pending_, [&](const Pending& p) { return p.sound == ref.sound; });
  } else if (pending(ref.handle)) {
    std::erase_if(pending_, [&](const Pending& p) { return p.handle == ref.handle; });
    return;
  }
  if (const auto r = mixer_ref(ref)) m_->stop(*r);
}

void SongPlaybacks::pause(AudioRef ref) {
  for (Pending& p : pending_) {
    if (ref.is_whole_sound() ? p.sound == ref.sound : p.handle == ref.handle) p.paused = true;
  }
  if (const auto r = mixer_ref(ref)) m_->pause(*r);
}

void SongPlaybacks::resume(AudioRef ref) {
  for (Pending& p : pending_) {
    if (ref.is_whole_sound() ? p.sound == ref.sound : p.handle == ref.handle) p.paused = false;
  }
  if (const auto r = mixer_ref(ref)) m_->resume(*r);
}

bool SongPlaybacks::is_playing(AudioRef ref) const {
  if (!ref.is_whole_sound() && pending(ref.handle)) return true;
  if (ref.is_whole_sound() && std::any_of(pending_.begin(), pending_.end(),
                                          [&](const Pending& p) { return p.sound == ref.sound; }))
    return true;
  const auto r = mixer_ref(ref);
  return r && m_->is_playing(*r);
}

bool SongPlaybacks::is_paused(AudioRef ref) const {
  if (!ref.is_whole_sound()) {
    if (const Pending* p = pending(ref.handle)) return p->paused;
  } else if (std::any_of(pending_.begin(), pending_.end(),
                         [&](const Pending& p) { return p.sound == ref.sound && p.paused; })) {
    return true;
  }
  const auto r = mixer_ref(ref);
  return r && m_->is_paused(*r);
}

double SongPlaybacks::position(AudioRef ref) const {
  if (!ref.is_whole_sound()) {
    if (const Pending* p = pending(ref.handle))
      return static_cast<double>(p->frame) / format(p->sound)->rate;
  }
  const auto r = mixer_ref(ref);
  return r ? m_->position(*r) : 0.0;
}

// A seek of a waiting playback moves where it will start; a seek to the
// end ends it, unless it loops (as in the mixer).
void SongPlaybacks::set_position(AudioRef ref, double seconds) {
  if (!ref.is_whole_sound()) {
    if (Pending* p = pending(ref.handle)) {
      const audio::StreamInfo& f = *format(p->sound);
      const std::int64_t frame = to_frame(f, seconds);
      if (frame < f.frames || p->loop) {
        p->frame = frame;
      } else {
        stop(ref);
      }
      return;
    }
  }
  if (const auto r = mixer_ref(ref)) m_->set_position(*r, seconds);
}

void SongPlaybacks::stop_all() {
  pending_.clear();
  m_->stop_all();
}

std::vector<PlaybackInfo> SongPlaybacks::playbacks() const {
  std::vector<PlaybackInfo> out = m_->playbacks();
  for (PlaybackInfo& info : out) {
    const auto m = std::find_if(handles_.begin(), handles_.end(),
                                [&](const MixerPlayback& h) { return h.mixers == info.handle; });
    if (m != handles_.end()) info.handle = m->ours;
  }
  for (const Pending& p : pending_) {
    out.push_back({p.handle, p.sound, p.priority, p.loop, p.paused,
                   static_cast<double>(p.frame) / format(p.sound)->rate});
  }
  // Handles follow the order of the starts.
  std::stable_sort(out.begin(), out.end(), [](const PlaybackInfo& a, const PlaybackInfo& b) {
    return a.handle < b.handle;
  });
  return out;
}

}  // namespace vq
