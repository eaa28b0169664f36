/*
 * Changes who commands whom by walking the unit table and calling SetUnitHq. The Rumanian and
 * panzer battalion routines act on fixed conditions of date, nationality or tank strength.
 * PickHqOfLevelForUnit changes nothing itself: it answers an HQ, and the caller makes the
 * transfer.
 */
#include "game/ai/operations/command_chain.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/operations/command_names.h"
#include "game/data/box_ids.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/command/command_load.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// The allied army group of the scenarios, which takes the Rumanian armies in the first winter.
constexpr std::string_view kAlliedArmyGroup = "Army Group Antonescu";
constexpr int kMostAfvForBattalion = 174;
constexpr std::string_view kPanzerBattalion = "Panzer Battalion";

// A battalion that serves no division: on the map or in its side's refit box, under an HQ or none.
bool IsFreeBattalion(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.delay >= 1 || unit.type < 1 || ToeOf(unit).suffix.view() != kPanzerBattalion) {
    return false;
  }
  // An HQ above it that has no command level of its own is taken as a division, so the battalion
  // is already spoken for.
  return unit.hhq <= 0 || gUnits.get(unit.hhq).hq != kHqNone;
}

// Slack lets an HQ go over its capacity: with capacity 8 and slack 2, a load of 9 still passes and
// 10 does not.
bool HasRoom(UnitId hq, int slack) { return HqCommandLoad(hq, 1) < HqCommandCapacity(hq) + slack; }

}  // namespace

void AttachArmiesToAlliedArmyGroup() {
  if (DateIsBefore(1941, 11, 23) || !DateIsBefore(1942, 4, 1)) return;
  const UnitId group = FindUnitByName(kAlliedArmyGroup, true);
  if (group <= 0) return;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& hq = gUnits[id];
    if (id == group || hq.nat != kNationRumania || hq.hq < kHqHighCommand || hq.hq > kHqCorps || hq.delay >= 1) {
      continue;
    }
    if (gUnits.get(hq.hhq).nat != kNationRumania) SetUnitHq(id, group);
  }
}

void AttachPanzerBattalionToDivision(UnitId division) {
  const unit_s& whole = gUnits[division];
  if (CountUnitAfv(division, true, false) > kMostAfvForBattalion) return;
  for (UnitId id : CountedUnitIds()) {
    if (!IsFreeBattalion(id, whole.player)) continue;
    // A battalion in the reserve box is only set to refit, not attached. Either way the first free
    // battalion found ends the search.
    if (gUnits[id].theaterBox == ReserveBoxOf(whole.player)) {
      SetAIUnitStatus(id, UnitStatus::Refit);
    } else {
      SetUnitHq(id, division);
    }
    return;
  }
}

UnitId PickHqOfLevelForUnit(UnitId unit, int level) {
  const unit_s& u = gUnits[unit];
  // Falling level numbers mean higher commands. Starting from corps, the search tries corps with
  // no slack, then armies with slack 2, then army groups with slack 4.
  for (int tried = level, slack = 0; tried >= kHqArmyGroup; --tried, slack += 2) {
    UnitId best = 0;
    int bestDistance = 0;
    for (UnitId id : CountedUnitIds()) {
      const unit_s& hq = gUnits[id];
      if (id == unit || hq.hq != tried || hq.player != u.player || hq.delay >= 1 || !IsUnitOnMap(id)) continue;
      if (UnitIsAirHq(id) || !HasRoom(id, slack)) continue;
      // Doubled so that the half-again penalty loses no fraction: for a motorized unit an ordinary
      // HQ at 5 scores 15, so an armoured one at 7, scoring 14, is preferred.
      int distance = DistanceUnitToUnit(unit, id) * 2;
      if (u.motorized > 0 && !IsArmoredCommandName(id)) distance = distance * 3 / 2;
      if (best == 0 || distance < bestDistance) {
        best = id;
        bestDistance = distance;
      }
    }
    if (best > 0) return best;
  }
  return 0;
}

}  // namespace qv
