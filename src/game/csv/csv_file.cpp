/*
 * Implements the text side of the CSV tables: column names, paths, failure messages, and the
 * writer and reader of lines. The writer gathers fields in line_, moves each finished line to
 * text_ and touches the disk only in Save. The reader loads the whole file in Open, and then
 * NextLine must succeed before NextField hands out that line's fields in turn.
 */
#include "game/csv/csv_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr std::u16string_view kCsvFolder = u"CSV";
constexpr int kFailurePauseMs = 2000;

}  // namespace

// Numbers default to -1 for "not given", so slot 0 still counts: "ws%d.wpn %d" with 1 and 0 gives
// "ws1.wpn 0". A plain name is returned without formatting.
std::string CsvName::Text() const {
  char text[kCsvLineLimit + 1];
  if (word != nullptr) {
    std::snprintf(text, sizeof text, pattern, word);
  } else if (second >= 0) {
    std::snprintf(text, sizeof text, pattern, number, second);
  } else if (number >= 0) {
    std::snprintf(text, sizeof text, pattern, number);
  } else {
    return pattern;
  }
  return text;
}

std::u16string CsvDisplayPath(std::string_view fileName) { return u".\\Dat\\CSV\\" + ToWide(fileName); }

std::string CsvHostPath(std::string_view fileName) {
  const std::string folder = MakePath(Folder::Data, kCsvFolder);
  if (folder.empty() || fileName.empty()) return {};
  return platform::ResolveInside(folder, fileName);
}

void ReportCsvOpenFailure(std::string_view fileName) {
  ShowTimedMessage(u"ERROR unable to open %s", CsvDisplayPath(fileName));
  gFrontend->Delay(kFailurePauseMs);
}

void ReportCsvReadFailure(std::string_view fileName) {
  ShowTimedMessage(u"ERROR unable to read from file %s", CsvDisplayPath(fileName));
}

int CsvToInt(std::string_view field) {
  std::size_t at = 0;
  while (at < field.size() && (field[at] == ' ' || (field[at] >= '\t' && field[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < field.size() && (field[at] == '+' || field[at] == '-')) negative = field[at++] == '-';
  long long value = 0;
  // One past the largest int, so that -2147483648 can still be reached; the clamp below brings a
  // positive value back to 2147483647. Capping at every digit keeps a long run of digits from
  // overflowing.
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
    value = std::min(value * 10 + (field[at] - '0'), kLimit);
  }
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CsvFileWriter::AddName(const CsvName& name) {
  line_ += name.Text();
  line_ += ',';
}

void CsvFileWriter::AddNumber(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  line_.append(digits, result.ptr);
  line_ += ',';
}

void CsvFileWriter::AddText(std::string_view text) {
  // Only the text added here is cleaned, as the commas before it separate the earlier fields.
  const std::size_t start = line_.size();
  line_ += text.substr(0, fieldBuffer_ - 2);
  std::replace_if(
      line_.begin() + static_cast<std::ptrdiff_t>(start), line_.end(),
      [](char c) { return c == ',' || c == '\r' || c == '\n'; }, ' ');
  line_ += ',';
}

void CsvFileWriter::EndLine() {
  // Drops the comma that follows the last field. "7,," becomes "7,", which still counts as two
  // fields.
  if (!line_.empty()) line_.pop_back();
  text_ += line_;
  text_ += "\r\n";
  line_.clear();
}

bool CsvFileWriter::Save(std::string_view fileName) const {
  const std::string path = CsvHostPath(fileName);
  if (path.empty() || !platform::FolderExists(MakePath(Folder::Data, kCsvFolder)) ||
      !platform::WriteTextFile(path, text_)) {
    ReportCsvOpenFailure(fileName);
    return false;
  }
  return true;
}

bool CsvFileReader::Open(std::string_view fileName) {
  name_ = fileName;
  const std::string path = CsvHostPath(fileName);
  std::optional<std::string> bytes;
  if (!path.empty()) bytes = platform::ReadTextFile(path);
  if (!bytes) {
    ReportCsvOpenFailure(fileName);
    return false;
  }
  bytes_ = std::move(*bytes);
  position_ = 0;
  const std::size_t end = bytes_.find('\r');
  if (bytes_.empty() || end == std::string::npos || end > kCsvLineLimit) {
    ReportCsvReadFailure(fileName);
    return false;
  }
  // Steps over the "\r" and the one character after it, taken to be "\n".
  position_ = end + 2;
  return true;
}

bool CsvFileReader::NextLine(int columns) {
  line_ = {};
  if (position_ < bytes_.size()) {
    // One character more than the limit, so that the "\r" after a line of full length is still
    // found.
    const std::string_view rest = std::string_view(bytes_).substr(position_, kCsvLineLimit + 1);
    const std::size_t end = rest.find('\r');
    if (end != std::string_view::npos) line_ = rest.substr(0, end);
    // A line with fewer fields than the table has columns is refused whole.
    if (end != std::string_view::npos && std::count(line_.begin(), line_.end(), ',') + 1 >= columns) {
      position_ += end + 2;
      return true;
    }
  }
  ReportCsvReadFailure(name_);
  return false;
}

// The view points into bytes_ and holds only while the reader keeps that file. An overlong field
// loses its tail, but the line moves on past the comma, so later columns stay in place.
std::string_view CsvFileReader::NextField() {
  const std::size_t comma = line_.find(',');
  const std::string_view field = line_.substr(0, comma);
  line_ = comma == std::string_view::npos ? std::string_view() : line_.substr(comma + 1);
  return field.substr(0, fieldBuffer_ - 1);
}

}  // namespace qv
