/*
 * Keeps the fronts' chains of command in order and turns the front records into HQ assignments,
 * placements and targets. The records name each front's HQ, its slots of sub-HQs and its stretch
 * of front points; the units point upward through hhq, and the functions here bring the two into
 * line. SplitFrontSegmentAmongHqs writes the sub-HQ into the front points, while TopUpArmyHQ works
 * from the support tally and updates it as it attaches units.
 */
#include "game/ai/front/front_commands.h"

#include <algorithm>
#include <vector>

#include "game/ai/core/turn_state.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_subordinates.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/operations/front_attacks.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// How many levels of command a unit's chain may climb to reach its front's HQ.
constexpr int kChainDepth = 5;

// Only HQs directly under the front's HQ count; one that reports to a corps or army in between
// does not.
bool IsSubHqOf(UnitId id, const unit_s& head, UnitId frontHq) {
  const unit_s& unit = gUnits[id];
  if (unit.hq < kHqHighCommand || unit.hq > kHqCorps || unit.hhq != frontHq) return false;
  if (unit.player != head.player || unit.front != head.front || !IsUnitOnMap(id)) return false;
  return unit.delay < 1 && unit.attachedToFort < 1 && !UnitIsAirHq(id);
}

// For the Axis, OKW stands in when no OKH is found.
UnitId TopCommandOf(Side side) {
  if (side == kSideSoviet) return FindUnitByName("STAVKA", true);
  const UnitId okh = FindUnitByName("OKH", true);
  return okh > 0 ? okh : FindUnitByName("OKW", true);
}

// Climbs from the unit's own superior, so an HQ does not lead up to itself. The depth limit also
// ends the walk if the chain runs in a circle.
bool LeadsUpTo(UnitId id, UnitId hq) {
  int location = gUnits[id].hhq;
  for (int depth = 0; depth < kChainDepth && NamesUnit(location); ++depth) {
    if (location == hq) return true;
    location = gUnits[location].hhq;
  }
  return false;
}

}  // namespace

int CountFrontSubHqs(UnitId frontHq) {
  if (frontHq <= 0) return 0;
  const unit_s& head = gUnits[frontHq];
  int count = 0;
  for (UnitId id : UnitsUnder(frontHq)) {
    if (IsSubHqOf(id, head, frontHq)) ++count;
  }
  return count;
}

int CountAllFrontSubHqs(Side side) {
  int count = 0;
  for (const FrontRecord& record : gFrontRecords) {
    if (record.hq > 0 && gUnits[record.hq].player == side) count += CountFrontSubHqs(record.hq);
  }
  return count;
}

void ReattachUnitsToFrontHQ(int front) {
  const UnitId hq = gFrontRecords.get(front).hq;
  if (hq <= 0) return;
  const Side side = gUnits[hq].player;
  // Only a front HQ without a superior is attached; an existing link is left as it is.
  if (const UnitId top = TopCommandOf(side); top > 0 && top != hq && !NamesUnit(gUnits[hq].hhq)) {
    AITryAttachUnitToHq(hq, top);
  }
  // Units outside the chain keep the front number they had, and the HQ's own number is not
  // written.
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == side && id != hq && LeadsUpTo(id, hq)) gUnits[id].front = static_cast<std::int16_t>(front);
  }
}

// The total is tested before each unit, so the last one may overshoot: an Axis HQ at 30 that gains
// a unit of size 9 stops at 39.
void TopUpArmyHQ(UnitId hq) {
  const Side side = gUnits[hq].player;
  const int least = side == kSideSoviet ? 81 : 36;
  const UnitId top = TopCommandOf(side);
  if (top <= 0 || top == hq) return;
  int total = gHqSupportTally[hq][kTallyOnMapSize];
  for (UnitId id : UnitsUnder(top)) {
    if (total >= least) return;
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq >= 1 || !IsCombatUnit(id)) continue;
    if (!IsUnitOnMap(id) || !IsHexTraced(unit.hex()) || IsAITaskedOrLocked(id)) continue;
    if (!AITryAttachUnitToHq(id, hq)) continue;
    const int size = UnitSizeValue(id);
    total += size;
    // The tally is raised along with the local total, so a later call that reads it counts these
    // units.
    gHqSupportTally[hq][kTallyOnMapSize] += size;
  }
}

void SplitFrontSegmentAmongHqs(int front) {
  const FrontRecord& record = gFrontRecords.get(front);
  std::vector<UnitId> hqs;
  for (const UnitId hq : record.hqSlots) {
    if (hq > 0) hqs.push_back(hq);
  }
  // Point 0 is not used, and endPoint is the first point past the stretch.
  const int first = std::max(record.firstPoint, 1);
  const int span = std::min(record.endPoint, gFrontPointCount) - first;
  if (hqs.empty() || span <= 0) return;
  const int parts = static_cast<int>(hqs.size());
  // Rounding down gives neighbouring blocks of nearly equal length: 10 points among 3 HQs fall as
  // 4, 3 and 3. With more HQs than points, some get none.
  for (int k = 0; k < span; ++k) gFrontPoints[first + k].hqs[1] = hqs[k * parts / span];
}

namespace {

constexpr std::uint8_t kLoadedForStrategicMove = 2;

// Empty slots hold no HQ and are passed over.
void PlaceOnFront(UnitId hq, UnitId frontHq) {
  if (hq > 0 && gUnits[hq].loaded != kLoadedForStrategicMove) PlaceUnitAlongFront(hq, frontHq);
}

}  // namespace

void PlaceFrontHqUnits() {
  for (const FrontRecord& record : gFrontRecords) {
    if (record.active <= 0 || record.hq <= 0) continue;
    PlaceOnFront(record.hq, record.hq);
    for (const UnitId hq : record.hqSlots) PlaceOnFront(hq, record.hq);
  }
}

void AssignSovietFrontObjectives() {
  for (int front = 1; front < kFrontSlots; ++front) {
    const UnitId hq = gFrontRecords[front].hq;
    if (hq <= 0 || gUnits[hq].player != kSideSoviet) continue;
    gGame.frontHq[kSideSoviet][front] = hq;
    // The target city is read only after this call, and a front without one starts no attack.
    SetFrontObjectiveTarget(front);
    if (const CityId target = gFrontRecords[front].targetCity; target > 0) AttackTowardFrontTarget(target);
  }
}

}  // namespace qv
