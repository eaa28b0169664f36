/*
 * Chooses an HQ for a unit by scoring the candidates, the lowest score winning, and evens out army
 * sizes by handing units over one at a time. FindNearestHQOfLevel filters with IsCandidateHq and
 * ranks with HqScore; ReassignMobileUnitsOfHQ uses it to place units that do not suit an armoured
 * command. The rebalancing works on the shared on-map size totals in gHqSupportTally, which must
 * be filled beforehand and are adjusted with each handover.
 */
#include "game/ai/operations/hq_assignment.h"

#include <algorithm>

#include "game/ai/core/turn_state.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/grids.h"
#include "game/ai/operations/command_names.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/unit_values.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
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
  // For Soviet units only a change of kind is wrong: a motorized unit leaving an armoured command
  // for another kind, or one on foot going the other way. Units of other nations, and Germans on
  // foot, are never of the wrong kind.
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
    // The added 1 keeps the distance in play for an HQ with no units. At 6 hexes with 3 units the
    // score is 6 * 4 = 24, then 24 / 4 = 6 within the unit's chain or 24 * 4 = 96 under another
    // army; the wrong kind starts from 600 instead of 6.
    if (side == kSideAxis) score *= CountOnMapClass1UnitsOfHq(hqId) + 1;
  } else if (unit.hq == kHqArmy && gUnits[hqId].front < 1) {
    // A last resort, yet still below the 99,999 that FindNearestHQOfLevel starts from, so such an
    // HQ is taken when nothing better exists.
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

// The working HQ level of the side: armies for the Soviets, corps for the others.
int WorkingLevel(Side side) { return side == kSideSoviet ? kHqArmy : kHqCorps; }

bool IsArmouredCommand(UnitId hq) {
  if (UnitNameContainsAny(hq, {"Panzer", "Motorized", "Tank"})) return true;
  return DateIsBefore(1943, 1, 1) && UnitNameContains(hq, "Shock");
}

int ArmySizeLimit(Side side) { return side == kSideAxis ? 36 : 81; }
std::int32_t& SizeTotal(UnitId hq) { return gHqSupportTally[hq][kTallyOnMapSize]; }

bool StandsFree(const unit_s& unit) { return unit.x > 0 && unit.attachedToFort < 1; }

// The unit of the army that it gives away first: far from it, off the line, of another nation.
UnitId PickUnitToGiveAway(UnitId army) {
  const unit_s& hq = gUnits[army];
  UnitId best = 0;
  int bestScore = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != hq.player || unit.hhq != army || !StandsFree(unit) || IsSupportUnit(id)) continue;
    int score = DistanceUnitToUnit(id, army);
    if (gAITargetGrid.get(unit.hex()) < 1) ++score;
    if (unit.nat != hq.nat) ++score;
    if (score > bestScore) {
      best = id;
      bestScore = score;
    }
  }
  return best;
}

UnitId PickReceivingArmy(UnitId unit, Side side) {
  UnitId best = 0;
  int bestSteps = 999;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& army = gUnits[id];
    if (army.player != side || army.hq != kHqArmy || !StandsFree(army) || army.nat != gUnits[unit].nat) continue;
    // The 8 held back leave room for the newcomer: an Axis army is eligible up to a total of 27, a
    // Soviet one up to 72. The giving army is over its limit and so rules itself out.
    if (SizeTotal(id) >= ArmySizeLimit(side) - 8 || UnitNameContains(id, "Reserve Army") || UnitIsAirHq(id)) continue;
    if (const int steps = DistanceUnitToUnit(unit, id); steps < bestSteps) {
      best = id;
      bestSteps = steps;
    }
  }
  return best;
}

}  // namespace

bool ReassignMobileUnitsOfHQ(UnitId hq, bool clearMarks) {
  int leastMoves = gUnits[hq].cur;
  int farthest = 0;
  const bool armoured = IsArmouredCommand(hq);
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hhq != hq) continue;
    if (armoured && unit.motorized < 1 && ToeOf(unit).type != 6 && gAIMotorizedAllowance >= 2) {
      if (const UnitId better = FindNearestHQOfLevel(id, WorkingLevel(unit.player), unit.player, 0); better > 0) {
        AITryAttachUnitToHq(id, better);
      }
      continue;
    }
    farthest = std::max(farthest, DistanceUnitToUnit(id, hq));
    leastMoves = std::min<int>(leastMoves, unit.cur);
  }
  if (farthest > 4) return false;
  // The HQ's own moves count towards the 20 too. With fewer, the marks stay, yet the answer is
  // still true.
  if (leastMoves >= 20 && clearMarks) {
    gAIUnitCommitted[hq] = false;
    for (UnitId id : CountedUnitIds()) {
      if (gUnits[id].hhq == hq) gAIUnitCommitted[id] = false;
    }
  }
  return true;
}

void RebalanceArmySizes(UnitId army) {
  const Side side = gUnits[army].player;
  const int limit = ArmySizeLimit(side);
  constexpr int kMostHandovers = 31;
  // An Axis army at 40 with units of size 3 goes to 37, then 34, and stops, being within 36. It
  // can also end over the limit, when no unit or receiver is found or the handovers run out.
  for (int handover = 0; handover < kMostHandovers && SizeTotal(army) > limit; ++handover) {
    const UnitId unit = PickUnitToGiveAway(army);
    if (unit == 0) return;
    const UnitId receiver = PickReceivingArmy(unit, side);
    if (receiver == 0) return;
    SetUnitHq(unit, receiver);
    const int size = UnitSizeValue(unit);
    SizeTotal(army) -= size;
    SizeTotal(receiver) += size;
  }
}

void RebalanceSideArmies(Side side) {
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player == side && gUnits[id].hq == kHqArmy && gUnits[id].x > 0 && !UnitIsAirHq(id)) {
      RebalanceArmySizes(id);
    }
  }
}

void AlignSubUnitHQs() {
  const Side side = gGame.side;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& part = gUnits[id];
    if (part.player != side || part.x >= 1 || part.subTo <= 0 || ToeOf(part).obClass != 5) continue;
    // Parts on the map get the HQ as well, before the join is tried; only the starting part has to
    // be off the map.
    for (UnitId other : CountedUnitIds()) {
      if (gUnits[other].subTo == part.subTo && ToeOf(gUnits[other]).obClass == 5) SetUnitHq(other, part.hhq);
    }
    AIRecombineDivision(id);
  }
}

UnitId FindNearestHQOfLevel(UnitId id, int level, Side side, UnitId /*parent*/) {
  UnitId nearest = 0;
  int best = 99'999;
  for (UnitId hqId : UnitIds()) {
    if (!IsCandidateHq(hqId, id, level, side)) continue;
    const int score = HqScore(hqId, id, side);
    // A score of 99,999 or more is never chosen: an Axis HQ of the wrong kind 60 hexes away with 4
    // units, in another army, comes to 60 * 100 * 5 * 4 = 120,000.
    if (score < best) {
      nearest = hqId;
      best = score;
    }
  }
  return nearest;
}

}  // namespace qv
