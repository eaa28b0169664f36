#pragma once

#include <span>

#include "game/air/aog/air_div.h"

namespace qv {

// Asks the player, carries out an AOG's planned transfers and reports how many groups moved.
void ExecuteAirTransfer(AirDivId div, AirTransferMode mode);
// Moves an AOG to bases around a hex that have room for `percent` of its aircraft; false when there are none.
bool AiTransferAirDiv(AirDivId div, Hex hex, int percent, bool countAll);
// Plans the groups' transfer to the friendly air base in a hex; false without one.
bool PlanTransferToHex(AirDivId div, std::span<const AirGroupId> groups, Hex hex);
// Cancels the groups' planned transfers.
void CancelRebase(std::span<const AirGroupId> groups);
// Whether a group's destination can take it; records in the base what it lacks.
bool CheckAirBaseResupply(AirGroupId group, bool recompute, AirTransferMode mode);
// Flies one group to its planned destination.
void CompleteAirGroupTransfer(AirGroupId group, AirTransferMode mode);
// Tenths of a hex from a group's base to its planned destination.
int AirTransferDistance(AirGroupId group);
// How hard that flight is on its planes, by the ground at both ends; 10 at best.
int AirTransferWearFactor(AirGroupId group);

// Air groups about to be brought from the reserve.
struct PendingAirTransfer {
  UnitId base = 0;
  AirDivId div = 0;
  bool multipleBases = false;
  std::vector<transferDest_s> selected;
};
// Whether base and AOG have room for one more group; `show` tells the player why not.
bool CheckAirGroupAssignment(const PendingAirTransfer& transfer, AirGroupId group, bool show);

}  // namespace qv
