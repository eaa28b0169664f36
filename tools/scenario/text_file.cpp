/*
 * Reads source texts and cuts them into lines and pieces, keeping the file and line number so that
 * a failure can say where it arose. ReadSourceLines chains the reading to SourceLinesOf, and the
 * table parser cuts each line further with SplitAndTrim. The two private helpers return views into
 * the caller's text, while the public functions return copies that outlive it.
 */
#include "scenario/text_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace qv {
namespace {

std::string_view Trimmed(std::string_view text) {
  // The files are read in binary, so the '\r' of a Windows line ending is still there and goes
  // here.
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // With <= a text that ends in a separator yields a last empty piece: "a|" gives "a" and "". An
  // empty text gives one empty piece.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

void SourcePlace::Fail(std::string_view reason) const {
  // A line of 0 stands for the file as a whole and is left out of the message.
  throw ContentError(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + std::string(reason));
}

std::string ReadSourceText(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) SourcePlace{path}.Fail("cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<SourceLine> SourceLinesOf(const std::string& file, std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counted before any line is skipped, so that numbers match what an editor shows.
    ++number;
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    // Runs from the start of the line to the end of its trimmed content, which keeps the
    // indentation and drops trailing blanks.
    lines.push_back({{file, number}, std::string(line.data(), content.data() + content.size())});
  }
  return lines;
}

std::vector<SourceLine> ReadSourceLines(const std::string& path) { return SourceLinesOf(path, ReadSourceText(path)); }

std::vector<std::string> SplitAndTrim(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Without this a blank text would give one empty piece. Empty pieces between separators are
  // kept, so "a,,b" gives three.
  if (Trimmed(text).empty()) return pieces;
  for (std::string_view piece : Split(text, separator)) pieces.emplace_back(Trimmed(piece));
  return pieces;
}

int ParseInt(std::string_view text, const SourcePlace& place) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The second test refuses "12x", where the number stops early. A number too large for an int
  // fails here too, as does a leading '+'.
  if (error != std::errc() || end != text.data() + text.size()) place.Fail(Quoted(text) + " is not a whole number");
  return value;
}

std::string Quoted(std::string_view text) { return std::string("'").append(text).append("'"); }

}  // namespace qv
