#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A mistake in the sources. Its text reads "file:line: reason".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where something was written.
struct SourcePlace {
  std::string file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view reason) const;
};

struct SourceLine {
  SourcePlace place;
  std::string text;  // UTF-8
};

// Fails if the file cannot be read.
std::string ReadSourceText(const std::string& path);

// The lines that are neither blank nor comments (starting with '#'), with their indentation.
std::vector<SourceLine> SourceLinesOf(const std::string& file, std::string_view text);
std::vector<SourceLine> ReadSourceLines(const std::string& path);

// The pieces between the separators, trimmed; none for a blank text.
std::vector<std::string> SplitAndTrim(std::string_view text, char separator);

// The whole text as a decimal number, or a failure at that place.
int ParseInt(std::string_view text, const SourcePlace& place);

// 'text', for a message.
std::string Quoted(std::string_view text);

}  // namespace qv
