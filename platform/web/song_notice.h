// The note the page draws when a song cannot be had (offline and never
// kept, or its download stalled): the song's title and a word to try again,
// for a few seconds, in the app's warm colours.
#pragma once

#include <string_view>

#include "platform/common/overlay_canvas.h"
#include "runtime/platform_services.h"

namespace vq {

inline constexpr double kSongNoticeSeconds = 4;

// A cream card with an orange edge three quarters of the way down the display.
void draw_song_notice(OverlayCanvas& canvas, const DisplayMetrics& display, std::string_view title);

}  // namespace vq
