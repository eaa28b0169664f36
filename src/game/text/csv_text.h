#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 after a byte order mark; otherwise each byte is the character of that code.
std::u16string DecodeTextFile(std::string_view bytes);
// The fields of a comma-separated line, unquoted; at least one.
std::vector<std::u16string> SplitCsvLine(std::u16string_view line);
// The text in quotes, with its own quotes doubled.
std::u16string QuoteCsvField(std::u16string_view text);
// Reads the line at `position` and moves past it; line breaks inside quotes become "<cr>". False at the text's end.
bool ReadQuotedField(std::u16string_view text, std::size_t& position, std::u16string& line);

// The fields of a line, taken one after another. Past the last they are empty or 0.
class CsvRow {
 public:
  explicit CsvRow(std::u16string_view line) : fields_(SplitCsvLine(line)) {}

  int Remaining() const { return static_cast<int>(fields_.size() - next_); }
  std::u16string NextText();
  int NextNumber();
  // Takes the next field only if it is this text.
  bool SkipIf(std::u16string_view marker);

 private:
  std::vector<std::u16string> fields_;
  std::size_t next_ = 0;
};

// The rows of a file, without its first line and the empty ones.
std::vector<CsvRow> ParseCsvRows(std::string_view bytes);

}  // namespace qv
