// The ad controllers: the banner controller o_iklan and the interstitial
// controller ads_sorrin, which outlives room changes and never shows an ad
// while a song plays.
#pragma once

#include <string>

#include "runtime/platform_services.h"

namespace vq {

class Scene;

// The banner unit id, as the banner controller last stored it.
extern std::string BANNER_ID;

inline constexpr int kBannerSizeKind = 6;

void register_ad_controllers(Scene& scene);

}  // namespace vq
