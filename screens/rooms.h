// The rooms and their layouts.
//   cover       the start room: title art, start (to the menu), the store
//               links, share, exit
//   room4       the main menu: Indonesian and English songs, back to the
//               cover, the ads
//   rm_mainind  the Indonesian section: the list button, back to the menu,
//               the ads
// Screens (lists, track screens) use the room's top 600 units; the rooms'
// own controls that outlive clear-screen stand in the band below, so no
// list entry or track control ever covers them.
#pragma once

namespace vq {

class Scene;

void register_rooms(Scene& scene);

}  // namespace vq
