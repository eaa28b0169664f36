#pragma once

#include "game/data/ids.h"

// Taking units out of the order of battle.

namespace qv {

// The `delay` of a unit that has been withdrawn from play, or has been left without an HQ.
inline constexpr int kDelayLeftPlay = 999;

// Removes the unit: its subordinates get another HQ, and its men, equipment and trucks go back to the pools.
void DisbandUnit(UnitId unit);
// Dissolves the Soviet border units and corps HQs whose time has come.
void DisbandSovietCorpsHqs();
// Strikes the unit from the side's assault HQs.
void RemoveFromTopCommands(Side side, UnitId unit);
// DisbandUnit, with a line in the log.
void DisbandAndReport(UnitId unit);

}  // namespace qv
