// The sound table: entry i holds the sound of track index i. Not a global:
// every player control fills and owns its own copy.
#pragma once

#include <array>

#include "playback/track.h"
#include "runtime/audio_service.h"

namespace vq {

using SoundTable = std::array<SoundId, kTrackCount>;

// Fills `table` one entry at a time, in index order.
void sounds_config(const AudioService& audio, SoundTable& table);

// Fire-and-forget play: one playback at priority 10, not looping, from the
// sound's start position; the handle is discarded.
void sound_play(AudioService& audio, SoundId sound);

inline constexpr int kStarterPriority = 10;
inline constexpr int kPlayerPriority = 0;

}  // namespace vq
