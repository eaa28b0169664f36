#include "game/ai/operations/hq_assignment.h"

#include "game/ai/operations/command_names.h"
#include "game/ai/unit_values.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

bool IsMotorized(const unit_s& unit) { return unit.motorized > 0; }

bool IsCandidateHq(UnitId hqId, UnitId id, int level, Side side) {
  const unit_s& hq = gUnits[hqId];
  const unit_s& unit = gUnits[id];
  if (hq.hq != level || hq.player != side || hq.nat != unit.nat) return false;
  if (UnitNameContainsAny(hqId, {"RHG Command", "Flak Corps"})) return false;
  return UnitIsAirHq(hqId) == (unit.hq == kHqAirBase || UnitIsAirHq(id));
}

// A motorized unit belongs under a mobile command and a unit on foot under another: the wrong kind is far away.
bool IsWrongKindOfCommand(UnitId hqId, UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsMotorized(unit) && unit.nat == kNationGermany) {
    return !UnitNameContainsAny(hqId, {"Panzer Corps", "Motorized Corps"});
  }
  if (unit.nat != kNationSovietUnion) return false;
  const bool armouredNow = IsArmoredCommandName(unit.hhq);
  const bool armouredThere = IsArmoredCommandName(hqId);
  return IsMotorized(unit) ? armouredNow && !armouredThere : !armouredNow && armouredThere;
}

int HqScore(UnitId hqId, UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  int score = DistanceUnitToUnit(id, hqId);
  const bool wrongKind = IsWrongKindOfCommand(hqId, id);
  if (wrongKind) score *= 100;
  if (wrongKind || side != kSideSoviet) {
    if (side == kSideAxis) score *= CountOnMapClass1UnitsOfHq(hqId) + 1;
  } else if (unit.hq == kHqArmy && gUnits[hqId].front < 1) {
    score = 9999;
  }
  // Staying within its own chain is cheap; for the Axis, changing armies is dear.
  if (gUnits[hqId].hhq == unit.hhq || hqId == unit.hhq) {
    score /= 4;
  } else if (ArmyHQOfUnit(hqId) != ArmyHQOfUnit(id) && unit.player == kSideAxis) {
    score *= 4;
  }
  return score;
}

}  // namespace

UnitId FindNearestHQOfLevel(UnitId id, int level, Side side, UnitId /*parent*/) {
  UnitId nearest = 0;
  int best = 99'999;
  for (UnitId hqId : UnitIds()) {
    if (!IsCandidateHq(hqId, id, level, side)) continue;
    const int score = HqScore(hqId, id, side);
    if (score < best) {
      nearest = hqId;
      best = score;
    }
  }
  return nearest;
}

}  // namespace qv
