#pragma once

#include "game/data/ids.h"

namespace qv {

inline constexpr int kHqChangeForbidden = 999999;

// Puts each marked unit of the selected stack under its nearest HQ, or tells the player why not.
void ReassignSelectedUnitsHq();
// Puts a unit under its nearest suitable HQ and says so.
void AssignUnitToNearestHq(UnitId unit);
// The admin points for putting a unit under an HQ (0: none), or kHqChangeForbidden.
int HqChangeCost(UnitId unit, UnitId newHq);
// The size of everything under an HQ.
int SumSubordinateSizeValues(UnitId hq);
// A nation's supreme HQ; 0 when it has none.
UnitId FindSupremeHqOfNation(NationId nation);
// The side's highest HQ inside the map limits; 0 when none.
UnitId FindTopHqOfSide(Side side);
// Attaches a support unit to a unit, or to 16,384 + a city. False, with a message, when admin points are short.
bool AttachSupportUnit(UnitId support, int unitOrCity);
// Hands an HQ's supply priority down to the units below it.
void PropagateSupplyPriority(UnitId hq, int depth = 0);
// The admin points for relieving a leader of his command.
int LeaderReliefCost(LeaderId leader);

}  // namespace qv
