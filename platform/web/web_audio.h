// The mixer as the page's audio node plays it. Each frame mixes exactly its
// own 1/fps of a second, as the scenario runner does, and hands it to the
// page, whose node plays the frames' mixes one after another
// (shell/valquen-audio.js): every frame sees the audio position of its own
// moment, and the same frames give the same positions as valquen-sim.
// Measures the loudest sample mixed, for the page's audio check.
//
// On a stepped page, a frame that leaves a song on its way owes its mix
// until the song is in (the page waits for it between frames), so the same
// frames give the same positions whatever the network does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assembly/app_assembly.h"
#include "audio/frame_clock.h"
#include "platform/web/song_playbacks.h"
#include "runtime/audio_service.h"

namespace vq {

class WebAudio : public AudioService {
 public:
  WebAudio(std::unique_ptr<SongPlaybacks> songs, AudioRender render, bool stepped);

  // Hands arrived songs to the mixer, ends failed ones, and mixes the time
  // owed once nothing waits.
  void settle();
  bool waiting() const { return songs_->waiting(); }

  // The loudest absolute sample mixed since the last call, and resets it.
  float take_peak();
  std::int64_t frames_mixed() const { return mixed_; }

  // The service: the mixer's, with frame_elapsed mixing the frame's time.
  SoundId find_sound(std::string_view name) const override { return m_->find_sound(name); }
  std::string sound_name(SoundId s) const override { return m_->sound_name(s); }
  int sound_count() const override { return m_->sound_count(); }
  double length(SoundId s) const override { return m_->length(s); }
  PlaybackHandle start(SoundId s, int priority, bool loop) override {
    return m_->start(s, priority, loop);
  }
  void stop(AudioRef r) override { m_->stop(r); }
  void pause(AudioRef r) override { m_->pause(r); }
  void resume(AudioRef r) override { m_->resume(r); }
  bool is_playing(AudioRef r) const override { return m_->is_playing(r); }
  bool is_paused(AudioRef r) const override { return m_->is_paused(r); }
  double position(AudioRef r) const override { return m_->position(r); }
  void set_position(AudioRef r, double seconds) override { m_->set_position(r, seconds); }
  void stop_all() override { m_->stop_all(); }
  std::vector<PlaybackInfo> playbacks() const override { return m_->playbacks(); }
  std::vector<std::pair<SoundId, double>> start_positions() const override {
    return m_->start_positions();
  }
  void frame_elapsed(double seconds) override;

 private:
  void mix_elapsed(double seconds);

  std::unique_ptr<AudioService> m_;
  SongPlaybacks* songs_;  // m_
  AudioRender render_;
  bool stepped_;
  double owed_ = 0;  // seconds not yet mixed: a stepped page waits for a song
  audio::FrameClock clock_;
  std::vector<float> mix_;       // the frame's mix, interleaved
  std::vector<float> channels_;  // the same, left then right, handed to the page
  float peak_ = 0;
  std::int64_t mixed_ = 0;
};

}  // namespace vq
