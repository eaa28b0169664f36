#pragma once

#include <cstdint>

#include "game/data/ids.h"
#include "game/data/table.h"

// The units that the attack planners weigh for one attack, and the order in which they are sent.
namespace qv {

struct AttackCandidate {
  std::int32_t unit;
  std::int32_t attackValue;
  std::int32_t travelCost;
  std::int32_t rank;       // 1 is sent first; below 1 not ranked yet
  std::int32_t direction;  // from the target, plus 1
  std::int32_t spareMargin;
};

inline constexpr int kMostAttackCandidates = 1000;
extern Array<AttackCandidate, kMostAttackCandidates> gAttackCandidates;
// The HQ of the candidate ranked last; the planners prefer its units.
extern UnitId gCurrentAttackHq;

}  // namespace qv
