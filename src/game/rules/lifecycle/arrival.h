// Reinforcements and rebuilt units enter the map.
#pragma once

#include "game/data/ids.h"

namespace qv {

enum class ArrivalMode {
  Placement = 0,
  AfterElimination = 1,  // The unit waits in its side's reserve box, reorganises or leaves play.
  Scheduled = 2,         // Logged, and tried again next turn when there is no room.
};

// Places the unit at its arrival hex, at the entry of the theatre box that it comes from (0: none), or in a city.
void ProcessUnitArrival(UnitId unit, ArrivalMode mode, BoxId box = 0);
// Places the unit at or near its own arrival hex; false when there is no room.
bool PlaceAtArrivalHex(UnitId unit);
// A destroyed Soviet unit leaves play, and its successor waits some weeks in the reserve box.
void ReorganizeUnit(UnitId unit);
// Gives `to` the place that `from` has among the parts of a broken-down unit.
void TransferSubordination(UnitId from, UnitId to);
// Moves the game date on, to look ahead. The caller restores it.
void AdvanceDateWeeks(int weeks);

}  // namespace qv
