#include "platform/web/browser.h"

#include <emscripten.h>

#include <cstdlib>

// Each function hands its strings over as pointer and length, and the page
// script (Module.valquenPage) does the work.
// clang-format off
EM_JS(void, js_begin_paint, (int w, int h, int r, int g, int b), {
  Module.valquenPage.beginPaint(w, h, r, g, b);
});
EM_JS(void, js_begin_area, (int x, int y, int w, int h, int r, int g, int b), {
  Module.valquenPage.beginArea(x, y, w, h, r, g, b);
});
EM_JS(void, js_end_area, (), {
  Module.valquenPage.endArea();
});
EM_JS(void, js_fill_rect, (double x, double y, double w, double h, int r, int g, int b, double a), {
  Module.valquenPage.fillRect(x, y, w, h, r, g, b, a);
});
EM_JS(void, js_fill_circle, (double x, double y, double radius, int r, int g, int b, double a), {
  Module.valquenPage.fillCircle(x, y, radius, r, g, b, a);
});
EM_JS(void, js_draw_picture, (const char* path, int len, double x, double y, double w, double h,
                               double angle, double px, double py, double a), {
  Module.valquenPage.drawPicture(UTF8ToString(path, len), x, y, w, h, angle, px, py, a);
});
EM_JS(void, js_draw_text, (const char* text, int len, double x, double y, int r, int g, int b,
                            double a, double size, double max_width, int halign, int valign), {
  Module.valquenPage.drawText(UTF8ToString(text, len), x, y, r, g, b, a, size, max_width, halign,
                              valign);
});
EM_JS(void, js_play_mix, (const float* channels, int frames), {
  Module.valquenPage.playMix(channels, frames);
});
EM_JS(char*, js_preloaded, (const char* path, int len, int* size), {
  return Module.valquenPage.copyIn(Module.valquenPage.preloaded(UTF8ToString(path, len)), size);
});
EM_JS(void, js_start_download, (int id, const char* path, int len), {
  Module.valquenPage.startDownload(id, UTF8ToString(path, len));
});
EM_JS(char*, js_platform, (int* size), {
  return Module.valquenPage.copyIn(new TextEncoder().encode(Module.valquenPage.platform()), size);
});
EM_JS(void, js_open_in_new_tab, (const char* url, int len), {
  Module.valquenPage.openInNewTab(UTF8ToString(url, len));
});
EM_JS(int, js_share, (const char* text, int len), {
  return Module.valquenPage.share(UTF8ToString(text, len)) ? 1 : 0;
});
EM_JS(void, js_log, (const char* line, int len), {
  Module.valquenPage.log(UTF8ToString(line, len));
});
EM_JS(void, js_keep_screen_awake, (int awake), {
  Module.valquenPage.keepScreenAwake(awake != 0);
});
EM_JS(void, js_say_goodbye, (), {
  Module.valquenPage.sayGoodbye();
});
EM_JS(double, js_seconds_now, (), {
  return performance.now() / 1000;
});
// clang-format on

namespace vq::browser {

namespace {
int length(std::string_view text) {
  return static_cast<int>(text.size());
}

// Takes over a buffer the page allocated with malloc; null means no file.
std::optional<std::string> adopt(char* bytes, int size) {
  if (!bytes) return std::nullopt;
  std::string out(bytes, static_cast<std::size_t>(size));
  std::free(bytes);
  return out;
}
}  // namespace

void begin_paint(int width, int height, Rgb background) {
  js_begin_paint(width, height, background.r, background.g, background.b);
}

void begin_area(int left, int top, int width, int height, Rgb background) {
  js_begin_area(left, top, width, height, background.r, background.g, background.b);
}

void end_area() {
  js_end_area();
}

void fill_rect(double left, double top, double width, double height, Rgb colour, double alpha) {
  js_fill_rect(left, top, width, height, colour.r, colour.g, colour.b, alpha);
}

void fill_circle(double cx, double cy, double radius, Rgb colour, double alpha) {
  js_fill_circle(cx, cy, radius, colour.r, colour.g, colour.b, alpha);
}

void draw_picture(std::string_view path, double left, double top, double width, double height,
                  double angle, double pivot_x, double pivot_y, double alpha) {
  js_draw_picture(path.data(), length(path), left, top, width, height, angle, pivot_x, pivot_y,
                  alpha);
}

void draw_text(std::string_view text, double x, double y, Rgb colour, double alpha, double size,
               double max_width, HAlign halign, VAlign valign) {
  js_draw_text(text.data(), length(text), x, y, colour.r, colour.g, colour.b, alpha, size,
               max_width, static_cast<int>(halign), static_cast<int>(valign));
}

void play_mix(const float* channels, int frames) {
  js_play_mix(channels, frames);
}

std::optional<std::string> preloaded(std::string_view path) {
  int size = 0;
  char* bytes = js_preloaded(path.data(), length(path), &size);
  return adopt(bytes, size);
}

void start_download(int id, std::string_view path) {
  js_start_download(id, path.data(), length(path));
}

std::string platform() {
  int size = 0;
  return adopt(js_platform(&size), size).value_or("Web");
}

void open_in_new_tab(std::string_view url) {
  js_open_in_new_tab(url.data(), length(url));
}

bool share(std::string_view text) {
  return js_share(text.data(), length(text)) != 0;
}

void log(std::string_view line) {
  js_log(line.data(), length(line));
}

void keep_screen_awake(bool awake) {
  js_keep_screen_awake(awake ? 1 : 0);
}

void say_goodbye() {
  js_say_goodbye();
}

double seconds_now() {
  return js_seconds_now();
}

}  // namespace vq::browser
