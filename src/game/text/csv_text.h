#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Each byte as the character of that code.
std::u16string NarrowToWide(std::string_view bytes);
// The fields of a comma-separated line, unquoted; at least one.
std::vector<std::u16string> SplitCsvLine(std::u16string_view line);
// Reads the line at `position` and moves past it; line breaks inside quotes become "<cr>". False at the text's end.
bool ReadQuotedField(std::u16string_view text, std::size_t& position, std::u16string& line);

}  // namespace qv
