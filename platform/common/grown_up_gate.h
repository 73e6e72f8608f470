// The grown-up gate: before the app opens a web page, shares or ends, the
// front end asks a question a child who cannot yet read cannot answer:
// "For grown-ups: tap seven, two, five", written in words over a keypad of
// digits, a new question each time. Only the right digits, in order, go on;
// a wrong digit, a tap outside the panel or the back button closes the gate
// and nothing happens. Drawn over the app by the front end, in display
// pixels; the app's scene never sees it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/common/overlay_canvas.h"
#include "runtime/platform_services.h"
#include "runtime/sprite.h"

namespace vq {

inline constexpr int kGateDigits = 3;

// The question's digits in words: "seven, two, five".
std::string digits_in_words(const std::array<int, kGateDigits>& digits);

class GrownUpGate {
 public:
  using Action = std::function<void()>;

  // `seed` picks the questions; the front ends seed it from the system.
  GrownUpGate(DisplayMetrics display, std::uint32_t seed);

  void set_display(DisplayMetrics display) { display_ = display; }

  // Opens the gate with a new question; `action` runs once it is answered.
  // Asking while it is open replaces the waiting action and the question.
  void ask(Action action);
  bool is_open() const { return action_ != nullptr; }
  // "For grown-ups: tap seven, two, five"; empty while closed.
  std::string question() const;
  const std::array<int, kGateDigits>& answer() const { return answer_; }
  int digits_tapped() const { return tapped_; }

  enum class Outcome {
    none,     // closed, or a tap on the panel between the keys
    waiting,  // a right digit, more to come
    passed,   // the last right digit: the action has run
    refused,  // a wrong digit or a tap outside: closed, nothing done
  };
  // A press at display pixels.
  Outcome press(double x, double y);
  // The back button: closed, nothing done.
  void dismiss() { close(); }

  // Where things are, in display pixels.
  Box panel() const;
  Box key(int digit) const;

  // A dim veil over the app, and on it the panel: the question, a dot for
  // each digit tapped, the keypad.
  void draw(OverlayCanvas& canvas) const;
  // Changes whenever what draw() shows changes.
  std::uint64_t picture() const { return revision_; }

 private:
  void close();
  double unit() const;  // display pixels a panel unit

  DisplayMetrics display_;
  std::mt19937 random_;
  Action action_;
  std::array<int, kGateDigits> answer_{};
  int tapped_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace vq
