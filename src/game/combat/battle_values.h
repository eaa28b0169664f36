#pragma once

#include "game/data/ids.h"

// How strong the two sides of the running battle are, and who commands them.

namespace qv {

// The side's combat value as the player is shown it.
int SideBattleValue(Side side, bool attacking);
// The side's strength as it decides the battle. Draws random numbers.
int SumSideCombatValue(Side side, bool attacking);
// The same as it decides the pursuit, where trucks count fourfold against feet.
int SumSidePursuitValue(Side side, bool attacking);
// One unit's share of that, before its command percentage. Draws random numbers.
int UnitBattleStrength(UnitId unit, bool attacking);
// The percentage of its strength that the unit brings, less the further it is from the commander's own chain.
int UnitCommandPercent(UnitId unit);
// The same, but always 100 for a computer-run side.
int ShownCommandPercent(UnitId unit);
// Recomputes the two values that the combat screen shows.
void RefreshBattleValues();

// For RecordBattleCommanders: choose by the battle's commanders, or by the hex of an airborne drop.
inline constexpr UnitId kAirHqsOfCommanders = 0;
inline constexpr UnitId kAirHqOfDropHex = -1;

// Makes each side's HQ with the most fighting strength its commander.
void FindBattleCommanders();
// Chooses the air HQs of the battle and enters them in its record; given a unit, the air HQ that covers it.
void RecordBattleCommanders(UnitId unit);
// Enters the fighting units' numbers and averages in the battle's statistics.
void RecordBattleStartStatistics();

}  // namespace qv
