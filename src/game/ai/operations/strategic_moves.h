#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Whether a distant move of a unit is worth a strategic (rail) or sea move, and the moves by sea.
namespace qv {

// True when a strategic move of the unit to the hex makes sense: by the network distances of both hexes, the ground,
// the posture and the front.
bool IsStrategicMoveWorthwhile(UnitId unit, Hex hex);
// True when a sea transport path of at most 300 takes the unit to the hex. Changes nothing.
bool CanReachBySeaTransport(UnitId unit, Hex hex);
// True when a sea transport, or a landing on a hex of the unit's side, of at most 300 takes it there. Changes nothing.
bool CanReachBySeaOrLanding(UnitId unit, Hex hex);
// Moves the unit by sea when it can get there so, else overland toward it. True when it moved.
bool AIMoveUnitBySeaOrAdvance(UnitId unit, Hex hex);

}  // namespace qv
