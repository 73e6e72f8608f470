// Temporary: a silent audio service until the mixer is wired in.
#include "platform/headless/headless_app.h"

namespace vq {

namespace {
class SilentAudio : public AudioService {
 public:
  SoundId find_sound(std::string_view) const override { return kNoSound; }
  std::string sound_name(SoundId) const override { return {}; }
  int sound_count() const override { return 0; }
  double length(SoundId) const override { return 0; }
  PlaybackHandle start(SoundId, int, bool) override { return kNoPlayback; }
  void stop(AudioRef) override {}
  void pause(AudioRef) override {}
  void resume(AudioRef) override {}
  bool is_playing(AudioRef) const override { return false; }
  bool is_paused(AudioRef) const override { return false; }
  double position(AudioRef) const override { return 0; }
  void set_position(AudioRef, double) override {}
  void stop_all() override {}
  std::vector<PlaybackInfo> playbacks() const override { return {}; }
  std::vector<std::pair<SoundId, double>> start_positions() const override { return {}; }
};
}  // namespace

std::unique_ptr<AudioService> make_headless_audio(const AssetReader&, OsService&) {
  return std::make_unique<SilentAudio>();
}

}  // namespace vq
