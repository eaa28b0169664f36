#pragma once

#include "engine/hex.h"
#include "game/data/game_codes.h"
#include "game/data/ids.h"

// The moves of the scenarios' fixed operations, which name their units by id.
namespace qv {

struct ScriptedMove {
  UnitId unit;
  Hex hex;
};

// Frees the unit, gives it a full allowance to march into the hex and then puts it there (beside it when
// `adjacent`); false when it did not arrive.
bool PlaceScriptedUnit(const ScriptedMove& move, bool adjacent);
// Leaves the unit where it is for the rest of the turn, with the order state.
void StandUnitDown(UnitId unit, UnitStatus status);

}  // namespace qv
