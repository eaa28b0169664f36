// Carrying out the order record, hex by hex.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Moves the selected stack towards its target in the current map mode. False when the order was refused, or when it
// ended in an attack, which has then been fought.
bool ExecuteMoveOrder();
// Moves the unit one hex towards its own target, with all that the step sets off; false when it did not move.
bool MoveUnitOneStep(UnitId unit);
// Whether the unit, with `pointsAboard` strategic points once on the train, would get under way by rail towards the
// target: take its first hex, or stumble on enemies there. Changes nothing.
bool TakesFirstRailStep(UnitId unit, Hex target, int pointsAboard);
// Drops the selection and shows the result of a game that is over.
void ShowFinalResultOnOrder();

}  // namespace qv
