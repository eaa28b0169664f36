#pragma once

#include "game/data/ids.h"

// Taking units out of the order of battle.

namespace qv {

// Removes the unit: its subordinates get another HQ, and its men, equipment and trucks go back to the pools.
void DisbandUnit(UnitId unit);
// Dissolves the Soviet border units and corps HQs whose time has come.
void DisbandSovietCorpsHqs();
// Strikes the unit from the side's assault HQs.
void RemoveFromTopCommands(Side side, UnitId unit);

}  // namespace qv
