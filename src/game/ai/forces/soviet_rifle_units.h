#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The new rifle brigades and rifle divisions that the computer raises for the Soviet side each turn.
namespace qv {

// Raises the turn's new rifle units: in the reserve box, then in cities behind the front.
void RaiseNewSovietRifleUnits();
// Raises one rifle unit for admin points, in the reserve box or (`atHex`) on or near the hex, where a worn unit may
// be rebuilt instead. Returns the unit, or 0 when none was raised or it could not be filled.
UnitId RaiseSovietRifleUnit(Hex hex, bool atHex);
// The side's worn combat unit on its network nearest the hex (below 99 hexes), or from December 1941 a spare one;
// 0 when none.
UnitId PickSovietUnitToRebuild(Side side, Hex hex);

}  // namespace qv
