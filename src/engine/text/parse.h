#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Lenient readers for what players type and data files hold: they take what they can and never fail.
namespace qv {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of a hexadecimal digit in either case, or -1.
int HexDigitValue(char16_t c);

// Blanks, an optional sign, then digits up to the first other character; 0 without digits. Saturates.
int ParseInteger(std::u16string_view text);
double ParseReal(std::u16string_view text);

// The hexadecimal digits after the last 'x' (from the start if there is none), up to the first other character.
std::uint32_t ParseHexAfterPrefix(std::u16string_view text);
// The hexadecimal digits that end the text, trailing blanks aside.
std::uint32_t ParseTrailingHex(std::u16string_view text);

enum CleanOption : unsigned { kTrimLeading = 1, kTrimTrailing = 2, kCutComment = 4 };

// A line without control characters (a carriage return becomes a blank), further trimmed as the options ask.
std::u16string CleanText(std::u16string_view line, unsigned options = 0);

}  // namespace qv
