// The outreach settings come from the build: outreach compiled with other
// ad identifiers and another store than the defaults uses them in every call.
#include <gtest/gtest.h>

#include <algorithm>

#include "outreach/ads.h"
#include "outreach/store_links.h"
#include "platform/common/recording_services.h"
#include "platform/headless/scripted_input.h"
#include "runtime/scene.h"

namespace vq {
namespace {

TEST(OutreachSettingsTest, IdentifiersAndStoreSetByTheBuildReachTheCalls) {
  ScriptedInput input;
  FixedDisplay display({1080, 2340, 420});
  RecordingOs os;
  RecordingAds ads(display.metrics());
  Scene scene({nullptr, nullptr, &input, &display, &os, &ads}, SpriteSet{});
  register_ad_controllers(scene);
  register_link_buttons(scene);
  scene.check_names();
  scene.create(scene.find_kind("o_iklan"), 0, 0);
  scene.create(scene.find_kind("ads_sorrin"), 0, 0);

  const std::vector<std::string>& calls = ads.calls();
  for (const char* call : {"init test-banner/56", "init test-interstitial/78 test-app~1234"}) {
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
  }
  EXPECT_EQ(BANNER_ID, "test-banner/56");
  EXPECT_EQ(store_link("com.example.x"),
            "http://store.test:8080/store/apps/details?id=com.example.x");
  EXPECT_EQ(share_text().find("Valquen at http://store.test:8080/"), 0u);
}

}  // namespace
}  // namespace vq
