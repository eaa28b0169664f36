#pragma once

#include "game/data/ids.h"

// The logistics phase's short rounds of the hexes and cities.

namespace qv {

// Last turn's battles no longer slow anybody down.
void ClearBattleDelays();
void KeepSpainAndSwitzerlandNeutral();
// Divides the land between the sides, in the set-up turn.
void SetInitialHexOwnership();
// Brings the side's repaired rail lines one turn nearer to use.
void ReopenRepairedRail(Side side);

// Turns half of the supply and fuel stored at the side's export ports into freight, unless they have plenty.
void StockExportPorts(Side side);
// Sends construction units to the side's connected factories that are marked for repair.
void RepairPriorityFactories(Side side);
void RepairSideDepots(Side side);
// Those being built come first, then the damaged ones.
void RepairSideAirBases(Side side);
// Discards, and logs, the resources and oil that any city holds beyond what it can store.
void CapCityStores();

}  // namespace qv
