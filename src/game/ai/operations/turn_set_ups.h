#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The set-ups at the start of a computer turn.
namespace qv {

// A depot city of the side to move near the hex, within `limit` hexes, for an HQ to stand in; 0 when none.
CityId FindDepotCityForHQ(Hex hex, int limit);
// Gives the unit the trucks and move points it lacks, which ends its static state.
void AIGrantTrucksAndMovement(UnitId unit);

}  // namespace qv
