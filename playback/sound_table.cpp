#include "playback/sound_table.h"

namespace vq {

void sounds_config(const AudioService& audio, SoundTable& table) {
  for (int i = 0; i < kTrackCount; ++i) table[i] = audio.find_sound(sound_asset_name(track_at(i)));
}

void sound_play(AudioService& audio, SoundId sound) {
  (void)audio.start(sound, kStarterPriority, false);
}

}  // namespace vq
