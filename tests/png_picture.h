// A PNG file's pixels as the tests read a rendered screen: converted to
// ARGB8888 whatever the file holds, so one `at` reads every picture.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "runtime/drawing_service.h"

namespace vq {

struct PngPicture {
  SDL_Surface* surface = nullptr;  // null when the file could not be read (IMG_GetError says why)
  explicit PngPicture(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~PngPicture() { SDL_FreeSurface(surface); }
  PngPicture(const PngPicture&) = delete;
  PngPicture& operator=(const PngPicture&) = delete;

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < surface->w && y < surface->h; }
  Rgb at(int x, int y) const {
    const Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Rgb c;
    SDL_GetRGB(v, surface->format, &c.r, &c.g, &c.b);
    return c;
  }
};

}  // namespace vq
