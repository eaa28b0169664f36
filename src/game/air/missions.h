#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Executes the directives of the side to move and marks its air phase as done.
void RunAirPhase();
// Whether the missions of a directive type take fighters along as escorts.
bool NeedsEscort(int type);
// Flies the seven days of a side's directives, then closes the phase in the metrics.
void RunAirExecution(Side side);
// Set when an air execution has run, cleared by the next logistics phase; the computer opponent's stance waits
// for it.
inline bool gAirExecutionDone = false;
// Asks "Do you want to skip AIR EXECUTION?"; on yes marks the air phase as done and answers true.
bool AskSkipAirExecution();
// How much of a directive's action is shown: below 0 nothing, 0 an outline, above 0 everything. A directive that
// a player flies is shown at the air execution detail that the player has chosen; the others not at all.
int AirExecutionDetailLevel(DirectiveId directive);

// Flies the ground support of the running battle.
void RunGroundSupport();
// Lands the planes that flew in it.
void ProcessReturnedPlanes();
// Writes its air losses into the battle record.
void BuildLossesReportText();
// Forgets the missions of the battle just fought.
void ResetAirBattleState();
// How well a hex shelters units from air attack; at least 1.
int AirCoverValue(Hex hex);
// Whether a unit in a struck hex can be picked as the target.
bool AirStrikeTargetFilter(UnitId unit);

// Caps a side's interdiction of the hexes that it does not hold, after its air execution.
void SettleHexInterdiction(Side side);
// Sets a side's interdiction of closed waters, after its air execution.
void SettleWaterInterdiction(Side side);

}  // namespace qv
