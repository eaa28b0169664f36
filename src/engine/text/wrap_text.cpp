/*
 * Measures a text character by character to find where each line ends. WrapText cuts off one line
 * at a time until the text or `maxLines` runs out; whatever is left then is dropped.
 */
#include "engine/text/wrap_text.h"

#include "engine/gfx/fonts.h"

namespace qv {
namespace {

struct LineBreak {
  std::size_t length = 0;  // up to the last visible character
  std::size_t next = 0;    // where the next line starts
};

LineBreak FindLineBreak(std::u16string_view text, int width) {
  LineBreak atBlank;
  std::size_t visibleLength = 0;
  int lineWidth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool isReturn = text[i] == u'\r';
    if (text[i] == u'~' || (isReturn && i > 0 && text[i - 1] == u'\n')) return {visibleLength, i + 1};
    const char16_t c = isReturn ? u' ' : text[i];
    if (c < u' ') continue;

    if (c == u' ') {
      atBlank = {visibleLength, i};
    } else {
      visibleLength = i + 1;
    }
    lineWidth += CharWidth(c);
    // With characters 10 wide and a width of 35, "ab cd" overflows at 'c' and gives {2, 2}: the
    // line "ab", then " cd". Without a blank after visible text the overflowing character stays on
    // this line. Either way `next` is at least 1, so WrapText's loop moves on.
    if (lineWidth > width) return atBlank.length > 0 ? atBlank : LineBreak{visibleLength, i + 1};
  }
  return {visibleLength, text.size()};
}

}  // namespace

std::vector<std::u16string_view> WrapText(std::u16string_view text, int maxLines, int width) {
  std::vector<std::u16string_view> lines;
  while (!text.empty() && std::ssize(lines) < maxLines) {
    const LineBreak lineBreak = FindLineBreak(text, width);
    lines.push_back(text.substr(0, lineBreak.length));
    text.remove_prefix(lineBreak.next);
  }
  return lines;
}

}  // namespace qv
