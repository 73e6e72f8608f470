#include "platform/sdl/sdl_os.h"

#include <SDL.h>

namespace vq {

namespace {
double seconds() {
  return SDL_GetTicks64() / 1000.0;
}
}  // namespace

std::string SdlOs::platform() const {
  return SDL_GetPlatform();
}

void SdlOs::set_power_saving(bool enabled) {
  if (!on_phone()) return;
  const std::string name = platform();
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
  if (name == "iOS") SDL_SetHint(SDL_HINT_IDLE_TIMER_DISABLED, enabled ? "0" : "1");
}

void SdlOs::open_url(std::string_view url) {
  const std::string owned(url);
  if (SDL_OpenURL(owned.c_str()) != 0) log("open " + owned + ": " + SDL_GetError());
}

void SdlOs::share(std::string_view text) {
  const std::string owned(text);
  if (SDL_SetClipboardText(owned.c_str()) != 0) {
    log(std::string("clipboard: ") + SDL_GetError());
    return;
  }
  toast_.show("Copied to clipboard", seconds());
}

void SdlOs::log(std::string_view line) {
  SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

std::optional<std::string> SdlOs::toast() const {
  return toast_.at(seconds());
}

std::optional<double> SdlOs::toast_ends() const {
  return toast_.ends(seconds());
}

}  // namespace vq
