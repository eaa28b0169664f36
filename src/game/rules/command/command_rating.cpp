// The command figures of the unit panel.
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/command_load.h"
#include "game/rules/command/leader_checks.h"

namespace qv {
namespace {

constexpr int kRatingPerPenaltyPoint = 5;

// What the three HQs above a unit count for, nearest first: each is divided by its entry, and 0 leaves it out.
using Divisors = Array<int, 3>;

// An HQ that reports to itself counts once.
template <class Value>
int SumOverChain(UnitId unit, const Divisors& divisors, Value valueOf) {
  int sum = 0;
  for (int divisor : divisors) {
    const UnitId hq = HigherHq(unit);
    if (hq != unit && divisor > 0) sum += valueOf(hq) / divisor;
    unit = hq;
  }
  return sum;
}

}  // namespace

int UnitCommandPenalty(UnitId unit) {
  if (IsHqLevel(gUnits.get(unit).hq)) {
    return HqCommandOverload(unit) + SumOverChain(unit, {{4, 8, 16}}, HqCommandOverload);
  }
  const auto strain = [unit](UnitId hq) {
    return HqCommandOverload(hq) + CommandDistancePenalty(ExcessCommandDistance(unit, hq), hq);
  };
  return MixedCommandCount(unit) + SkippedLevelsPenalty(unit) + SumOverChain(unit, {{1, 4, 8}}, strain);
}

int LeaderCommandValue(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  const bool isHq = IsHqLevel(unit.hq);
  const leader_s& leader = gLeaders.get(isHq ? unit.leader : gUnits[HigherHq(id)].leader);
  if (unit.hq == kHqAirBase) return 5 * (leader.admin + 2 * leader.air);

  const int armRating = unit.motorized > kMotorizedNone ? leader.armor : leader.land;
  const int combat = isHq ? 2 * (leader.armor + leader.land) : 4 * armRating;
  return combat + 3 * (leader.admin + 2 * leader.morale) + 2 * leader.initiative;
}

int UnitCommandRating(UnitId unit) {
  // A formation's own value is already that of its HQ's leader.
  const Divisors divisors = IsHqLevel(gUnits.get(unit).hq) ? Divisors{{4, 16, 64}} : Divisors{{0, 4, 16}};
  const int leadership = LeaderCommandValue(unit) + SumOverChain(unit, divisors, LeaderCommandValue);
  return leadership - kRatingPerPenaltyPoint * UnitCommandPenalty(unit);
}

}  // namespace qv
