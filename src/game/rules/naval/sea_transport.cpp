/*
 * Moves units by sea and settles what the enemy does to them there. EmbarkUnitBySea sends a unit
 * in port through GoAboard, which pays for the loading, and a unit already at sea or a task force
 * through SailOn. Both lay the order's move path with PlanSeaPath before SurviveVoyage rates that
 * path and rolls the losses. gGame.movingUnit remembers whose voyage has been rolled, so that
 * later steps do not roll it again. The remaining functions sink enemy shipping and apply
 * interdiction.
 */
#include "game/rules/naval/sea_transport.h"

#include <algorithm>

#include "engine/random.h"
#include "game/air/detection.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/ships.h"
#include "game/rules/unit/interdiction_losses.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kVoyageBudget = 300;
// With this cap LoadingCost stays at 2 * (25 - 9) = 32 or more; a port without points costs 50.
constexpr int kMostPortPoints = 540'000;

// In strategic move points: the larger the port, the quicker.
int LoadingCost(const city_s& port) { return 2 * (25 - port.portPoints / 60'000); }

// Rolls the losses of the planned voyage. A formation goes down with its last transport.
bool SurviveVoyage(UnitId id, int ships, int seaZone) {
  // Has to come first, because DamageNavalTaskForce works from the danger that this call sets for
  // each step.
  SeaPathDanger();
  const int hits = DamageNavalTaskForce(id, ships, seaZone);
  gGame.movingUnit = id;
  if (hits < ships || gUnits[id].hq == kHqNavalTaskForce) return true;
  EliminateUnit(id, /*rebuild=*/true);
  return false;
}

// The whole voyage is rolled once, at its first step.
bool SailOn(UnitId id, Hex target) {
  if (id == gGame.movingUnit || gGame.mapMode != MapMode::NavalTransport) return true;
  if (PlanSeaPath(gUnits[id].hex(), target, kVoyageBudget) <= 0) return true;
  return SurviveVoyage(id, ShipsForLoad(UnitLoadCost(id)), GetHexSeaZone(target));
}

bool GoAboard(UnitId id, city_s& port, Hex target) {
  unit_s& unit = gUnits[id];
  const int load = UnitLoadCost(id);
  const int ships = ShipsForLoad(load);
  const int seaZone = GetHexSeaZone(target);
  const int cost = LoadingCost(port);
  if (port.portPoints < load || gGame.mapMode != MapMode::NavalTransport) return false;
  // The unit needs more than the cost, so at least one point is left, and EmbarkUnitBySea can
  // later see it as a unit at sea that may sail on.
  if (ShipsInPool(ShipKind::Transport, unit.player, seaZone) < ships || unit.curStrat <= cost) return false;
  if (PlanSeaPath(unit.hex(), target, kVoyageBudget) <= 0) return false;

  // Nothing is paid until every test has passed. From here the ships, port points and move points
  // are spent, even if the unit is then lost on the voyage.
  AdjustType94Pool(unit.player, -ships, seaZone);
  unit.loaded = kLoadedSea;
  port.portPoints -= load;
  unit.curStrat = static_cast<std::uint8_t>(unit.curStrat - cost);
  PlayEmbarkSound();
  return SurviveVoyage(id, ships, seaZone);
}

void SinkWithItsTransports(UnitId id, Side owner, int seaZone) {
  // The load is read while the unit still exists; the ships are then taken and counted as losses
  // one by one before it is eliminated.
  const int ships = ShipsForLoad(UnitLoadCost(id));
  TakeShips(ShipKind::Transport, owner, seaZone, ships);
  for (int i = 0; i < ships; ++i) CountElementInLossTables(ShipElement(ShipKind::Transport), owner);
  EliminateUnit(id, /*rebuild=*/true);
}

}  // namespace

int PlanSeaPath(Hex from, Hex to, int budgetFactor) {
  HexPath path;
  const int length = FindAmphibiousPath(from, to, &path, budgetFactor);
  // A failed search still stores a path, an empty one, so that no earlier route stays in the
  // order.
  if (length <= 0) path.clear();
  SetOrderMovePath(path);
  return length;
}

bool EmbarkUnitBySea(UnitId id, Hex target) {
  const unit_s& unit = gUnits[id];
  const bool taskForce = unit.hq == kHqNavalTaskForce;
  if (taskForce && !IsWaterHexWithSeaZone(target) && !HexHasPort(target)) return false;

  const CityId port = HexCityId(unit.hex());
  // The cap is written to the city even when the embarkation is then refused.
  if (port > 0) gCities[port].portPoints = std::min(gCities[port].portPoints, kMostPortPoints);
  if (unit.loaded == kLoadedRail) return false;
  if (taskForce || (unit.loaded == kLoadedSea && unit.curStrat > 0)) return SailOn(id, target);
  return port > 0 && GoAboard(id, gCities[port], target);
}

void SinkEnemyShippingAround(Hex hex, Side side) {
  const int seaZone = GetHexSeaZone(hex);
  const Side enemy = OtherSide(side);
  for (const Hexside& edge : Hexsides(hex)) {
    if (!HexIsWater(edge.to)) continue;
    hexUnitList_s caught;
    ListSideUnitsInHex(edge.to, enemy, &caught);
    for (UnitId id : caught.Ids()) SinkWithItsTransports(id, enemy, seaZone);
  }
}

int EnemyInterdictionAt(Hex hex, Side side) { return gHexes.get(hex).interdiction.get(OtherSide(side)); }

bool EnemyInterdictionDominates(Hex hex, Side side) {
  const int ownLevel = gHexes.get(hex).interdiction.get(side) / kInterdictionPerLevel;
  // Both sides are cut down to full levels before they are compared: 35 against 19 is 3 against 1
  // and dominates, while 39 against 20 is 3 against 2 and does not.
  return EnemyInterdictionAt(hex, side) / kInterdictionPerLevel > ownLevel + 1;
}

void ApplySeaInterdiction() {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.x <= 0 || unit.hq == kHqNavalTaskForce) continue;
    if (unit.loaded != kLoadedSea && !HexIsWater(unit.hex())) continue;
    const int level = EnemyInterdictionAt(unit.hex(), unit.player) / kInterdictionPerLevel;
    // Fewer than 10 points make no full level and do nothing, and the roll below gets a level of
    // at least 1.
    if (level <= 0) continue;
    ChangeDetectionLevel(id, RandomFromOne(level));
    ApplyInterdictionLosses(id, /*atSea=*/true, /*useStoredDamage=*/false);
  }
}

}  // namespace qv
