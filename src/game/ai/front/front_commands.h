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
// Shares the front's stretch of points among its sub-HQs in slot order, writing each point's sub-HQ.
void SplitFrontSegmentAmongHqs(int front);
// Places the HQ of every active front, and the HQs in its slots, behind their stretches of its points; units loaded
// for a strategic move (loaded 2) stay where they are.
void PlaceFrontHqUnits();
// Aims each Soviet front at the first of its objective cities beyond those it holds, and records its HQ.
void AssignSovietFrontObjectives();
// Gives an army HQ that leads too few units (size total below 36 for the Axis, 81 for the Soviets) traced free
// units of the side's top command.
void TopUpArmyHQ(UnitId hq);

}  // namespace qv
