#include "platform/sdl/sdl_drawing.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "platform/common/pixel_span.h"
#include "platform/sdl/svg_check.h"
#include "runtime/asset_reader.h"
#include "runtime/sprite.h"

namespace vq {

namespace {

constexpr std::string_view kFontPath = "fonts/font0.ttf";
// Sizes only change when the window does; a few stay open.
constexpr size_t kMaxOpenFonts = 6;
// Threads that rasterise a new screen's sprites side by side.
constexpr std::size_t kRasteriserThreads = 4;

Uint8 alpha_byte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Whether every pixel of `surface` is fully opaque.
bool opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool all = true;
  for (int y = 0; all && y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; all && x < surface->w; ++x) {
      all = (row[x] & surface->format->Amask) == surface->format->Amask;
    }
  }
  SDL_UnlockSurface(surface);
  return all;
}

// An opaque picture (a screen's background) is copied, not blended: with a
// software rasteriser blending a whole screen is a large share of a frame.
SDL_Texture* texture_from(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  const bool copy = opaque(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

SdlDrawing::SdlDrawing(SDL_Renderer* renderer, const AssetReader& assets, ProblemReport log)
    : renderer_(renderer), assets_(assets), log_(std::move(log)) {
  TTF_Init();
  load_font();
}

std::optional<std::string> SdlDrawing::read_bounded(std::string_view path, std::uint64_t limit,
                                                    std::string& problem) const {
  OpenedAsset opened = assets_.open(path);
  if (!opened.source) {
    problem = opened.problem.empty() ? "missing" : opened.problem;
    return std::nullopt;
  }
  if (opened.source->size() == 0) {
    problem = "empty file";
    return std::nullopt;
  }
  if (opened.source->size() > limit) {
    problem = "too large";
    return std::nullopt;
  }
  std::optional<std::string> bytes = read_range(*opened.source, 0, limit);
  if (!bytes) problem = "unreadable";
  return bytes;
}

// The font is checked once, at a size, so a file that is not a font is
// named now rather than at each size it fails at.
void SdlDrawing::load_font() {
  std::string problem;
  std::optional<std::string> bytes = read_bounded(kFontPath, kMaxFontBytes, problem);
  if (bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
    if (probe) {
      TTF_CloseFont(probe);
      font_bytes_ = std::move(*bytes);
      return;
    }
    problem = "not a font";
  }
  log_(std::string(kFontPath) + ": " + problem + "; text is not drawn");
}

SdlDrawing::~SdlDrawing() {
  for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
  for (auto& [key, cached] : sprites_) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

void SdlDrawing::set_views(ViewTransform room, ViewTransform display, int display_w,
                           int display_h) {
  room_ = room;
  display_ = display;
  display_w_ = display_w;
  display_h_ = display_h;
}

// Text left undrawn for a whole frame goes: memory follows what is shown.
void SdlDrawing::sweep_texts() {
  std::erase_if(texts_, [&](const auto& entry) {
    if (entry.second.used == frame_) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  ++frame_;
}

// The phone's screen in output pixels.
SDL_Rect SdlDrawing::screen_rect() const {
  const PixelSpan x = pixel_span(display_.dx, display_.dx + display_w_ * display_.scale);
  const PixelSpan y = pixel_span(display_.dy, display_.dy + display_h_ * display_.scale);
  return {x.start, y.start, x.length, y.length};
}

void SdlDrawing::begin_repaint() {
  sweep_texts();
}

void SdlDrawing::repaint_area(const SDL_Rect& area) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_SetRenderDrawColor(renderer_, kOutside.r, kOutside.g, kOutside.b, 255);
  SDL_RenderFillRect(renderer_, &area);
  const SDL_Rect screen = screen_rect();
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&area, &screen, &inside)) inside = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &inside);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderFillRect(renderer_, &inside);
}

void SdlDrawing::begin_frame() {
  sweep_texts();
  const SDL_Rect screen = screen_rect();
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  // A display that fills the output is cleared in its own colour: one pass
  // over the pixels instead of two, which a software rasteriser feels.
  const bool fills = screen.x <= 0 && screen.y <= 0 && screen.x + screen.w >= out_w &&
                     screen.y + screen.h >= out_h;
  const Rgb clear = fills ? kBackground : kOutside;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  // Everything from here on stays on the phone's screen: in a window of
  // another shape the bars around it stay clean.
  SDL_RenderSetClipRect(renderer_, &screen);
  if (!fills) {
    output_rect(display_.dx, display_.dy, display_.dx + display_w_ * display_.scale,
                display_.dy + display_h_ * display_.scale, kBackground, 1);
  }
}

void SdlDrawing::output_rect(double x1, double y1, double x2, double y2, Rgb colour, double alpha) {
  const PixelSpan x = pixel_span(x1, x2), y = pixel_span(y1, y2);
  if (x.length == 0 || y.length == 0) return;
  const SDL_Rect rect{x.start, y.start, x.length, y.length};
  const Uint8 a = alpha_byte(alpha);
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, a);
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlDrawing::fill_rect(double x1, double y1, double x2, double y2) {
  const Point2 a = room_.apply(x1, y1), b = room_.apply(x2, y2);
  output_rect(a.x, a.y, b.x, b.y, state_.colour, state_.alpha);
}

void SdlDrawing::display_rect(double x1, double y1, double x2, double y2, Rgb colour,
                              double alpha) {
  const Point2 a = display_.apply(x1, y1), b = display_.apply(x2, y2);
  output_rect(a.x, a.y, b.x, b.y, colour, alpha);
}

// A fan of triangles about the centre, fine enough that its edge looks round
// at a finger's size.
void SdlDrawing::display_disc(double cx, double cy, double radius, Rgb colour, double alpha) {
  constexpr int kSegments = 40;
  const Point2 c = display_.apply(cx, cy);
  const double r = radius * display_.scale;
  if (!(r > 0)) return;
  const SDL_Color tint{colour.r, colour.g, colour.b, alpha_byte(alpha)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(3 * kSegments);
  auto rim = [&](int i) {
    const double a = 2 * std::numbers::pi * i / kSegments;
    return SDL_Vertex{
        {static_cast<float>(c.x + r * std::cos(a)), static_cast<float>(c.y + r * std::sin(a))},
        tint,
        {0, 0}};
  };
  for (int i = 0; i < kSegments; ++i) {
    vertices.push_back({{static_cast<float>(c.x), static_cast<float>(c.y)}, tint, {0, 0}});
    vertices.push_back(rim(i));
    vertices.push_back(rim(i + 1));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

// Every font name the app uses ("font0", "default") is the one TTF, sized so
// a line of it is `size` pixels tall.
TTF_Font* SdlDrawing::font(int size) {
  if (font_bytes_.empty()) return nullptr;
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxOpenFonts) {
    for (auto& [s, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  auto open = [&](int points) {
    SDL_RWops* rw = SDL_RWFromConstMem(font_bytes_.data(), static_cast<int>(font_bytes_.size()));
    return TTF_OpenFontRW(rw, 1, points);
  };
  TTF_Font* opened = open(size);
  if (opened && TTF_FontHeight(opened) > 0 && TTF_FontHeight(opened) != size) {
    const int points = std::max(1, size * size / TTF_FontHeight(opened));
    TTF_CloseFont(opened);
    opened = open(points);
  }
  if (!opened) log_("font at " + std::to_string(size) + " px: " + TTF_GetError());
  fonts_[size] = opened;
  return opened;
}

const SdlDrawing::Cached* SdlDrawing::text_texture(std::string_view text, Rgb colour, int size) {
  std::string key(text);
  key += '\0';
  key += std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
         std::to_string(colour.b) + "/" + std::to_string(size);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  TTF_Font* f = font(size);
  if (!f) return nullptr;
  const std::string owned(text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(f, owned.c_str(), {colour.r, colour.g, colour.b, 255});
  Cached cached;
  if (surface) cached.w = surface->w, cached.h = surface->h;
  cached.texture = texture_from(renderer_, surface);
  if (!cached.texture) return nullptr;
  cached.used = frame_;
  return &texts_.emplace(std::move(key), cached).first->second;
}

const SdlDrawing::Cached* SdlDrawing::placed_text(double x, double y, std::string_view text,
                                                  Rgb colour, int size, double max_width_px,
                                                  HAlign halign, VAlign valign, SDL_Rect& dst) {
  if (text.empty() || size <= 0) return nullptr;
  const Cached* cached = text_texture(text, colour, size);
  if (!cached) return nullptr;
  // Too wide: rendered again at the size that fits, so it stays crisp.
  if (max_width_px > 0 && cached->w > max_width_px) {
    const int smaller = static_cast<int>(size * max_width_px / cached->w);
    if (smaller < 1) return nullptr;
    cached = text_texture(text, colour, smaller);
    if (!cached) return nullptr;
  }
  const double w = cached->w, h = cached->h;
  double left = x, top = y;
  if (halign == HAlign::center) left -= w / 2.0;
  if (halign == HAlign::right) left -= w;
  if (valign == VAlign::middle) top -= h / 2.0;
  if (valign == VAlign::bottom) top -= h;
  // Whole pixels keep the glyphs crisp.
  dst = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
         static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
  return cached;
}

void SdlDrawing::output_text(double x, double y, std::string_view text, Rgb colour, double alpha,
                             int size, double max_width_px, HAlign halign, VAlign valign) {
  SDL_Rect dst{};
  const Cached* cached = placed_text(x, y, text, colour, size, max_width_px, halign, valign, dst);
  if (!cached) return;
  SDL_SetTextureAlphaMod(cached->texture, alpha_byte(alpha));
  SDL_RenderCopy(renderer_, cached->texture, nullptr, &dst);
}

SDL_Rect SdlDrawing::text_extent(double x, double y, std::string_view text) {
  const Point2 at = room_.apply(x, y);
  const int size = static_cast<int>(std::lround(text_size_of(state_.font) * room_.scale));
  SDL_Rect dst{};
  if (!placed_text(at.x, at.y, text, state_.colour, size, state_.text_max_width * room_.scale,
                   state_.halign, state_.valign, dst)) {
    return {0, 0, 0, 0};
  }
  return dst;
}

void SdlDrawing::text(double x, double y, std::string_view text) {
  const Point2 at = room_.apply(x, y);
  const int size = static_cast<int>(std::lround(text_size_of(state_.font) * room_.scale));
  output_text(at.x, at.y, text, state_.colour, state_.alpha, size,
              state_.text_max_width * room_.scale, state_.halign, state_.valign);
}

void SdlDrawing::display_text(double x, double y, std::string_view text, Rgb colour, double size_px,
                              HAlign halign, VAlign valign) {
  const Point2 at = display_.apply(x, y);
  const int size = static_cast<int>(std::lround(size_px * display_.scale));
  output_text(at.x, at.y, text, colour, 1, size, 0, halign, valign);
}

// Rasterised at the size it is shown at; again when that size changes. A
// bad file keeps its null texture: it is read, and named, only once.
std::optional<SdlDrawing::Picture> SdlDrawing::picture_due(const Sprite& sprite, int frame) const {
  Picture picture;
  picture.key = sprite.name + "#" + std::to_string(frame);
  picture.w = std::max(1, static_cast<int>(std::lround(sprite.width * room_.scale)));
  picture.h = std::max(1, static_cast<int>(std::lround(sprite.height * room_.scale)));
  if (auto it = sprites_.find(picture.key); it != sprites_.end()) {
    const Cached& cached = it->second;
    if (!cached.texture || (cached.w == picture.w && cached.h == picture.h)) return std::nullopt;
  }
  picture.path = sprite.frame_path(frame);
  return picture;
}

void SdlDrawing::rasterise(Picture& picture) const {
  std::optional<std::string> bytes = read_bounded(picture.path, kMaxSvgBytes, picture.problem);
  if (bytes) picture.problem = svg_problem(*bytes);
  if (!picture.problem.empty()) return;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (rw) {
    picture.surface = IMG_LoadSizedSVG_RW(rw, picture.w, picture.h);
    SDL_RWclose(rw);
  }
  if (!picture.surface) picture.problem = "not a picture the SVG reader takes";
}

void SdlDrawing::keep(Picture& picture) {
  Cached& cached = sprites_[picture.key];
  if (cached.texture) SDL_DestroyTexture(cached.texture);
  cached = {nullptr, picture.w, picture.h, 0};
  if (!picture.problem.empty()) log_(picture.path + ": " + picture.problem + "; drawn as nothing");
  cached.texture = texture_from(renderer_, std::exchange(picture.surface, nullptr));
}

const SdlDrawing::Cached* SdlDrawing::sprite_texture(const Sprite& sprite, int frame) {
  if (std::optional<Picture> due = picture_due(sprite, frame)) {
    rasterise(*due);
    keep(*due);
  }
  return &sprites_.at(sprite.name + "#" + std::to_string(frame));
}

void SdlDrawing::rasterise_ahead(const std::vector<std::pair<const Sprite*, int>>& sprites) {
  std::vector<Picture> due;
  for (const auto& [sprite, frame] : sprites) {
    const int frames = std::max(sprite->frames, 1);
    std::optional<Picture> picture = picture_due(*sprite, ((frame % frames) + frames) % frames);
    if (!picture) continue;
    const bool listed = std::any_of(due.begin(), due.end(),
                                    [&](const Picture& p) { return p.key == picture->key; });
    if (!listed) due.push_back(std::move(*picture));
  }
  if (due.size() < 2) return;  // drawing it rasterises it as soon
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < due.size();) rasterise(due[i]);
  };
  const std::size_t helpers = std::min<std::size_t>(due.size(), kRasteriserThreads) - 1;
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  for (Picture& picture : due) keep(picture);
}

void SdlDrawing::sprite(const Sprite& sprite, int frame, double x, double y, double angle) {
  const int frames = std::max(sprite.frames, 1);
  frame = ((frame % frames) + frames) % frames;
  const double s = room_.scale;
  const Point2 origin = room_.apply(x, y);
  const double left = origin.x - sprite.xorigin * s, top = origin.y - sprite.yorigin * s;
  const double w = sprite.width * s, h = sprite.height * s;
  const Cached* cached = sprite_texture(sprite, frame);
  if (!cached->texture) return;
  const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
                      static_cast<float>(h)};
  const SDL_FPoint centre{static_cast<float>(sprite.xorigin * s),
                          static_cast<float>(sprite.yorigin * s)};
  // SDL turns clockwise; the app's angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, cached->texture, nullptr, &dst, -angle, &centre, SDL_FLIP_NONE);
}

}  // namespace vq
