#include "outreach/ads.h"

#include "outreach/outreach_settings.h"
#include "runtime/json.h"
#include "runtime/scene.h"

namespace vq {

std::string BANNER_ID;

namespace {

// Centred on the bottom edge of the display, in display pixels.
void put_up_banner(Scene& scene, Instance&) {
  AdsService& ads = scene.ads();
  BANNER_ID = std::string(kOutreach.ad_banner_id);
  ads.init(BANNER_ID);
  const double width = ads.banner_width();
  const double height = ads.banner_height();
  const DisplayMetrics display = scene.display();
  const double x = (display.width_px - width) / 2;
  const double y = display.height_px - height;
  scene.os().log("--Moved banner to: " + json::number(x) + "," + json::number(y));
  ads.banner_move(x, y);
  ads.banner_add(BANNER_ID, kBannerSizeKind, x, y);
}

struct InterstitialFields : ElementFields {
  std::string app_id, interstitial_id;
  double interstitial_loaded = 0;
};

void request_interstitial(Scene& scene, Instance& self) {
  auto& f = self.as<InterstitialFields>();
  f.app_id = kOutreach.ad_app_id;
  f.interstitial_id = kOutreach.ad_interstitial_id;
  scene.ads().init(f.interstitial_id, f.app_id);
  scene.ads().interstitial_load();
  f.interstitial_loaded = 0;
}

void poll_interstitial(Scene& scene, Instance& self) {
  if (scene.ads().interstitial_status() == "Ready")
    self.as<InterstitialFields>().interstitial_loaded = 1;
}

void note_interstitial_loaded(Scene&, Instance& self, const Notification& n) {
  if (n.number("id") == kAdNotificationId && n.text("type") == "interstitial_load" &&
      n.number("loaded") == 1) {
    self.as<InterstitialFields>().interstitial_loaded = 1;
  }
}

bool a_song_plays(const Scene& scene) {
  for (const PlaybackInfo& playback : scene.audio().playbacks()) {
    if (!playback.paused) return true;
  }
  return false;
}

// Never over a song: a loaded interstitial waits for a room end in silence.
void show_interstitial_if_loaded(Scene& scene, Instance& self) {
  auto& f = self.as<InterstitialFields>();
  if (f.interstitial_loaded != 1 || a_song_plays(scene)) return;
  f.interstitial_loaded = 0;
  scene.ads().interstitial_show();
}

}  // namespace

void register_ad_controllers(Scene& scene) {
  ElementKind banner;
  banner.name = "o_iklan";
  banner.on_create = put_up_banner;
  scene.add_kind(std::move(banner));

  ElementKind interstitial;
  interstitial.name = "ads_sorrin";
  interstitial.fields = [] { return std::make_unique<InterstitialFields>(); };
  interstitial.on_create = request_interstitial;
  interstitial.on_step = poll_interstitial;
  interstitial.on_notify = note_interstitial_loaded;
  interstitial.on_room_end = show_interstitial_if_loaded;
  // One controller for the whole run: the rooms that place it share it, so
  // entering a room neither loads nor shows an ad of its own, and the ad
  // network's pace (at most one in ten minutes) is the app's.
  interstitial.persistent = true;
  interstitial.dump_group = "interstitials";
  interstitial.dump = [](const Scene&, const Instance& self) {
    return json::Object()
        .add("interstitial_loaded", self.as<InterstitialFields>().interstitial_loaded)
        .members();
  };
  scene.add_kind(std::move(interstitial));
}

}  // namespace vq
