/*
 * Keeps a side's armament points and spends them on replacing outdated light weapons held in the
 * pools. The points belong to the side's main nation. Changes here go through AdjustArmamentPool,
 * which also reads the balance when given zero.
 */
#include "game/turn/supply/armament_pool.h"

#include <algorithm>
#include <string>

#include "game/log/game_log.h"
#include "game/rules/hex/sides.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {
namespace {

constexpr std::int64_t kMaxArmamentPoints = 30'000'000;
constexpr int kArmamentsToUpgrade = 5000;

void UpgradeHalfOfPool(ElementId element, Side side) {
  const ground_s& old = gGroundElements[element];
  if (!HasProductionEnded(element) || !IsSupersededLightWeapon(element) || !IsSuccessorDue(element, old.upgrade))
    return;
  // Rounding down leaves a single weapon where it is. Each one upgraded costs a point: 101 in
  // stock means 50 converted for 50 points.
  const int count = PoolOf(element) / 2;
  if (count <= 0) return;
  AdjustArmamentPool(side, -count);
  PoolOf(element) -= count;
  PoolOf(old.upgrade) += count;
  AddGameEvent(LogCategory::Upgrade, u"%d x %s in pool upgrade to %s", count, old.name,
               gGroundElements[old.upgrade].name);
}

}  // namespace

int AdjustArmamentPool(Side side, int delta) {
  std::int32_t& points = ArmamentsOf(MainNationOf(side));
  // Summed in 64 bits, so that the clamp sees the true total.
  return points = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{points} + delta, 0, kMaxArmamentPoints));
}

void UpgradeLightWeaponsInPool() {
  const Side side = gGame.side;
  AddGameEvent(LogCategory::Upgrade, u"******************* LIGHT WEAPONS POOL UPGRADES ************************");
  for (ElementId id : ElementIds()) {
    if (NationSide(gGroundElements[id].nat) != side) continue;
    // Read again for each element, since upgrades spend points; falling below 5,000 ends the
    // round.
    if (AdjustArmamentPool(side, 0) < kArmamentsToUpgrade) break;
    UpgradeHalfOfPool(id, side);
  }
  AddGameEvent(LogCategory::Upgrade, std::u16string(72, u'*'));
  AddGameEvent(LogCategory::Upgrade, u" ");
}

}  // namespace qv
