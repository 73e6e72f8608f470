// The whole app in a web page: the canvas, pointer events, the page's audio
// node, and the browser's services, assembled like the other front ends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assembly/app_assembly.h"
#include "platform/common/frame_pacer.h"
#include "platform/common/paint_pace.h"
#include "platform/common/simulated_ads.h"
#include "platform/common/toast.h"
#include "platform/common/touch_ripple.h"
#include "platform/web/song_downloads.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_drawing.h"
#include "platform/web/web_services.h"
#include "playback/catalogue.h"

namespace vq {

inline constexpr double kWebFps = 60;
// A browser composites the whole canvas again for each paint, the largest
// part of the page's cost while a song plays: the knob's creep and the
// figures' steps are painted once a second (a changed text at once, so the
// elapsed time and the knob move together on the second).
inline constexpr long kWebFramesPerUnpromptedPaint = 60;

struct WebOptions {
  double page_width = 412, page_height = 915;  // the viewport, in CSS pixels
  double pixel_ratio = 2.625;
  // Frames run only when the page asks (the browser test); otherwise they
  // follow the display's clock. Either way each frame mixes its own 1/60 s.
  bool stepped = false;
};

// The display a page of that size is, as a phone of that size reports it:
// device pixels, and a CSS pixel as a density-independent pixel.
DisplayMetrics page_display(double page_width, double page_height, double pixel_ratio);

class WebApp {
 public:
  explicit WebApp(const WebOptions& options);
  void start();

  // Runs the frames due at `now` seconds, as a FramePacer paces them,
  // painting when a frame changes the screen. Returns the seconds until
  // the page should tick again at the latest (input ticks at once), or
  // nothing once the app has ended.
  std::optional<double> tick(double now);
  // Runs `count` frames, painting after each if changed, but stops after a
  // frame that leaves a song on its way (a stepped page waits for it).
  // Returns the frames run.
  int step(int count);
  // A song's download ended: its bytes, or nothing when it failed.
  void song_arrived(int id, std::optional<std::string> bytes);
  // The browser is online again: a failed song may be fetched at once.
  void network_back() { downloads_.network_back(); }
  bool waiting_for_songs() const { return audio_->waiting(); }

  void resize(double page_width, double page_height, double pixel_ratio);
  WebInput& input() { return input_; }
  void back();
  WebAudio& audio() { return *audio_; }
  WebDrawing& drawing() { return drawing_; }
  bool ended() const;
  // Seconds until a timer the screen must change at (a note ending, an ad
  // loading) whether or not anything else happens; nothing when none is set.
  std::optional<double> next_timer() const;
  std::string dump_json() const;
  // The grown-up gate's question ("" while closed) and the centre of a key
  // in page (CSS) pixels: for the browser test.
  std::string gate_question() const { return os_.gate().question(); }
  Point2 gate_key_on_page(int digit) const;
  // "WxH@DPI", the display as valquen-sim's --display takes it.
  std::string display_profile() const;

 private:
  bool run_frame();  // true if it painted or has a change to paint
  bool busy(bool painted) const;
  // A pointer action at canvas pixels before the app sees it (see
  // WebInput::Interceptor).
  bool intercept(WebInput::Action action, Point2 at);
  void update_views();
  double now() const;
  std::vector<SongPlaybacks::SongInfo> song_infos(const AudioService& mixer) const;
  void song_unavailable(SoundId sound);

  WebOptions options_;
  SongDownloads downloads_;
  WebAssets assets_;
  Catalogue catalogue_;  // for the titles the song notice names
  Toast song_notice_;    // the title of a song that could not be had
  WebInput input_;
  WebDrawing drawing_;
  FixedDisplay display_;
  WebOs os_;
  std::unique_ptr<SimulatedAds> simulated_ads_;
  std::unique_ptr<WebAds> ads_;
  TouchRipples ripples_;
  WebAudio* audio_ = nullptr;  // owned by app_
  App app_;
  FramePacer pacer_;
  bool pacing_ = false;  // the pacer has started
  PaintPace paint_pace_{kWebFramesPerUnpromptedPaint};
};

}  // namespace vq
