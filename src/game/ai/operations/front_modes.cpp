/*
 * Decides for each front record whether it attacks, holds or does neither this turn, and sets the
 * supply priorities to match. SetFrontOperationModes draws at most one random front, lets
 * ChooseMode set target point, mode and priorities front by front, and only then shifts attached
 * units between fronts. The results stay in gFrontRecords and gUnits. PickFrontCommandUnit is a
 * separate step that marks one unit of a front to lead toward a city.
 */
#include "game/ai/operations/front_modes.h"

#include "engine/random.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/weak_point_assaults.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr int kFirstFront = 1;
constexpr int kLastFront = 29;
constexpr int kRandomFrontChance = 25;
constexpr int kAttachedUnitShifts = 5;
constexpr int kSouthOfKeyCitiesRow = 150;
constexpr int kHoldGroundRowLimit = 191;

constexpr std::int8_t kPriorityHolding = 4;
constexpr std::int8_t kPriorityNormal = 3;
constexpr std::int8_t kPriorityOffensive = 2;

// Ignores ids outside the unit table, so a front with no air HQ can pass 0.
void SetPriority(UnitId unit, std::int8_t priority) {
  if (unit > 0 && unit < kUnitSlots) gUnits[unit].priority = priority;
}

Hex PointHex(int point) { return point > 0 && point < gFrontPointCount ? gFrontPoints[point].hex : Hex{}; }

// A front drawn now and then to attack whatever the plan says: the front of the line point best placed to attack.
int DrawRandomFront() {
  // At posture 0 or below it returns before drawing, so no random number is used up.
  if (gAIPosture <= 0 || RandomBelow(100) >= kRandomFrontChance) return 0;
  int chosen = 0;
  std::int32_t best = 0;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const FrontPoint& entry = gFrontPoints[point];
    if (entry.front <= 0 || HexIsWater(entry.hex)) continue;
    const std::int32_t score = FrontPointAttackScore(entry.hex);
    // Starting from 0, only a positive score can win, and the earlier point keeps a tie.
    if (score > best) {
      best = score;
      chosen = entry.front;
    }
  }
  return chosen;
}

bool MayTakeAMode(int front, int targetPoint, int randomFront) {
  const FrontRecord& record = gFrontRecords[front];
  if (record.objectiveRow <= 0) return false;
  if (AreKeyCitiesNotSovietBefore1942() && PointHex(targetPoint).y >= kSouthOfKeyCitiesRow) return false;
  // The random draw overrides this test alone; the row limit above and the HQ checks below still
  // bind the drawn front.
  if (!IsFrontPointAttackAllowed(targetPoint) && front != randomFront) return false;
  const unit_s& hq = gUnits[record.hq];
  return hq.player == gGame.side && hq.hq >= kHqHighCommand && hq.hq <= kHqArmy;
}

// April binds both sides until 1945, the June and October rules only the Soviets. The last rule
// holds fronts on unfit ground north of the row limit, from 15 October 1941 to the end of 1944.
bool MustHold(int targetPoint) {
  const bool soviet = gGame.side == kSideSoviet;
  if (gGame.month == 4 && gGame.year < 1945) return true;
  if (soviet && gGame.month == 6 && gGame.day <= 15 && gGame.year < 1945) return true;
  if (soviet && gGame.month == 10 && gGame.year == 1942) return true;
  return gGame.turn > 1 && targetPoint > 0 && !IsFrontPointGroundFit(targetPoint) &&
         PointHex(targetPoint).y < kHoldGroundRowLimit && !DateIsBefore(1941, 10, 15) && gGame.year < 1945;
}

// Asked only after MustHold has said no: a Soviet front holds on 10 June 1943 and, on fit ground,
// attacks on 20 June.
bool MustAttack() {
  const bool soviet = gGame.side == kSideSoviet;
  return (soviet && gGame.month == 5 && gGame.year == 1942) || (gGame.month == 6 && gGame.day >= 16) || gGame.turn <= 2;
}

void SetMode(FrontRecord& record, UnitId airHq, FrontMode mode, std::int8_t hqPriority, std::int8_t airPriority) {
  record.mode = mode;
  SetPriority(record.hq, hqPriority);
  SetPriority(airHq, airPriority);
}

void ChooseMode(int front, int randomFront) {
  FrontRecord& record = gFrontRecords[front];
  const UnitId hq = record.hq;
  const UnitId airHq = record.airHq;
  record.mode = FrontMode::None;
  // Needed before the tests below, which judge the front by its target point.
  const int target = SetFrontTargetPoint(front);
  record.targetPoint = target;
  const std::int8_t opening = gAIPosture <= 0 ? kPriorityNormal : kPriorityOffensive;
  SetPriority(hq, opening);
  SetPriority(airHq, opening);
  if (gGame.side == kSideAxis && DateIsBefore(1941, 12, 1)) {
    // Sets the mode alone, so the opening priorities given above remain in force.
    record.mode = FrontMode::Attack;
  } else if (MayTakeAMode(front, target, randomFront)) {
    if (MustHold(target)) {
      SetMode(record, airHq, FrontMode::Hold, kPriorityHolding, kPriorityNormal);
    } else if (MustAttack()) {
      SetMode(record, airHq, FrontMode::Attack, kPriorityNormal, kPriorityNormal);
    } else if (gGame.side == kSideSoviet && front % 2 == gGame.turn % 2 && !DateIsBefore(1942, 11, 1)) {
      SetMode(record, airHq, FrontMode::Hold, kPriorityHolding, kPriorityHolding);
    } else {
      SetMode(record, airHq, FrontMode::Attack, kPriorityNormal, kPriorityNormal);
    }
  }
  // Comes last, when the priority of the HQ is final.
  PropagateSupplyPriority(hq, 0);
}

// Hands the attached unit of the front with the least to gain to the front with the most.
void ShiftAttachedUnit() {
  const int gaining = FrontWithLargestTargetValue();
  const int giving = FrontWithSmallestTargetValue();
  if (gaining <= 0 || giving <= 0) return;
  const UnitId unit = gFrontRecords[giving].attachedUnit;
  gFrontRecords[gaining].attachedUnit = unit;
  gFrontRecords[giving].attachedUnit = 0;
  // Record, HQ and the unit's own front number change together so that they agree.
  SetUnitHq(unit, gFrontRecords[gaining].hq);
  gUnits[unit].front = static_cast<std::int16_t>(gaining);
}

bool MayLeadAdvance(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.motorized < 1 && IsUnitOnMap(id) && (UnitSizeValue(id) > 8 || unit.subTo == id);
}

}  // namespace

void SetFrontOperationModes() {
  const int randomFront = DrawRandomFront();
  for (int front = kFirstFront; front <= kLastFront; ++front) ChooseMode(front, randomFront);
  for (int round = 0; round < kAttachedUnitShifts; ++round) ShiftAttachedUnit();
}

UnitId PickFrontCommandUnit(int front, CityId city) {
  UnitId pick = 0;
  int best = 999;
  for (const UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.front != front || unit.player != gGame.side) continue;
    // Cleared on all units of the front, fit to lead or not, so an earlier pick does not keep its
    // mark.
    unit.role = 0;
    if (!MayLeadAdvance(id)) continue;
    const int distance = DistanceUnitToUnit(id, LocationOfCity(city));
    if (distance < best) {
      best = distance;
      pick = id;
    }
  }
  if (pick == 0) return 0;
  // Only a unit that belongs to no other and stands alone on its hex is broken down.
  if (gUnits[pick].subTo < 1 && ListSideUnitsInHex(gUnits[pick].hex(), gGame.side) < 2) BreakDownDivision(pick);
  gUnits[pick].role = 1;
  return pick;
}

}  // namespace qv
