// Names and numbers of units. A full name is the name, a blank and the template's suffix; case matters.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/data/ids.h"

namespace qv {

std::string UnitFullName(UnitId unit);
// True when the unit's full name contains the text; false for a location id.
bool UnitNameContains(UnitId unit, std::string_view text);
bool UnitNameContainsAny(UnitId unit, std::initializer_list<std::string_view> texts);
bool ToeSuffixContains(ToeId toe, std::string_view text);
bool ToeFullNameContains(ToeId toe, std::string_view text);

// The number that the unit's name begins with, or 0.
int UnitNumberFromName(UnitId unit);
// "1st", "12th", "23rd".
std::string OrdinalText(int number);
// Names the unit by the ordinal; most Soviet air bases by the bare number.
void SetUnitNumberName(UnitId unit, int number);
// Another unit that already uses the designation, itself or as part of a corps; 0 when it is free for `unit`.
UnitId FindUnitWithDesignation(UnitId unit, std::string_view fullName);
// A support unit of the same nation, kind and size whose name begins with the same word, or 0.
UnitId SupportUnitNumberTaken(UnitId unit, std::string_view fullName);
// Gives the unit the lowest free number from `first` on.
void AssignNextUnitNumber(UnitId unit, int first = 1);
// The same, free under both "Gds" and "Guards". Returns the last clash found: 0 or the unit itself.
UnitId AssignNextGuardsUnitNumber(UnitId unit);
// The name that the `count`-th new unit of the template would get.
std::u16string FormatUnitOrdinalName(int count, ToeId toe, bool guards);

// Releases every unit from the corps of that number.
void ClearCorpsMembership(int number, int guards);
// The same for the corps that the unit belongs to, if any.
void ClearUnitCorps(UnitId unit);

}  // namespace qv
