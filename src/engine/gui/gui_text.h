#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/format.h"

namespace qv {

// The text argument of every builder. A literal is a format; a string or a record's name given alone is shown as it
// stands.
template <typename Text, typename... Args>
std::u16string GuiText(const Text& text, const Args&... args) {
  if constexpr (sizeof...(Args) == 0 && !std::is_convertible_v<const Text&, const char16_t*>) {
    return Format(u"%s", text);
  } else {
    return Format(text, args...);
  }
}

// The leading characters of the text that fit into the width in the current font.
std::u16string TruncateToWidth(std::u16string_view text, int width);
// The text when it fits into the width in the current font; else as much of it as fits with an ellipsis after it,
// so that the reader sees that something was cut.
std::u16string TruncateToWidthMarked(std::u16string_view text, int width);

}  // namespace qv
