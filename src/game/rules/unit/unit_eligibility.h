// Whether a unit may leave the map.
#pragma once

#include "game/data/ids.h"

namespace qv {

bool CanDisbandUnit(UnitId unit);
// True when the unit may be sent to a theatre box, or to another one.
bool CanUnitTransferToBox(UnitId unit);
// True when a unit outside the theatre boxes is to be withdrawn within five turns.
bool IsUnitScheduleDue(UnitId unit);

}  // namespace qv
