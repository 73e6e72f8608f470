// Playbacks of songs still on their way to the page. Starting a song that
// has not arrived returns a handle at once, and the playback waits here,
// silent, holding its position, with the audio service's whole contract: it
// is playing, it pauses and resumes, it reads back the position it was set
// to, it stops. When the song arrives the mixer takes the playback over from
// that position, under the same handle; when the song cannot be had, the
// playback ends and the page is told, to say so on screen.
//
// Handles are this service's own, numbered as the mixer numbers its own (one
// for every start), so a page's dump names the same playbacks as the
// scenario runner's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_stream.h"
#include "platform/web/song_downloads.h"
#include "runtime/audio_service.h"

namespace vq {

class SongPlaybacks : public AudioService {
 public:
  // Each sound's format and length, from the sound index (nothing for a
  // sound it does not list), and its file.
  struct SongInfo {
    std::optional<audio::StreamInfo> format;
    std::string path;
  };
  using Unavailable = std::function<void(SoundId)>;

  SongPlaybacks(std::unique_ptr<AudioService> mixer, std::vector<SongInfo> songs,
                SongDownloads& downloads, Unavailable unavailable);

  // Hands the playbacks whose song has arrived to the mixer, and ends those
  // whose song failed.
  void settle();
  // Some playback waits for its song.
  bool waiting() const { return !pending_.empty(); }

  SoundId find_sound(std::string_view name) const override { return m_->find_sound(name); }
  std::string sound_name(SoundId s) const override { return m_->sound_name(s); }
  int sound_count() const override { return m_->sound_count(); }
  double length(SoundId s) const override { return m_->length(s); }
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
  std::vector<std::pair<SoundId, double>> start_positions() const override {
    return m_->start_positions();
  }
  void frame_elapsed(double seconds) override { m_->frame_elapsed(seconds); }

 private:
  struct Pending {
    PlaybackHandle handle;
    SoundId sound;
    int priority;
    bool loop;
    bool paused;
    std::int64_t frame;  // where it starts when its song arrives
  };

  const audio::StreamInfo* format(SoundId s) const;
  bool needs_download(SoundId s) const;
  Pending* pending(PlaybackHandle h);
  const Pending* pending(PlaybackHandle h) const;
  // The mixer's handle for one of ours (kNoPlayback when it has none).
  PlaybackHandle mixer_handle(PlaybackHandle ours) const;
  std::optional<AudioRef> mixer_ref(AudioRef ref) const;
  std::int64_t to_frame(const audio::StreamInfo& f, double seconds) const;
  void hand_over(const Pending& p);
  void forget_ended();

  std::unique_ptr<AudioService> m_;
  std::vector<SongInfo> songs_;  // by SoundId
  SongDownloads& downloads_;
  Unavailable unavailable_;
  PlaybackHandle next_handle_ = 1;
  std::vector<Pending> pending_;  // in start order
  struct MixerPlayback {
    PlaybackHandle ours, mixers;
    SoundId sound;
  };
  std::vector<MixerPlayback> handles_;  // the mixer's live ones
};

}  // namespace vq
