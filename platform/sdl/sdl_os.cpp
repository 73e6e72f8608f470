#include "platform/sdl/sdl_os.h"

#include <SDL.h>

#include <random>

namespace vq {

namespace {
double seconds() {
  return SDL_GetTicks64() / 1000.0;
}
}  // namespace

// The display is set by the app once it knows it.
SdlOs::SdlOs() : gate_({1080, 2340, 420}, std::random_device{}()) {}

void SdlOs::ask_grown_up(GrownUpGate::Action action) {
  gate_.ask(std::move(action));
  if (gate_listener_) gate_listener_(gate_);
}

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
  ask_grown_up([this, owned = std::string(url)] {
    if (SDL_OpenURL(owned.c_str()) != 0) log("open " + owned + ": " + SDL_GetError());
  });
}

void SdlOs::share(std::string_view text) {
  ask_grown_up([this, owned = std::string(text)] {
    if (SDL_SetClipboardText(owned.c_str()) != 0) {
      log(std::string("clipboard: ") + SDL_GetError());
      return;
    }
    log("share: copied to the clipboard");
    toast_.show("Copied to clipboard", seconds());
  });
}

bool SdlOs::exit_app() {
  ask_grown_up([this] { quit_ = true; });
  return false;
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
