#include "engine/text/statement_syntax.h"

#include "engine/text/parse.h"
#include "engine/text/unicode.h"

namespace qv {
namespace {

constexpr std::string_view kUtf8Marks[] = {"\xEF\xBB\xBF", "utf-8"};
constexpr std::size_t kShortestUtf8File = 6;

bool IsLetter(char16_t c) { return c >= u'A' && c <= u'z'; }
bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

std::u16string Unquoted(std::u16string_view param, char16_t quote) {
  const std::size_t last = param.find_last_not_of(u' ');
  const bool enclosed = param.starts_with(quote) && last > 0 && param[last] == quote;
  return std::u16string(enclosed ? param.substr(1, last - 1) : param);
}

}  // namespace

std::u16string DecodeStatementFile(std::string_view bytes) {
  for (const std::string_view mark : kUtf8Marks) {
    if (bytes.size() < kShortestUtf8File || !EqualsIgnoringCase(bytes.substr(0, mark.size()), mark)) continue;
    std::u16string text = FromUtf8(bytes.substr(mark.size()));
    // Text is drawn one unit a glyph, so characters that take two are left out.
    std::erase_if(text, IsSurrogate);
    return text;
  }
  return ToWide(bytes);
}

std::optional<Statement> StatementScanner::Next(char16_t quote) {
  while (!AtEnd()) {
    if (text_[at_] <= u' ') {
      Take();
    } else if (std::optional<std::u16string> keyword = TakeKeyword()) {
      std::vector<std::u16string> params{std::move(*keyword)};
      if (TakeParams(quote, params)) return Statement{line_, std::move(params)};
    } else {
      SkipLine();
    }
  }
  return std::nullopt;
}

// Every kind of line end comes out as one line feed.
char16_t StatementScanner::Take() {
  const char16_t c = text_[at_++];
  if (c != u'\r' && c != u'\n') return c;
  if (c == u'\r' && !AtEnd() && text_[at_] == u'\n') ++at_;
  ++line_;
  return u'\n';
}

void StatementScanner::SkipLine() {
  while (!AtEnd() && Take() != u'\n') {
  }
}

std::optional<std::u16string> StatementScanner::TakeKeyword() {
  if (!IsLetter(text_[at_])) return std::nullopt;
  std::u16string keyword;
  while (!AtEnd() && (IsLetter(text_[at_]) || IsDigit(text_[at_]))) keyword += Take();
  if (AtEnd() || text_[at_] != u'(') return std::nullopt;
  Take();
  return keyword;
}

bool StatementScanner::TakeParams(char16_t quote, std::vector<std::u16string>& params) {
  std::u16string param;
  bool quoted = false;
  while (!AtEnd()) {
    const char16_t c = Take();
    if (c == quote) quoted = !quoted;
    if (!quoted && (c == u',' || c == u')')) {
      const bool isEmptyList = c == u')' && params.size() == 1 && param.empty();
      if (!isEmptyList) params.push_back(Unquoted(param, quote));
      if (c == u')') return true;
      param.clear();
    } else if (c != u'\n' && (c > u' ' || !param.empty())) {
      param += c;
    }
  }
  return false;
}

}  // namespace qv
