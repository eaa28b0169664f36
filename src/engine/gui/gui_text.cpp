#include "engine/gui/gui_text.h"

#include "engine/gfx/fonts.h"

namespace qv {

std::u16string TruncateToWidth(std::u16string_view text, int width) {
  std::size_t length = 0;
  for (int used = 0; length < text.size(); ++length) {
    used += CharWidth(text[length]);
    if (used > width) break;
  }
  return std::u16string(text.substr(0, length));
}

}  // namespace qv
