#include "engine/text/parse.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/text/unicode.h"

namespace qv {
namespace {

// Removes leading blanks and a sign from the text; returns -1 for a minus, else 1.
int TakeSign(std::u16string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  return negative ? -1 : 1;
}

std::uint32_t ParseLeadingHex(std::u16string_view text) {
  std::uint32_t value = 0;
  for (const char16_t c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) break;
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace

int HexDigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

int ParseInteger(std::u16string_view text) {
  const int sign = TakeSign(text);
  std::int64_t value = 0;
  for (const char16_t c : text) {
    if (!IsDigit(c)) break;
    value = std::clamp<std::int64_t>(value * 10 + sign * (c - u'0'), INT_MIN, INT_MAX);
  }
  return static_cast<int>(value);
}

double ParseReal(std::u16string_view text) {
  const int sign = TakeSign(text);
  const std::string digits = ToNarrow(text);
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return std::isfinite(value) && value > 0 ? sign * value : 0;
}

std::uint32_t ParseHexAfterPrefix(std::u16string_view text) {
  return ParseLeadingHex(text.substr(text.rfind(u'x') + 1));
}

std::uint32_t ParseTrailingHex(std::u16string_view text) {
  text = text.substr(0, text.find_last_not_of(u' ') + 1);
  std::size_t start = text.size();
  while (start > 0 && HexDigitValue(text[start - 1]) >= 0) --start;
  return ParseLeadingHex(text.substr(start));
}

std::u16string CleanText(std::u16string_view line, unsigned options) {
  std::u16string text;
  for (char16_t c : line) {
    if (c == u'\r') c = u' ';
    const bool isLeadingBlank = c == u' ' && text.empty();
    if (c >= u' ' && !(isLeadingBlank && (options & kTrimLeading))) text += c;
  }
  if (options & kCutComment) text.resize(std::min(text.find(u"//"), text.size()));
  if (options & kTrimTrailing) text.resize(text.find_last_not_of(u' ') + 1);
  return text;
}

}  // namespace qv
