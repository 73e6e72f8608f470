#include "platform/common/text_size.h"

namespace vq {

double text_size_of(std::string_view font) {
  if (font == "font0") return 12;  // the player's times, clear of the knob
  if (font == "entry") return 12;  // list rows: the longest titles shrink a little to fit
  return kTextSize;
}

}  // namespace vq
