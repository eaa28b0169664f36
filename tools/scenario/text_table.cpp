/*
 * Turns source lines into table rows and their cells into checked values. ReadTable reads the
 * lines and ParseTable takes the first as the heading, whose names all rows share. The typed
 * readers go through Text, which refuses an empty cell, and from there to the parsers; List and
 * Flag start from Cell instead, which lets it pass. Each row carries its place, so a bad value is
 * reported with its file and line.
 */
#include "scenario/text_table.h"

#include <algorithm>
#include <chrono>

#include "engine/text/unicode.h"
#include "game/data/hex_map.h"

namespace qv {

Row::Row(SourcePlace place, std::shared_ptr<const std::vector<std::string>> columns, std::vector<std::string> cells)
    : place_(std::move(place)), columns_(std::move(columns)), cells_(std::move(cells)) {
  // Must come before the resize, which would silently cut the extra cells. A short row is then
  // filled up with empty cells, so that Cell can use a column's position as an index without a
  // further check.
  if (cells_.size() > columns_->size()) Fail("more cells than the table has columns");
  cells_.resize(columns_->size());
}

const std::string& Row::Cell(std::string_view column) const {
  const auto found = std::find(columns_->begin(), columns_->end(), column);
  // Even Has fails on an unknown column, so a misspelt heading is not taken for an empty cell.
  if (found == columns_->end()) Fail("the table has no column " + Quoted(column));
  // The reference points into this row and lasts no longer than the row does.
  return cells_[found - columns_->begin()];
}

const std::string& Row::Text(std::string_view column) const {
  const std::string& text = Cell(column);
  if (text.empty()) Fail(Quoted(column) + " is empty");
  return text;
}

int Row::Int(std::string_view column, int least, int most) const {
  const int value = ParseInt(Text(column), place_);
  if (value < least || value > most) {
    Fail(Quoted(column) + " must be from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return value;
}

bool Row::Flag(std::string_view column) const {
  const std::string& text = Cell(column);
  if (!text.empty() && text != "yes" && text != "no") Fail(Quoted(column) + " must be yes or no");
  // An empty cell counts as no.
  return text == "yes";
}

Date Row::DateAt(std::string_view column) const { return ParseDate(Text(column), place_); }

Hex Row::HexAt(std::string_view column) const { return ParseHex(Text(column), place_); }

std::vector<std::string> Row::List(std::string_view column, char separator) const {
  return SplitAndTrim(Cell(column), separator);
}

std::string Row::RecordName(std::string_view column, int longest) const {
  const std::u16string wide = FromUtf8(Text(column));
  const std::string narrow = ToNarrow(wide);
  // Converting there and back shows whether a letter was lost on the way.
  if (ToWide(narrow) != wide) Fail(Quoted(Text(column)) + " has a letter that Latin-1 lacks");
  // The length is that of the narrow text, one byte to a letter: "Köln" counts as 4, though it
  // takes 5 bytes in UTF-8. Store passes one less than the size of its field.
  if (std::ssize(narrow) > longest) Fail(Quoted(Text(column)) + " is longer than " + std::to_string(longest));
  return narrow;
}

std::vector<Row> ParseTable(const std::vector<SourceLine>& lines) {
  std::vector<Row> rows;
  std::shared_ptr<const std::vector<std::string>> columns;
  for (const SourceLine& line : lines) {
    std::vector<std::string> cells = SplitAndTrim(line.text, '|');
    // The pointer is null until the first line has been taken as the heading. A table with only a
    // heading, or with no lines, gives no rows.
    if (columns) {
      rows.emplace_back(line.place, columns, std::move(cells));
    } else {
      // Shared ownership keeps the names alive in the rows after this function returns.
      columns = std::make_shared<const std::vector<std::string>>(std::move(cells));
    }
  }
  return rows;
}

std::vector<Row> ReadTable(const std::string& path) { return ParseTable(ReadSourceLines(path)); }

Date ParseDate(std::string_view text, const SourcePlace& place) {
  const std::vector<std::string> parts = SplitAndTrim(text, '-');
  if (parts.size() != 3) place.Fail(Quoted(text) + " is not a date such as 1941-06-22");
  const Date date{ParseInt(parts[0], place), ParseInt(parts[1], place), ParseInt(parts[2], place)};
  // Three whole numbers are not yet a date: 1941-02-30 gets this far and is refused by the
  // calendar.
  if (!(std::chrono::year(date.year) / date.month / date.day).ok()) place.Fail("there is no day " + std::string(text));
  return date;
}

Hex ParseHex(std::string_view text, const SourcePlace& place) {
  const std::vector<std::string> parts = SplitAndTrim(text, ',');
  if (parts.size() != 2) place.Fail(Quoted(text) + " is not a hex such as 138,171");
  const Hex hex{ParseInt(parts[0], place), ParseInt(parts[1], place)};
  // Column 0 is refused but row 0 is not: "0,5" fails where "5,0" passes.
  if (hex.x < 1 || hex.x >= kMapColumns || hex.y < 0 || hex.y >= kMapRows) place.Fail(Quoted(text) + " is off the map");
  return hex;
}

// Gives the form that ParseHex reads.
std::string HexText(Hex hex) { return std::to_string(hex.x) + "," + std::to_string(hex.y); }

}  // namespace qv
