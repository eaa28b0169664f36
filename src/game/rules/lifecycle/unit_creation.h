// Making units from templates, filling them and converting them.
#pragma once

#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// How FillUnitFromToe fills a unit; all in percent.
struct FillSettings {
  int strength = 0;    // Of the authorised elements; 0 keeps those that the unit has.
  int experience = 0;  // Also the morale.
  int ready = 100;     // The rest of the strength is damaged.
  int spread = 0;      // The random variation of the other three.
};

extern FillSettings gFillSettings;
// In the editor, a refilled air base gets the air support that its groups need instead of its template's.
extern bool gAirBaseAircraftBased;

// Makes an almost empty, numbered unit on the hex, or in the side's reserve box for a column below 1; 0 when refused.
UnitId CreateUnitFromToeName(Hex hex, Side side, std::string_view toeName);
// Asks the player, then builds a fortified region or zone for admin points and manpower; 0 when nothing was built.
UnitId BuildFortUnit(Hex hex, Side side, NationId nation);
// The first slot from 3000 that holds no unit; 0 when there is none.
UnitId FindFreeUnitSlotFrom3000();

// Fills the unit's element slots from its template by gFillSettings.
void FillUnitFromToe(UnitId unit, bool fromPools);
// The same by the settings given; a morale other than 0 then replaces the unit's.
void FillUnitFromToeWithSettings(UnitId unit, bool fromPools, const FillSettings& settings, int morale = 0);
// Moves the unit to the like template of that name, its elements into the new slots; false when there is none.
bool ConvertUnitToToeByName(UnitId unit, std::string_view toeName, bool keepExperience);

}  // namespace qv
