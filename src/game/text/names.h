#pragma once

#include <string>
#include <string_view>

#include "game/data/ids.h"

namespace qv {

// A unit's name and its template's suffix; a city's name from 16,384 on; "-" for none.
std::u16string FormatUnitName(UnitId unit);
// Its name alone; "-" when it is off the map, except in the editor.
std::u16string FormatUnitNameIfKnown(UnitId unit);
// The names of other records; "-" for a city or box that does not exist.
std::u16string FormatAirGroupName(AirGroupId group);
std::u16string FormatAircraftTypeName(AircraftId model);
std::u16string FormatLocationName(CityId city);
std::u16string FormatNationName(NationId nation);
std::u16string FormatPilotName(PilotId pilot);
std::u16string FormatTheaterBoxName(BoxId box);
std::u16string FormatTheaterBoxShortName(BoxId box);
// "Ger", "SU" and so on.
std::u16string FormatNationAbbrev(NationId nation);
// "XX" for a division, and so on.
std::u16string FormatUnitSizeSymbol(int sizeCode);
// "Division (XX)", and so on.
std::u16string FormatUnitSizeName(int sizeCode);
// The scheduled moves to theatre boxes; `limit` cuts the list short with "..", unless it is 0.
std::u16string FormatUnitBoxCommitments(UnitId unit, int limit);
std::u16string FormatAirGroupBoxCommitments(AirGroupId group, int limit);

// Turns "2nd Corps" into "2 Corps".
std::u16string StripOrdinalSuffixes(std::u16string_view text);
// The text with the first occurrence of `find` replaced.
std::string ReplaceFirstSubstring(std::string_view text, std::string_view find, std::string_view replacement);

}  // namespace qv
