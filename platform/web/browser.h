// The browser as the web front end uses it: the page's canvas, its file
// cache and network, and the OS-like services a page has. Implemented in
// browser.cpp over the page script (shell/valquen-page.js); the only C++ that
// calls into JavaScript.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/drawing_service.h"

namespace vq::browser {

// Drawing on the page's canvas, in canvas (device) pixels.
void begin_paint(int width, int height, Rgb background);
// Repaints a part of what the canvas shows: until end_area, drawing is
// clipped to the area, which starts as the background.
void begin_area(int left, int top, int width, int height, Rgb background);
void end_area();
void fill_rect(double left, double top, double width, double height, Rgb colour, double alpha);
void fill_circle(double cx, double cy, double radius, Rgb colour, double alpha);
// The sprite picture at `path` (an asset path) with its top-left corner at
// (left, top), turned by `angle` degrees counter-clockwise about the point
// (pivot_x, pivot_y) measured from that corner.
void draw_picture(std::string_view path, double left, double top, double width, double height,
                  double angle, double pivot_x, double pivot_y, double alpha);
// Text in the app's font, `size` pixels per line, shrunk to `max_width`
// when wider (0: no limit), anchored at (x, y) by the alignment.
void draw_text(std::string_view text, double x, double y, Rgb colour, double alpha, double size,
               double max_width, HAlign halign, VAlign valign);

// A frame's mix, `frames` stereo frames at the mixer's rate (the left
// samples, then the right), for the page's audio node to play after what it
// was given before. The page copies it before this returns.
void play_mix(const float* channels, int frames);

// A file the page loaded before the app started (sprites, catalogue, index).
std::optional<std::string> preloaded(std::string_view path);
// Starts fetching a song; the frame goes on. The page answers with
// vq_download_done(id, ...) when it has arrived or failed (it stalled, or
// the network is gone), and shows a ring while one takes long.
void start_download(int id, std::string_view path);

std::string platform();
void open_in_new_tab(std::string_view url);
// Shares through the Web Share API, else copies to the clipboard; false when
// it copied, so the app says so.
bool share(std::string_view text);
void log(std::string_view line);
void keep_screen_awake(bool awake);
// The app ended: the page shows its goodbye screen.
void say_goodbye();
double seconds_now();

}  // namespace vq::browser
