/*
 * Decodes a text file and cuts it into rows of fields. ParseCsvRows takes whole lines from
 * ReadQuotedField, which leaves the quotes in, and each CsvRow then splits its line with
 * SplitCsvLine.
 */
#include "game/text/csv_text.h"

#include "engine/text/parse.h"
#include "engine/text/unicode.h"

namespace qv {

std::u16string DecodeTextFile(std::string_view bytes) {
  const bool utf8 = bytes.size() > kByteOrderMark.size() && bytes.starts_with(kByteOrderMark);
  return utf8 ? FromUtf8(bytes.substr(kByteOrderMark.size())) : ToWide(bytes);
}

std::vector<std::u16string> SplitCsvLine(std::u16string_view line) {
  // Starting with one field makes an empty line give one empty field.
  std::vector<std::u16string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char16_t character = line[i];
    if (character == u'"' && quoted) {
      // Two quotes inside a quoted field stand for one, and a single quote closes it: "a ""b"""
      // becomes a "b".
      quoted = line.substr(i + 1).starts_with(u'"');
      if (quoted) fields.back() += line[++i];
    } else if (character == u'"' && fields.back().empty()) {
      // A quote opens quoting only while the field is empty; later in a bare field it is an
      // ordinary character.
      quoted = true;
    } else if (character == u',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += character;
    }
  }
  return fields;
}

std::u16string QuoteCsvField(std::u16string_view text) {
  std::u16string field = u"\"";
  for (const char16_t character : text) field.append(character == u'"' ? 2 : 1, character);
  return field + u'"';
}

std::u16string CsvRow::NextText() { return Remaining() > 0 ? fields_[next_++] : std::u16string(); }

int CsvRow::NextNumber() { return ParseInteger(NextText()); }

bool CsvRow::SkipIf(std::u16string_view marker) {
  if (Remaining() < 1 || fields_[next_] != marker) return false;
  ++next_;
  return true;
}

std::vector<CsvRow> ParseCsvRows(std::string_view bytes) {
  const std::u16string text = DecodeTextFile(bytes);
  std::size_t position = 0;
  std::u16string line;
  ReadQuotedField(text, position, line);  // the headings
  std::vector<CsvRow> rows;
  while (ReadQuotedField(text, position, line)) {
    if (!line.empty()) rows.emplace_back(line);
  }
  return rows;
}

}  // namespace qv
