// What kind of unit a unit is.
#pragma once

#include <functional>

#include "game/data/ids.h"

namespace qv {

inline constexpr int kBattalionSizeValue = 1;
inline constexpr int kRegimentSizeValue = 3;
inline constexpr int kBrigadeSizeValue = 5;
inline constexpr int kDivisionSizeValue = 9;
inline constexpr int kCorpsSizeValue = 15;

// True for a formation that fights on the map, and for a city fort that holds one.
bool IsCombatUnit(UnitId unit);
// True when the fort or transport carries another unit that passes the test. Quick whenever the answer is yes.
bool CarriesUnit(UnitId carrier, const std::function<bool(UnitId)>& passes);
// True for a unit that travels with its HQ; never aboard a task force.
bool IsSupportUnit(UnitId unit);
// One of the size values above, or 0 for construction units.
int UnitSizeValue(UnitId unit);
// The same, but rating the parts of a broken-down unit by their parent: 1, 3 or 5.
int UnitSizeValueAdjusted(UnitId unit);
// The type code of the unit's template.
int UnitObType(UnitId unit);
// True for a security unit.
bool UnitIsObType19(UnitId unit);
// True for a naval support unit.
bool IsObType25Class3Unit(UnitId unit);
// True for an HQ of level 1 to 4 that commands air units.
bool UnitIsAirHq(UnitId unit);
// True for rangers, commandos and special service units.
bool IsCommandoUnit(UnitId unit);
// Whether the unit, or for a support unit its HQ, is on a train or ship.
bool IsUnitLoadedForSupply(UnitId unit);
// The number that picks the symbol of the unit's counter. May store it in the template.
int UnitSymbolNumber(UnitId unit);

}  // namespace qv
