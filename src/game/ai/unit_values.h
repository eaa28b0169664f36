#pragma once

#include "game/data/ids.h"
#include "game/rules/unit/combat_value.h"

namespace qv {

// Values every unit's attack and defence afresh, as the computer sees them.
void ComputeAIUnitStrengths();
// The same, put off until a value is next asked for: during a human's turn that is seldom.
void ComputeAIUnitStrengthsOnDemand();
// Marks every unit as not yet valued.
void ForgetAIUnitStrengths();
// Clears what the orders of a turn left in the units (spent moves, changed HQs) and values them again; the editor
// does this before it saves a scenario.
void ResetAIUnitState();
// A unit's defence value as last computed.
int AIUnitDefenceStrength(UnitId unit);
// The computer's single value of a unit, elements weighed by men and guns by blast; with `withPosition` also by its
// ground (a reserve's being the target of the move order). Keeps the two element sums in the unit's table entry.
int ComputeUnitAIDefenceStrength(UnitId unit, bool withPosition);
// The computer's rating of one unit for attack or defence, which also keeps its parts in the unit's table entry.
int ComputeUnitAIStrength(UnitId unit, CombatRole role);
// A unit's attack value / 100 + 1.
int AIUnitStrengthLevel(UnitId unit);
// A side's morale level option, in percent.
int SideLevelPercent(Side side);
// The size of the second side's combat units that stand in north-west Europe.
int SumWesternSide2UnitSize();
// The size of those that stand in northern France.
int SumNation27Side2UnitSize();
// The army-level HQ above a unit.
UnitId ArmyHQOfUnit(UnitId unit);
// Returns elements above the template's strength to the pool, at most half of a slot at a time.
void TrimUnitToTOE(UnitId unit);
// Sets whether a side's air groups upgrade by themselves.
void SetAirGroupsUpgradeAllow(Side side, int value);

}  // namespace qv
