/*
 * Cuts text to a pixel width by adding up character widths in the current font, with or without an
 * ellipsis at the cut.
 */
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

std::u16string TruncateToWidthMarked(std::u16string_view text, int width) {
  if (TextWidth(text) <= width) return std::u16string(text);
  constexpr std::u16string_view kEllipsis = u"\u2026";
  // When the width is smaller than the ellipsis itself, no letter is kept and the ellipsis stands
  // alone.
  std::u16string kept = TruncateToWidth(text, width - TextWidth(kEllipsis));
  // The mark follows the last letter kept, not a space.
  while (!kept.empty() && kept.back() == u' ') kept.pop_back();
  return kept + std::u16string(kEllipsis);
}

}  // namespace qv
