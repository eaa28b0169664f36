#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The order in which lists sort the names of units and air groups: by the formation number that a name holds, so
// that "10 IAP" follows "9 IAP" and "II./JG 51" comes before "I./JG 52", then by the characters.

namespace qv {

// The formation number read from a name: (the number before the last "/" mod 100) + the main number * 100.
// Decimal and Roman numbers count, and ordinals such as "21st"; a word such as "IAP" gives none.
std::int32_t UnitNameSortNumber(std::u16string_view name);

// Whether name a goes before name b, in descending order when asked.
bool CompareUnitNames(std::u16string_view a, std::u16string_view b, bool descending);

// The decimal text, "-" first for a negative number.
std::u16string IntToWString(std::int32_t value);

}  // namespace qv
