#pragma once

#include "game/data/ids.h"

// How the computer keeps its chain of command sensible.
namespace qv {

// The nearest HQ of the level (3 army, 4 corps), side and nation of the unit to put it under, weighed by the kind of
// command, its load and the unit's present chain; 0 when none. Air bases and air HQs go under air HQs only. The
// callers pass parent 0.
UnitId FindNearestHQOfLevel(UnitId unit, int level, Side side, UnitId parent);
// Sends the units on foot of an armoured HQ to the nearest fitting HQ. False when a unit that stays is more than 4
// hexes from the HQ; when all keep up and have moves to spare, the HQ and its units are free of their hold marks.
bool ReassignMobileUnitsOfHQ(UnitId hq, bool clearMarks);
// Hands units of an army grown past its size limit to the nearest army of their nation with room.
void RebalanceArmySizes(UnitId army);
// RebalanceArmySizes for each of the side's armies on the map, once the HQ support tally is current.
void RebalanceSideArmies(Side side);
// Gives the off-map parts of each broken-down division the higher HQ of the first, and joins them where they can.
void AlignSubUnitHQs();

// An HQ of the unit's side of the level (else of the lower ones, down to 2) with room to command it, nearest to it;
// 0 when none.
UnitId PickHqOfLevelForUnit(UnitId unit, int level);

// In the first winter, puts the Axis allies' armies under the allied army group HQ.
void AttachArmiesToAlliedArmyGroup();

}  // namespace qv
