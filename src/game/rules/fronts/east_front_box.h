// The parts of a turn of the East Front box. EastFrontStep runs them in order.
#pragma once

#include <vector>

#include "game/data/game_codes.h"
#include "game/data/ids.h"

namespace qv {

// gGame.frontCondition: the season at the front.
inline constexpr int kFrontSummer = 0;
inline constexpr int kFrontMud = 1;
inline constexpr int kFrontFrost = 2;
inline constexpr int kFrontWinter = 3;
inline constexpr int kFrontConditions = 4;

// The row of the loss tables in which the box is booked.
inline constexpr Side kEastFrontRow = 0;

// The German units and air groups in the box, by rising id.
std::vector<UnitId> EastFrontUnits();
std::vector<AirGroupId> EastFrontAirGroups();
bool IsRefittingAtFront(UnitId unit);

// Draws a number below each bound, the first one first, and tells whether it is the smaller.
bool RollsUnder(int firstBound, int secondBound);

// Re-equips, repairs and refills the air groups.
void EastFrontAirUpgrades();
// Restores the units' morale, experience and damaged elements.
void EastFrontRecovery();
// Fights a week against the given strength of the box, and moves the front line.
void EastFrontCombat(int strength);
// The losses of a fight of that severity; 0 is a week's attrition.
void EastFrontUnitLosses(UnitId unit, int severity);
void EastFrontAirGroupLosses(AirGroupId group, int severity);
// Books an element that the caller has taken from its unit, and its men.
void WriteOffAtFront(ElementId element, Casualty fate);

}  // namespace qv
