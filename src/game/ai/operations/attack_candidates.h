#pragma once

#include <cstdint>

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

// Set while the Soviet front attacks run; the attack planners read it.
extern bool gSovietFrontAttackRunning;

// Clears the list.
void ClearAttackCandidates();
// Appends a candidate; false when the list is full.
bool AddAttackCandidate(const AttackCandidate& candidate);
// Among the first `count` ranked candidates, the one of the smallest value (the first of equals) loses its rank.
void DropWeakestRankedCandidate(int count);

}  // namespace qv
