#pragma once

#include "game/data/ids.h"

// The chains of command of the fronts.
namespace qv {

// The HQs of levels 1 to 4 under the front's HQ, of its side and front, on the map, arrived, not tied to a fort and
// not air HQs.
int CountFrontSubHqs(UnitId frontHq);
// The sum of that over the side's fronts.
int CountAllFrontSubHqs(Side side);
// Puts the side's units of the front record's chain under its HQ, and the HQ under the side's top command.
void ReattachUnitsToFrontHQ(int front);
// Gives an army HQ that leads too few units (size total below 36 for the Axis, 81 for the Soviets) traced free
// units of the side's top command.
void TopUpArmyHQ(UnitId hq);

}  // namespace qv
