// The soonest of the overlays' own timers, as both front ends wait for it.
#include "platform/common/overlay_timers.h"

#include <gtest/gtest.h>

#include "platform/common/simulated_ads.h"
#include "platform/common/toast.h"

namespace vq {
namespace {

TEST(OverlayTimers, TheSoonestIsDueInItsSecondsFromNow) {
  struct Case {
    OverlayTimers timers;
    double now;
    std::optional<double> in;
  };
  const Case cases[] = {
      {{}, 5, std::nullopt},  // nothing waits for a time
      {{7.5, std::nullopt, std::nullopt}, 5, 2.5},
      {{std::nullopt, 6, std::nullopt}, 5, 1},
      {{std::nullopt, std::nullopt, 9}, 5, 4},
      {{8, 6, 9}, 5, 1},  // each may be the soonest
      {{6, 8, 9}, 5, 1},
      {{9, 8, 6}, 5, 1},
      {{4, 8, std::nullopt}, 5, 0},  // already past: at once, not before now
      {{5, std::nullopt, std::nullopt}, 5, 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> in = seconds_to_next(c.timers, c.now);
    ASSERT_EQ(in.has_value(), c.in.has_value());
    if (in) {
      EXPECT_DOUBLE_EQ(*in, *c.in);
    }
  }
}

// Fed from the overlays themselves: a toast shown and an interstitial
// asked for, each on the one clock, the note's end first and then the ad's.
TEST(OverlayTimers, FollowsTheToastAndTheAdsOnTheirClock) {
  double clock = 100;
  SimulatedAds ads({1080, 2340, 420}, [&clock] { return clock; });
  Toast toast;
  toast.show("Copied to clipboard", clock, 1.5);
  ads.init("unit");
  ads.interstitial_load();
  const auto in = [&] {
    return seconds_to_next({.toast_ends = toast.ends(clock), .ad_ready = ads.next_event()}, clock);
  };
  ASSERT_TRUE(in().has_value());
  EXPECT_DOUBLE_EQ(*in(), 1.5);
  clock += 1.5;  // the note has gone: the ad is next
  ASSERT_TRUE(in().has_value());
  EXPECT_DOUBLE_EQ(*in(), kInterstitialLoadSeconds - 1.5);
}

}  // namespace
}  // namespace vq
