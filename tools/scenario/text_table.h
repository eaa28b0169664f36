#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/hex.h"
#include "game/data/dates.h"
#include "game/data/fixed_text.h"
#include "scenario/name_index.h"
#include "scenario/text_file.h"

// The tables in content/. The first line names the columns, '|' parts the cells, and empty cells at the end of a
// row may be left out:
//
//   # A comment.
//   name   | nation  | hex     | port
//   Danzig | Germany | 157,156 | 6
//   Posen  | Germany | 152,171
namespace qv {

// Every reader fails, with the row's file and line, on a cell that is empty or is not what it should be. Those with
// "Or" in their name, Flag and List accept an empty cell.
class Row {
 public:
  Row(SourcePlace place, std::shared_ptr<const std::vector<std::string>> columns, std::vector<std::string> cells);

  const SourcePlace& place() const { return place_; }
  const std::vector<std::string>& columns() const { return *columns_; }
  [[noreturn]] void Fail(std::string_view reason) const { place_.Fail(reason); }

  bool Has(std::string_view column) const { return !Cell(column).empty(); }
  const std::string& Text(std::string_view column) const;  // UTF-8
  int Int(std::string_view column, int least = INT_MIN, int most = INT_MAX) const;
  int IntOr(std::string_view column, int fallback) const { return Has(column) ? Int(column) : fallback; }
  bool Flag(std::string_view column) const;    // "yes", "no" or empty
  Date DateAt(std::string_view column) const;  // 1941-06-22
  Hex HexAt(std::string_view column) const;    // 138,171
  std::vector<std::string> List(std::string_view column, char separator = ',') const;

  // The id of the thing that the cell names.
  int Id(std::string_view column, const NameIndex& names) const { return names.IdOf(Text(column), place_); }
  int IdOr(std::string_view column, const NameIndex& names, int fallback) const {
    return Has(column) ? Id(column, names) : fallback;
  }

  // Stores a cell in a record's field, and fails if it does not fit. An empty number leaves the field as it is.
  template <class Integer>
  void Store(std::string_view column, Integer& field) const {
    if (!Has(column)) return;
    const int value = Int(column);
    field = static_cast<Integer>(value);
    if (std::cmp_not_equal(+field, value)) Fail(Quoted(column) + " cannot hold " + Text(column));
  }
  template <int N>
  void Store(std::string_view column, FixedText<N>& field) const {
    field = RecordName(column, N - 1);
  }

 private:
  const std::string& Cell(std::string_view column) const;
  std::string RecordName(std::string_view column, int longest) const;

  SourcePlace place_;
  std::shared_ptr<const std::vector<std::string>> columns_;
  std::vector<std::string> cells_;
};

std::vector<Row> ParseTable(const std::vector<SourceLine>& lines);
std::vector<Row> ReadTable(const std::string& path);

// "1941-06-22".
Date ParseDate(std::string_view text, const SourcePlace& place);
// "138,171", which must lie on the map.
Hex ParseHex(std::string_view text, const SourcePlace& place);
std::string HexText(Hex hex);

}  // namespace qv
