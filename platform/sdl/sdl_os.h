// The operating system as SDL offers it: platform name, screen saver, URLs,
// the clipboard for sharing, the log, and quitting. Opening a page, sharing
// and quitting first pass the grown-up gate, which the app draws over the
// window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/common/grown_up_gate.h"
#include "platform/common/toast.h"
#include "runtime/platform_services.h"

namespace vq {

class SdlOs : public OsService {
 public:
  SdlOs();
  std::string platform() const override;
  // Only phones have power saving to switch; the desktop is left alone.
  void set_power_saving(bool enabled) override;
  // Once the gate is passed: the system's browser.
  void open_url(std::string_view url) override;
  // Once the gate is passed: puts the text on the clipboard and shows a
  // short note saying so.
  void share(std::string_view text) override;
  void log(std::string_view line) override;
  // Once the gate is passed, the app quits.
  bool exit_app() override;

  bool quit_requested() const { return quit_; }
  void request_quit() { quit_ = true; }
  GrownUpGate& gate() { return gate_; }
  const GrownUpGate& gate() const { return gate_; }
  // Hears each question the gate asks (the input log writes it down).
  void set_gate_listener(std::function<void(const GrownUpGate&)> listener) {
    gate_listener_ = std::move(listener);
  }
  // The note to show now, if any.
  std::optional<std::string> toast() const;
  // When (SDL_GetTicks64 seconds) the note showing now goes away.
  std::optional<double> toast_ends() const;

 private:
  void ask_grown_up(GrownUpGate::Action action);

  bool quit_ = false;
  Toast toast_;
  GrownUpGate gate_;
  std::function<void(const GrownUpGate&)> gate_listener_;
};

}  // namespace vq
