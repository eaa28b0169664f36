#pragma once

#include <string>

#include "game/data/ids.h"

// What arrivals, renames and withdrawals have in common.

namespace qv {

// "(men 15000, guns 150, afv 0)": the unit's own elements, the damaged included.
std::u16string UnitStrengthText(UnitId unit);
// Notes that forces have entered or left the theatre box, if there is such a box.
void NoteBoxContentsChanged(BoxId box);
// Frees the group's planes and pilots. With `salvage` the airworthy planes start back to the pools; answers how many.
int StripAirGroup(AirGroupId group, bool salvage);
// Takes the group out of its air operational group and from under its HQ.
void ReleaseAirGroupFromCommand(AirGroupId group);

}  // namespace qv
