// How much an HQ commands, and how well.
#pragma once

#include "game/data/ids.h"

namespace qv {

inline constexpr int kUnlimitedCommandCapacity = 999;

// The command points that the HQ's units and subordinate HQs take up, counted afresh and remembered.
int HqCommandLoad(UnitId hq, int depth = 1);
// The remembered load; counted only when there is none.
int CachedHqCommandLoad(UnitId hq);
// Counts the load of every HQ afresh.
void UpdateHqCommandLoads();
// Forgets the remembered loads, because the records have been replaced.
void ForgetHqCommandLoads();
// The command points that the HQ can handle; 0 for a unit that is no HQ.
int HqCommandCapacity(UnitId hq);
// By how much the load exceeds the capacity; never below 0.
int HqCommandOverload(UnitId hq);

// What overloaded and distant HQs cost the unit: its command efficiency.
int UnitCommandPenalty(UnitId unit);
// The weighted ratings of the leader who commands the unit.
int LeaderCommandValue(UnitId unit);
// The leaders up the unit's chain, less its penalty: its command quality.
int UnitCommandRating(UnitId unit);

// True when the HQ is one of the side's assault HQs.
bool IsAssaultHq(UnitId hq, Side side);
// How many assault HQs the side may have this year.
int MaxAssaultHqsForYear(Side side);

}  // namespace qv
