/*
 * Cuts the next line from a text, treating line breaks within quotes as part of it.
 */
#include "game/text/csv_text.h"

namespace qv {

bool ReadQuotedField(std::u16string_view text, std::size_t& position, std::u16string& line) {
  constexpr std::size_t kShortestText = 3;
  line.clear();
  if (text.size() < kShortestText || position >= text.size()) return false;

  bool quoted = false;
  while (position < text.size()) {
    const char16_t character = text[position++];
    // The quotes stay in the line, because SplitCsvLine needs them later.
    if (character == u'"') quoted = !quoted;
    if (character != u'\r' && character != u'\n') {
      line += character;
    } else if (quoted) {
      line += u"<cr>";
    } else if (character == u'\n') {
      break;
    }
  }
  return true;
}

}  // namespace qv
