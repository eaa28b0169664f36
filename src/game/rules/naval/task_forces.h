// Naval task forces: finding them, their landing plans and their upkeep.
#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

inline constexpr int kMaxTaskForces = 128;
// The element slots in which a task force keeps its ships.
inline constexpr int kTransportShipSlot = 3;
inline constexpr int kCargoShipSlot = 4;

// The landing that a task force is preparing.
struct TaskForcePlan {
  UnitId taskForce = 0;
  Hex landing;
  Hex source;  // The sea hex from which it lands.
};

// The drop that a parachute unit is preparing.
struct AirborneMarker {
  UnitId unit = 0;
  Hex target;
};

// Both are of the side to move, as of the last BuildTaskForceList, which lists only the last drop, or the last
// RefreshTargetMarkerLists. The plans go by task force number, from 1.
extern Array<TaskForcePlan, kMaxTaskForces> gTaskForcePlans;
extern std::vector<AirborneMarker> gAirborneTargetList;
// The number of the task force whose landing is being ordered; 0 for none.
extern int gSelectedTaskForce;

// The unit's place, from 1, among the task forces of the side to move; -1 when it is not one of them.
int TaskForceNumber(UnitId unit);
// The first task force of the side in the hex, or 0.
UnitId FindNavalTaskForceInHex(Hex hex, Side side);
// True when a task force of the side lies in the hex or in the water next to it.
bool HasNavalTaskForceNear(Hex hex, Side side);

// Rebuilds the plans and the airborne marker. Also switches to the amphibious map mode.
void BuildTaskForceList();
// The same, and marks the landing hexes for IsMarkedTaskForceTarget.
void MarkTaskForceTargets();
bool IsMarkedTaskForceTarget(Hex hex);
// Forgets the plans, the marks and any choice of a landing hex, which belong to records that have been replaced.
void ClearTaskForcePlans();
// True for the landing hex of a planned or launched assault of the side to move.
bool IsTaskForceTargetHex(Hex hex);
// True for the source hex of one of the first 19.
bool IsTaskForcePortHex(Hex hex);
// One more than the table index of the assault with that source hex, or 0.
int TaskForcePortIndex(Hex hex);
// True for a hex that an airborne marker names, while its unit still aims there.
bool IsAmphibiousTargetHex(Hex hex);

// The side's weekly upkeep: ships come home, task forces at sea wear down or withdraw, those in port repair.
void CheckAmphibiousTaskForces(Side side);

}  // namespace qv
