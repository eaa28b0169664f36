/*
 * Trims the game log, grants a side its admin points and eliminates its empty, cut-off units. The
 * three steps do not call one another and keep no state here: they work directly on the global
 * log, game record and units. The logistics phase therefore sets their order, purging the log
 * early and disbanding near the end.
 */
#include "game/turn/housekeeping.h"

#include <algorithm>

#include "game/ai/enemy_distance.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kDefaultAdminRate = 25;
constexpr int kMostAdminPoints = 9999;
constexpr int kSafeDistanceForEmptyUnits = 10;

bool SurvivesPurge(const log_s& entry, LogCategory purged) {
  if (entry.category == LogCategory::Free) return false;
  // Free doubles as the request for a general purge; with any other category just that category is
  // dropped, whatever the flags say.
  if (purged != LogCategory::Free) return entry.category != purged;
  return (entry.flags & kLogHeldBack) != 0 || entry.category == LogCategory::AirExecution;
}

bool IsCutOffNearEnemy(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone || unit.inSupply > 0 || ToeOf(unit).obClass == kToeClassCityFort) return false;
  return (unit.x > 0 || unit.attachedToFort > 0) && IsUnitOnMap(id) &&
         UnitEnemyDistance(id, kSafeDistanceForEmptyUnits) < kSafeDistanceForEmptyUnits;
}

void ClearNegativeCounts(unit_s& unit) {
  for (elementSlot_s& slot : unit.sqd) {
    if (slot.num < 0) slot.num = 0;
    if (slot.dam < 0) slot.dam = 0;
  }
}

bool HoldsElements(const unit_s& unit) {
  return std::ranges::any_of(unit.sqd, [](const elementSlot_s& slot) { return slot.u > 0 && slot.num + slot.dam > 0; });
}

}  // namespace

void PurgeGameLog(LogCategory category) {
  gLog.erase(
      std::remove_if(gLog.begin(), gLog.end(), [=](const log_s& each) { return !SurvivesPurge(each, category); }),
      gLog.end());
  // The mark is spent by any purge, even one of a single category.
  for (log_s& entry : gLog) entry.flags &= ~kLogHeldBack;
}

void AddAdminPoints(Side side) {
  if (gGame.turn < 1) return;
  if (gGame.adminRate[side] < 1) gGame.adminRate[side] = kDefaultAdminRate;
  // A rate of 25 at level 120 gives 30 points; a side that already has 9990 gets only 9.
  const int gain = gGame.adminRate[side] * gGame.options[gGame.side].adminLevel / 100;
  AdjustAdminPoints(side, std::min(gain, kMostAdminPoints - gGame.adminPoints[side]), true);
}

void DisbandEmptyUnits(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || !IsCutOffNearEnemy(id)) continue;
    // Must precede the count, since -3 ready and 3 damaged would add up to zero and pass for an
    // empty slot.
    ClearNegativeCounts(unit);
    if (HoldsElements(unit)) continue;
    AddGameEvent(LogCategory::Surrender, u"Empty unit %s %s DISBANDED", unit.name, ToeOf(unit).suffix);
    EliminateUnit(id, true);
  }
}

}  // namespace qv
