#pragma once

#include <cstdint>
#include <string>

namespace qv {

enum class DateForm {
  MonthYear,       // Jan-1942
  MonthShortYear,  // Jan-42
  Short,           // 5-Jan-42
  Full,            // 5-Jan-1942
};

// The date of a turn.
std::u16string FormatGameDate(int turn, DateForm form);
// "Jan" to "Dec"; empty for 0.
std::u16string MonthAbbrev(int month);
// A number with its thousands separated: 1,234,567.
std::u16string FormatNumberGrouped(std::int64_t value, char16_t separator = u',');
// "( x,y )" for x * 1000 + y; empty for 0 or less.
std::u16string FormatPackedHex(int packed);

}  // namespace qv
