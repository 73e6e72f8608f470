// The operations every screen change uses.
#pragma once

#include "screens/screen_kinds.h"

namespace vq {

// clear-screen: removes every list, track screen, menu button and figure but
// `ucing`. Removing a player control stops its track.
void hapus_objek(Scene& scene);
// clear-decorations: stops all sound, then removes the five figures.
void hapus_endog(Scene& scene);
// show-decorations: clear-decorations, then a fresh set of figures placed by
// the display class. The creation handler of the list buttons.
void show_decorations(Scene& scene, const ScreenKinds& kinds);

// keep-awake: on a phone, switches the system's power saving off. The lists'
// and the menu's buttons do it every frame.
void keep_awake(Scene& scene);

// Fills the figures' ids in `kinds`.
void register_decorations(Scene& scene, ScreenKinds& kinds);

}  // namespace vq
