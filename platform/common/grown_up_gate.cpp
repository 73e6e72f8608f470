#include "platform/common/grown_up_gate.h"

#include <algorithm>
#include <utility>

namespace vq {

namespace {
// The panel's layout in panel units: density-independent pixels, shrunk on
// a display too small to hold the panel.
constexpr double kPanelW = 280, kPanelH = 476, kMargin = 16;
constexpr double kKey = 72, kKeyGap = 12, kKeypadTop = 112;
constexpr double kTitleY = 34, kQuestionY = 64, kDotsY = 94, kHintY = 456;
constexpr double kTextSize = 22, kHintSize = 14, kDigitSize = 32, kDot = 6;

constexpr Rgb kVeil{0, 0, 0};
constexpr Rgb kPanelFill{255, 255, 255};
constexpr Rgb kPanelText{40, 40, 40};
constexpr Rgb kHintText{100, 100, 100};
constexpr Rgb kKeyEdge{150, 150, 150};
constexpr Rgb kKeyFill{236, 236, 236};
constexpr Rgb kDotEmpty{200, 200, 200};
constexpr Rgb kDotFull{40, 40, 40};

constexpr std::array<const char*, 10> kWords = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};

// The keypad of a phone: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle.
std::pair<int, int> key_cell(int digit) {
  if (digit == 0) return {1, 3};
  return {(digit - 1) % 3, (digit - 1) / 3};
}
}  // namespace

std::string digits_in_words(const std::array<int, kGateDigits>& digits) {
  std::string words;
  for (int digit : digits) {
    if (!words.empty()) words += ", ";
    words += kWords[static_cast<std::size_t>(digit)];
  }
  return words;
}

GrownUpGate::GrownUpGate(DisplayMetrics display, std::uint32_t seed)
    : display_(display), random_(seed) {}

// Three different digits, never the same three as the last question.
void GrownUpGate::ask(Action action) {
  const std::array<int, kGateDigits> last = answer_;
  std::uniform_int_distribution<int> digit(0, 9);
  do {
    for (int i = 0; i < kGateDigits; ++i) {
      int d = 0;
      do {
        d = digit(random_);
      } while (std::find(answer_.begin(), answer_.begin() + i, d) != answer_.begin() + i);
      answer_[static_cast<std::size_t>(i)] = d;
    }
  } while (answer_ == last);
  action_ = std::move(action);
  tapped_ = 0;
  ++revision_;
}

std::string GrownUpGate::question() const {
  if (!is_open()) return {};
  return "For grown-ups: tap " + digits_in_words(answer_);
}

void GrownUpGate::close() {
  if (!is_open()) return;
  action_ = nullptr;
  tapped_ = 0;
  ++revision_;
}

double GrownUpGate::unit() const {
  const double fit = std::min(display_.width_px / (kPanelW + 2 * kMargin),
                              display_.height_px / (kPanelH + 2 * kMargin));
  return std::min(display_density(display_), fit);
}

Box GrownUpGate::panel() const {
  const double u = unit();
  const double left = (display_.width_px - kPanelW * u) / 2;
  const double top = (display_.height_px - kPanelH * u) / 2;
  return {left, top, left + kPanelW * u, top + kPanelH * u};
}

Box GrownUpGate::key(int digit) const {
  const double u = unit();
  const Box p = panel();
  const auto [column, row] = key_cell(digit);
  const double keypad_w = 3 * kKey + 2 * kKeyGap;
  const double left = p.left + ((kPanelW - keypad_w) / 2 + column * (kKey + kKeyGap)) * u;
  const double top = p.top + (kKeypadTop + row * (kKey + kKeyGap)) * u;
  return {left, top, left + kKey * u, top + kKey * u};
}

GrownUpGate::Outcome GrownUpGate::press(double x, double y) {
  if (!is_open()) return Outcome::none;
  for (int digit = 0; digit <= 9; ++digit) {
    if (!key(digit).contains(x, y)) continue;
    if (digit != answer_[static_cast<std::size_t>(tapped_)]) {
      close();
      return Outcome::refused;
    }
    ++tapped_;
    ++revision_;
    if (tapped_ < kGateDigits) return Outcome::waiting;
    Action action = std::exchange(action_, nullptr);
    tapped_ = 0;
    action();
    return Outcome::passed;
  }
  if (panel().contains(x, y)) return Outcome::none;
  close();
  return Outcome::refused;
}

void GrownUpGate::draw(OverlayCanvas& canvas) const {
  if (!is_open()) return;
  const double u = unit();
  canvas.display_rect(0, 0, display_.width_px, display_.height_px, kVeil, 0.6);
  const Box p = panel();
  canvas.display_rect(p.left, p.top, p.right, p.bottom, kPanelFill, 1);
  const double cx = (p.left + p.right) / 2;
  canvas.display_text(cx, p.top + kTitleY * u, "For grown-ups:", kPanelText, kTextSize * u,
                      HAlign::center, VAlign::middle);
  canvas.display_text(cx, p.top + kQuestionY * u, "tap " + digits_in_words(answer_), kPanelText,
                      kTextSize * u, HAlign::center, VAlign::middle);
  for (int i = 0; i < kGateDigits; ++i) {
    const double dx = cx + (i - 1) * 24 * u, dy = p.top + kDotsY * u;
    canvas.display_rect(dx - kDot * u, dy - kDot * u, dx + kDot * u, dy + kDot * u,
                        i < tapped_ ? kDotFull : kDotEmpty, 1);
  }
  for (int digit = 0; digit <= 9; ++digit) {
    const Box k = key(digit);
    canvas.display_rect(k.left, k.top, k.right, k.bottom, kKeyEdge, 1);
    canvas.display_rect(k.left + u, k.top + u, k.right - u, k.bottom - u, kKeyFill, 1);
    canvas.display_text((k.left + k.right) / 2, (k.top + k.bottom) / 2, std::to_string(digit),
                        kPanelText, kDigitSize * u, HAlign::center, VAlign::middle);
  }
  canvas.display_text(cx, p.top + kHintY * u, "Tap outside to go back", kHintText, kHintSize * u,
                      HAlign::center, VAlign::middle);
}

}  // namespace vq
