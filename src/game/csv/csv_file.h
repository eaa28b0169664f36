#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/fixed_text.h"

// The scenario database's CSV files in "Dat\CSV": single-byte text, a header line of column names, then one line per
// row, "\r\n" after every line, fields split by "," with no quoting. Columns are told apart by position alone.
namespace qv {

// The longest line, the header included, that a reader takes.
inline constexpr std::size_t kCsvLineLimit = 8191;
// A field holds at most 39 characters when read, and a text at most 38 when written.
inline constexpr std::size_t kCsvFieldBuffer = 40;

// A column's name, made from a pattern with one or two numbers ("sqd.u%d", "ws%d.wpn %d") or a word ("riverArtIdx %s").
struct CsvName {
  const char* pattern;
  int number = -1;
  int second = -1;
  const char* word = nullptr;

  CsvName(const char* text) : pattern(text) {}  // NOLINT(google-explicit-constructor): most names are plain
  CsvName(const char* format, int slot) : pattern(format), number(slot) {}
  CsvName(const char* format, int set, int slot) : pattern(format), number(set), second(slot) {}
  CsvName(const char* format, const char* side) : pattern(format), word(side) {}

  std::string Text() const;
};

// A column whose value is not a plain field: written from Get and read through Set.
template <class T>
concept CsvComputedColumn = requires(const T column) {
  { column.Get() } -> std::convertible_to<int>;
  column.Set(0);
};

// A text column that is not a plain field: written from GetText and read through SetText.
template <class T>
concept CsvWrittenFromText = requires(const T column) {
  { column.GetText() } -> std::convertible_to<std::string>;
};
template <class T>
concept CsvReadIntoText = requires(const T column, std::string_view text) {
  column.SetText(text);
};

// A column that is written but passed over when read.
struct CsvWrittenText {
  std::string text;
};

// The full path of a table's file, for messages: ".\Dat\CSV\" and the name.
std::u16string CsvDisplayPath(std::string_view fileName);
// The host's path of the file; empty if the name would lead out of the folder.
std::string CsvHostPath(std::string_view fileName);

// "ERROR unable to open %s", with the pause that lets it be read.
void ReportCsvOpenFailure(std::string_view fileName);
void ReportCsvReadFailure(std::string_view fileName);

// As the C library's atoi: blanks, a sign, digits; beyond the 32-bit range the nearest end of it.
int CsvToInt(std::string_view field);

// The lines of a file being written; it is created anew when the text is saved.
class CsvFileWriter {
 public:
  explicit CsvFileWriter(std::size_t fieldBuffer = kCsvFieldBuffer) : fieldBuffer_(fieldBuffer) {}

  void AddName(const CsvName& name);
  void AddNumber(long long value);
  // Cut to what the field buffer holds with its ","; a "," or line break would split the line, so it becomes a blank.
  void AddText(std::string_view text);
  void EndLine();

  template <class Field>
  void operator()(const CsvName&, const Field& field) {
    if constexpr (CsvComputedColumn<Field>) {
      AddNumber(field.Get());
    } else if constexpr (CsvWrittenFromText<Field>) {
      AddText(field.GetText());
    } else if constexpr (std::is_same_v<Field, CsvWrittenText>) {
      AddText(field.text);
    } else if constexpr (std::is_integral_v<Field> && sizeof(Field) >= sizeof(std::int32_t)) {
      AddNumber(static_cast<std::int32_t>(field));  // a 32-bit field is written as a signed number
    } else if constexpr (std::is_integral_v<Field>) {
      AddNumber(static_cast<long long>(field));
    } else {
      AddText(field.view());
    }
  }

  // False with the open failure reported. An existing file is replaced; the folder must exist.
  bool Save(std::string_view fileName) const;

 private:
  std::string text_;
  std::string line_;
  std::size_t fieldBuffer_;
};

// The lines of a file being read: each is found from its own start, up to the first "\r" within the line buffer.
class CsvFileReader {
 public:
  explicit CsvFileReader(std::size_t fieldBuffer = kCsvFieldBuffer) : fieldBuffer_(fieldBuffer) {}

  // Reads the file and passes its header; false with the failure reported.
  bool Open(std::string_view fileName);
  // Takes the next data line; false, with the read failure reported, when there is none or it is not whole.
  bool NextLine(int columns);

  // The next field of the line, cut to the field buffer; empty past the last.
  std::string_view NextField();
  int NextNumber() { return CsvToInt(NextField()); }

  template <class Field>
  void operator()(const CsvName&, Field&& field) {
    using Plain = std::remove_cvref_t<Field>;
    if constexpr (CsvComputedColumn<Plain>) {
      field.Set(NextNumber());
    } else if constexpr (CsvReadIntoText<Plain>) {
      field.SetText(NextField());
    } else if constexpr (std::is_same_v<Plain, CsvWrittenText>) {
      NextField();
    } else if constexpr (std::is_integral_v<Plain>) {
      // The low bits that fit the field, as they stand.
      field = static_cast<Plain>(static_cast<std::uint32_t>(NextNumber()));
    } else {
      field = NextField();
    }
  }

 private:
  std::string name_;
  std::string bytes_;
  std::size_t position_ = 0;
  std::string_view line_;
  std::size_t fieldBuffer_;
};

// The names of a table's columns, for its header and to count them.
struct CsvHeader {
  std::vector<std::string> names;

  template <class Field>
  void operator()(const CsvName& name, const Field&) {
    names.push_back(name.Text());
  }
};

// A table kept in records: `rows` of them, `columns(visitor, record, row)` naming each column and its field in
// order; the "id" column, the row's index, comes first.
template <class Record, class RecordAt, class Columns>
bool WriteCsvTable(std::string_view fileName, int rows, RecordAt recordAt, Columns columns,
                   std::size_t fieldBuffer = kCsvFieldBuffer) {
  CsvFileWriter file(fieldBuffer);
  CsvHeader header;
  Record blank{};
  columns(header, blank, 0);
  file.AddName("id");
  for (const std::string& name : header.names) file.AddName(name.c_str());
  file.EndLine();
  for (int row = 0; row < rows; ++row) {
    file.AddNumber(row);
    columns(file, recordAt(row), row);
    file.EndLine();
  }
  return file.Save(fileName);
}

// Takes data line r into row r, whatever its id says; lines after the last row are not read. A line that is
// missing or short ends the read as failed, the rows before it kept.
template <class Record, class RecordAt, class Columns>
bool ReadCsvTable(std::string_view fileName, int rows, RecordAt recordAt, Columns columns,
                  std::size_t fieldBuffer = kCsvFieldBuffer) {
  CsvFileReader file(fieldBuffer);
  if (!file.Open(fileName)) return false;
  CsvHeader header;
  Record blank{};
  columns(header, blank, 0);
  const int columnCount = static_cast<int>(header.names.size()) + 1;
  for (int row = 0; row < rows; ++row) {
    if (!file.NextLine(columnCount)) return false;
    file.NextField();
    columns(file, recordAt(row), row);
  }
  return true;
}

// The same for a fixed table of records, every slot a row.
template <class Table, class Columns>
bool WriteCsvSlots(std::string_view fileName, Table& table, Columns columns) {
  using Record = std::remove_cvref_t<decltype(table.items[0])>;
  return WriteCsvTable<Record>(
      fileName, table.size(), [&table](int row) -> Record& { return table.items[row]; }, columns);
}

template <class Table, class Columns>
bool ReadCsvSlots(std::string_view fileName, Table& table, Columns columns) {
  using Record = std::remove_cvref_t<decltype(table.items[0])>;
  return ReadCsvTable<Record>(
      fileName, table.size(), [&table](int row) -> Record& { return table.items[row]; }, columns);
}

}  // namespace qv
