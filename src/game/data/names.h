#pragma once

#include <span>
#include <string_view>

// What the screens and reports call the codes of the records. Format's "%s" takes both widths.

namespace qv {

// Names by code. A code without a name gives an empty text.
template <class Char>
struct NameTable {
  std::span<const std::basic_string_view<Char>> names;

  constexpr int size() const { return static_cast<int>(names.size()); }
  constexpr std::basic_string_view<Char> operator[](int code) const {
    return code >= 0 && code < size() ? names[code] : std::basic_string_view<Char>();
  }
};

extern const NameTable<char> gSideNames;
extern const NameTable<char> gNationNames;
extern const NameTable<char> gNationAbbrevs;  // "Ger", "SU"

extern const NameTable<char16_t> gMonthNames;      // "Jan", by month 1 to 12
extern const NameTable<char16_t> gMonthFullNames;  // "January"

extern const NameTable<char16_t> gTerrainNames;  // "HVY_URBAN"
extern const NameTable<char16_t> gWeatherNames;
extern const NameTable<char16_t> gGroundConditionNames;
extern const NameTable<char16_t> gClimateZoneNames;  // by hexData_s::climate, so 0 is "None"
extern const NameTable<char16_t> gAirMassNames;
extern const NameTable<char16_t> gAirMassCodes;  // "mP"

extern const NameTable<char> gObTypeNames;
extern const NameTable<char> gObClassNames;
extern const NameTable<char> gGroundClassGroupNames;  // by category
extern const NameTable<char> gDeviceTypeNames;
extern const NameTable<char> gAircraftTypeNames;  // by role
extern const NameTable<char> gDepotKindNames;

}  // namespace qv
