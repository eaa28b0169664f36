#pragma once

#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Support units for the Soviet side's corps and rifle divisions.
namespace qv {

// Gives a Soviet unit the support units that it lacks.
void AssignSovietSupportToUnit(UnitId unit);
// The pass over the Soviet corps and rifle divisions at the front, each Soviet computer turn.
void AssignSovietSupportToFrontUnits();

// The nation's units on the map whose template suffix contains the text.
int CountOnMapUnitsWithSuffix(NationId nation, std::string_view text);
// Whether a neighbour on the map held by the other side has a fort of more than 49 points.
bool HasEnemyFortifiedNeighbour(Hex hex, Side side);
// The strongest fort among the enemy's land neighbours that can be attacked across their hexside; 0 when none.
int MaxEnemyFortValueAcrossHexsides(Hex hex, Side side);
// Moves to the target the first sound unit of its nation named with the text that serves another HQ, looking
// under the highest HQs first; 0 when none.
UnitId TakeUnitFromOtherHq(UnitId target, std::string_view text);

}  // namespace qv
