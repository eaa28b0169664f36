#pragma once

#include "game/data/ids.h"

// The Soviet side's infantry and cavalry in the historical pattern: rifle divisions and corps, cavalry divisions and
// corps under yearly caps, like units combined in their hexes, surplus anti-tank brigades disbanded.
namespace qv {

// The whole pass over the side's units, with the support artillery builder first.
void BuildSovietInfantryFormations();
// Combines like units in the unit's hex when more than one Soviet combat unit stands there.
void CombineSovietFormationsInHex(UnitId unit);
// Merges pairs of weak tank and mechanized corps, or gathers brigades into them.
void CombineSovietMobileCorps(UnitId unit);
// Merges pairs of weak cavalry corps or divisions.
void CombineSovietCavalry(UnitId unit);
// Merges weak rifle units in the hex, or gathers brigades into divisions and divisions into corps.
void CombineSovietRifleUnits(UnitId unit);
// The rifle brigades and divisions of the side, with each rifle corps counted twice.
int CountSovietRifleStrength();

}  // namespace qv
