#pragma once

#include <array>
#include <cstdint>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

// The units that the attack planners weigh for one attack, and the marks they share with the attack phases.
namespace qv {

inline constexpr int kMostAttackCandidates = 1'000;

struct AttackCandidate {
  UnitId unit = 0;
  std::int32_t value = 0;       // its attack value on the target's ground
  std::int32_t travelCost = 0;  // what reaching the target costs it, in move points
  std::int32_t rank = 0;        // 1 is the best; 0 not ranked or dropped
  std::int32_t direction = 0;   // the side of the target it attacks from, plus 1; 0 not placed
  std::int32_t margin = 0;      // the move points it can spare
};

// Entries 0 to gAttackCandidateCount - 1; cleared, not reallocated, by each gathering pass.
extern Table<AttackCandidate, kMostAttackCandidates> gAttackCandidates;
extern int gAttackCandidateCount;

// The HQ of the candidate ranked last by the strikes' ranking; the planners prefer its units.
extern UnitId gCurrentAttackHq;

// Set while the Soviet front attacks run; the attack planners read it.
extern bool gSovietFrontAttackRunning;

// The order in which the planners walk a target's neighbours: the Axis from the west, the Soviet side from the east.
const std::array<int, 6>& AttackDirectionOrder(Side side);
// The unit's cost (x 1,000) of reaching the planned target, on the reach flood of its kind of movement.
int AttackFloodCost(UnitId unit);
// The unit's attack value on the target's ground; its plain attack value when it has none there.
int TerrainAttackValue(UnitId unit, Hex target);
// Whether the unit serves the attack's HQ (any unit within `radius` of `near` when there is no HQ); in the first
// winter every unit does.
bool ServesAttackHq(UnitId unit, UnitId hq, Hex near, int radius);
// The move points the unit can spare beyond reaching the target (flood cost x 1,000) and joining the attack.
int AttackSpareMargin(UnitId unit, int flood, int classAttackCost);
// The defence raised by the target's ground condition.
int DefenceOnTargetGround(int defence, Hex target);
// Brings the unit onto its attack hex while the hex holds fewer than three of its side's units: by a move into the
// hex, by a march and, along the network on the side's own ground, by relocating it at the cost of the steps saved.
void BringUnitToAttackHex(UnitId unit, Hex destination, Hex target);
// Leaves a unit that has reached its attack hex the moves to attack across the hexside, and brings its HQ near when
// the HQ has no front and is far away.
void SettleUnitForAttack(UnitId unit, Hex at, Hex target, int classAttackCost, bool raiseFullMoves);

// Clears the list.
void ClearAttackCandidates();
// Appends a candidate; false when the list is full.
bool AddAttackCandidate(const AttackCandidate& candidate);
// Among the first `count` ranked candidates, the one of the smallest value (the first of equals) loses its rank.
void DropWeakestRankedCandidate(int count);

}  // namespace qv
