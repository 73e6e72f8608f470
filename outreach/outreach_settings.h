// The outreach settings, kept in one place: the ad identifiers and the store's
// web address. The ad identifiers default to the ad network's public test
// identifiers, so development builds never request real ads; a release build
// sets its own with -DVALQUEN_AD_APP_ID=... and the two unit ids.
#pragma once

#include <string_view>

namespace vq {

#ifndef VALQUEN_AD_APP_ID
#define VALQUEN_AD_APP_ID "ca-app-pub-3940256099942544~3347511713"
#endif
#ifndef VALQUEN_AD_BANNER_ID
#define VALQUEN_AD_BANNER_ID "ca-app-pub-3940256099942544/6300978111"
#endif
#ifndef VALQUEN_AD_INTERSTITIAL_ID
#define VALQUEN_AD_INTERSTITIAL_ID "ca-app-pub-3940256099942544/1033173712"
#endif
#ifndef VALQUEN_STORE_BASE
#define VALQUEN_STORE_BASE "https://play.google.com"
#endif

struct OutreachSettings {
  std::string_view ad_app_id = VALQUEN_AD_APP_ID;
  std::string_view ad_banner_id = VALQUEN_AD_BANNER_ID;
  std::string_view ad_interstitial_id = VALQUEN_AD_INTERSTITIAL_ID;
  std::string_view store_base = VALQUEN_STORE_BASE;  // scheme and host
  std::string_view own_package = "com.velkor.fenwaric";
};

inline constexpr OutreachSettings kOutreach{};

}  // namespace vq
