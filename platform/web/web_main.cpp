// The functions the page script calls. One app per page.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/web/web_app.h"

namespace {
std::unique_ptr<vq::WebApp> app;
std::string text_out;  // the last string handed to the page
double point_out[2];
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vq_create(double page_width, double page_height, double pixel_ratio,
                                    int stepped) {
  app = std::make_unique<vq::WebApp>(
      vq::WebOptions{page_width, page_height, pixel_ratio, stepped != 0});
}

EMSCRIPTEN_KEEPALIVE void vq_start() {
  app->start();
}

// Seconds until the page should tick again at the latest (any input ticks
// at once); -1 once the app has ended (the page then says goodbye).
EMSCRIPTEN_KEEPALIVE double vq_tick(double now_seconds) {
  return app->tick(now_seconds).value_or(-1);
}
// The frames run, fewer than asked when one left a song on its way (the
// page waits for it, then steps on); -1 once the app has ended (the page
// then says goodbye).
EMSCRIPTEN_KEEPALIVE int vq_step(int frames) {
  const int ran = app->step(frames);
  return app->ended() ? -1 : ran;
}
EMSCRIPTEN_KEEPALIVE int vq_waiting_for_songs() {
  return app->waiting_for_songs() ? 1 : 0;
}

// A song's download ended: `bytes` (malloc'd by the page, taken over here)
// holds `size` bytes, or is null when the download failed.
EMSCRIPTEN_KEEPALIVE void vq_download_done(int id, char* bytes, int size) {
  std::optional<std::string> song;
  if (bytes) song.emplace(bytes, static_cast<std::size_t>(size));
  std::free(bytes);
  app->song_arrived(id, std::move(song));
}
EMSCRIPTEN_KEEPALIVE void vq_network_back() {
  app->network_back();
}

// action: 0 down, 1 move, 2 up; page (CSS) pixels.
EMSCRIPTEN_KEEPALIVE void vq_pointer(int action, double x, double y) {
  app->input().pointer(static_cast<vq::WebInput::Action>(action), x, y);
}
EMSCRIPTEN_KEEPALIVE void vq_back() {
  app->back();
}
EMSCRIPTEN_KEEPALIVE void vq_resize(double page_width, double page_height, double pixel_ratio) {
  app->resize(page_width, page_height, pixel_ratio);
}

EMSCRIPTEN_KEEPALIVE double vq_audio_peak() {
  return app->audio().take_peak();
}
// Whether any playback is live (playing or paused).
EMSCRIPTEN_KEEPALIVE int vq_audio_busy() {
  return app->audio().playbacks().empty() ? 0 : 1;
}
EMSCRIPTEN_KEEPALIVE double vq_audio_frames() {
  return static_cast<double>(app->audio().frames_mixed());
}

EMSCRIPTEN_KEEPALIVE const char* vq_dump() {
  text_out = app->dump_json();
  return text_out.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vq_display_profile() {
  text_out = app->display_profile();
  return text_out.c_str();
}
EMSCRIPTEN_KEEPALIVE double* vq_to_page(double room_x, double room_y) {
  const vq::Point2 p = app->input().to_page(room_x, room_y);
  point_out[0] = p.x, point_out[1] = p.y;
  return point_out;
}
EMSCRIPTEN_KEEPALIVE double* vq_last_point() {
  const vq::Point2 p = app->input().last_point();
  point_out[0] = p.x, point_out[1] = p.y;
  return point_out;
}
// The grown-up gate's question, "" while it is closed.
EMSCRIPTEN_KEEPALIVE const char* vq_gate_question() {
  text_out = app->gate_question();
  return text_out.c_str();
}
// The centre of the gate's key for `digit`, in page (CSS) pixels.
EMSCRIPTEN_KEEPALIVE double* vq_gate_key(int digit) {
  const vq::Point2 p = app->gate_key_on_page(digit);
  point_out[0] = p.x, point_out[1] = p.y;
  return point_out;
}
// Seconds until the next timer the screen changes at; -1 when none is set.
EMSCRIPTEN_KEEPALIVE double vq_next_timer() {
  return app->next_timer().value_or(-1);
}
// Paints the last frame again (a picture it left out has been decoded).
EMSCRIPTEN_KEEPALIVE void vq_repaint() {
  app->drawing().invalidate();
  app->drawing().paint_if_changed();
}
// Paints the whole canvas again with what it shows (for the browser test).
EMSCRIPTEN_KEEPALIVE void vq_paint_shown_whole() {
  app->drawing().paint_shown_whole();
}
EMSCRIPTEN_KEEPALIVE double vq_paints() {
  return static_cast<double>(app->drawing().paints());
}

}  // extern "C"
