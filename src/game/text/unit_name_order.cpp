#include "game/text/unit_name_order.h"

#include <cstddef>
#include <cstdint>

namespace qv {
namespace {

int RomanValue(char16_t c) {
  switch (c) {
    case u'I': return 1;
    case u'V': return 5;
    case u'X': return 10;
    case u'L': return 50;
    case u'C': return 100;
    case u'D': return 500;
    case u'M': return 1000;
    default: return 0;
  }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool StartsNumber(char16_t c) { return (c >= u'1' && c <= u'9') || RomanValue(c) > 0; }

// Reads the number that starts at `at` and moves `at` past it. Names come from save files, so a long run of digits
// wraps as a 32-bit number rather than overflowing.
std::uint32_t ReadNumber(std::u16string_view name, std::size_t& at) {
  std::uint32_t value = 0;
  if (IsDigit(name[at])) {
    for (; at < name.size() && IsDigit(name[at]); ++at) value = value * 10 + (name[at] - u'0');
    return value;
  }
  for (; at < name.size() && RomanValue(name[at]) > 0; ++at) {
    const int letter = RomanValue(name[at]);
    const bool beforeLarger = at + 1 < name.size() && RomanValue(name[at + 1]) > letter;
    value += static_cast<std::uint32_t>(beforeLarger ? -letter : letter);
  }
  return value;
}

// A number stands only when a blank, a stop or a "/" ends it, or the end of the name; a decimal one also before the
// letters of an ordinal.
bool EndsNumber(std::u16string_view name, std::size_t at, bool decimal) {
  if (at >= name.size()) return true;
  switch (name[at]) {
    case u' ':
    case u'.':
    case u'/': return true;
    case u's':
    case u'n':
    case u'r':
    case u't': return decimal;
    default: return false;
  }
}

}  // namespace

std::int32_t UnitNameSortNumber(std::u16string_view name) {
  if (name.empty() || name == u" ") return 0;
  std::int32_t first = 0;
  std::uint32_t main = 0;
  bool haveNumber = false;
  std::size_t at = 0;
  while (at < name.size()) {
    const char16_t c = name[at];
    if (c == u'/') {
      first = static_cast<std::int32_t>(main);
      main = 0;
      haveNumber = false;
      ++at;
      continue;
    }
    const bool atWordStart = at == 0 || name[at - 1] == u' ' || name[at - 1] == u'/';
    if (haveNumber || !atWordStart || !StartsNumber(c)) {
      ++at;
      continue;
    }
    const bool decimal = IsDigit(c);
    const std::uint32_t value = ReadNumber(name, at);
    if (EndsNumber(name, at, decimal)) {
      main = value;
      haveNumber = true;
    }
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(first % 100) + main * 100);
}

bool CompareUnitNames(std::u16string_view a, std::u16string_view b, bool descending) {
  const std::int32_t numberA = UnitNameSortNumber(a);
  const std::int32_t numberB = UnitNameSortNumber(b);
  if (numberA != numberB) return descending ? numberB < numberA : numberA < numberB;
  return descending ? b < a : a < b;
}

std::u16string IntToWString(std::int32_t value) {
  auto magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0u - magnitude;
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits.insert(digits.begin(), u'-');
  return digits;
}

}  // namespace qv
