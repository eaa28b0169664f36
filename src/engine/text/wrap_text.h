#pragma once

#include <string_view>
#include <vector>

namespace qv {

// Splits a text into lines of about `width` pixels in the current font: at blanks, at '~', and at a line feed followed
// by a carriage return. A line broken at a blank leaves that blank to the next one. The lines are views of the text and
// may hold control characters (see CleanText).
std::vector<std::u16string_view> WrapText(std::u16string_view text, int maxLines, int width);

}  // namespace qv
