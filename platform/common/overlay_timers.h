// When the overlays a front end draws over the app change of themselves,
// whatever else happens: the frame loop must run then, however still the
// screen is. Each front end reads them on the clock its overlays run on and
// turns the answer into a time on its frame loop's clock.
#pragma once

#include <optional>

namespace vq {

// Each overlay that changes at a time of its own, as a time on the
// overlays' clock, or nothing while it waits for no time. The grown-up gate
// changes only when touched, and a touch ripple ends within the frames its
// touch keeps running (kRippleSeconds), so neither has one.
struct OverlayTimers {
  std::optional<double> toast_ends = {};        // the note ("Copied to clipboard") goes
  std::optional<double> ad_ready = {};          // an interstitial being loaded is ready
  std::optional<double> song_notice_ends = {};  // the web page's note of a song it cannot have goes
};

// Seconds from `now` (on the overlays' clock) to the soonest of them; one
// already past is due at once (0). Nothing when none is set.
std::optional<double> seconds_to_next(const OverlayTimers& timers, double now);

}  // namespace vq
