/*
 * Runs the upkeep of a side's amphibious task forces. CheckAmphibiousTaskForces first brings ships
 * that are away back to the pools, then deals with each task force by its place. At sea or in a
 * temporary port it wears down, and may have to withdraw; in a permanent port it gives up its
 * ships and recovers. Damage in the unit's dam field builds up from one call to the next and
 * decides when a force withdraws.
 */
#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/log/game_log.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kWithdrawalDamage = 100;
constexpr int kReturnVoyageOdds = 40;  // one ship in so many does not come home
constexpr int kLeastSovietShips = 10;
constexpr int kDockyardRepair = 10;
// Pools 1 to 7 belong to the Axis, those from 8 on to the Soviet side.
constexpr PoolId kFirstSovietPool = 8;

struct HomeWaters {
  PoolId pool;
  int seaZone;
};

constexpr HomeWaters kHomeWaters[] = {
    {kNationGermany, kSeaZoneBaltic},     {kNationItaly, kSeaZoneMediterranean},
    {kNationRumania, kSeaZoneBlackSea},   {kNationSovietUnion, kSeaZoneLadoga},
    {kNationBalticFleet, kSeaZoneBaltic}, {kNationBlackSeaFleet, kSeaZoneBlackSea},
    {kNationAzovFleet, kSeaZoneAzov},     {kNationCaspianFleet, kSeaZoneCaspian},
};

int HomeSeaZone(PoolId pool, int otherwise) {
  const auto home = std::ranges::find(kHomeWaters, pool, &HomeWaters::pool);
  return home != std::end(kHomeWaters) ? home->seaZone : otherwise;
}

void BringShipsHome(ShipKind kind, Side side, int seaZone, std::int32_t& shipsAway) {
  // The count is a reference into the game record, so it runs down there as each ship is either
  // lost or returned.
  for (; shipsAway > 0; --shipsAway) {
    if (RandomFromOne(kReturnVoyageOdds) == 1) {
      CountElementInLossTables(ShipElement(kind), side);
    } else {
      ReturnShips(kind, side, seaZone, 1);
    }
  }
  // Clears a count that was already below zero, which the loop leaves alone.
  shipsAway = 0;
}

void BringAllShipsHome(Side side) {
  int seaZone = kSeaZoneNone;
  for (PoolId pool : side == kSideAxis ? IdRange(1, kFirstSovietPool) : IdRange(kFirstSovietPool, kPoolCount)) {
    if (gGame.transportShipsAway[pool] <= 0 && gGame.cargoShipsAway[pool] <= 0) continue;
    // A pool without home waters in the table uses the zone of the last pool before it that had
    // ships away.
    seaZone = HomeSeaZone(pool, seaZone);
    BringShipsHome(ShipKind::Transport, side, seaZone, gGame.transportShipsAway[pool]);
    BringShipsHome(ShipKind::Cargo, side, seaZone, gGame.cargoShipsAway[pool]);
  }
}

void HandBackShips(UnitId id, int seaZone) {
  const Side side = gUnits[id].player;
  for (ShipKind kind : kShipKinds) {
    elementSlot_s& ships = ShipsOf(id, kind);
    ReturnShips(kind, side, seaZone, ships.num);
    (kind == ShipKind::Transport ? gGame.damagedTransportShips : gGame.damagedCargoShips)[side] += ships.dam;
    // Emptied once the ready ships are in the pool and the damaged ones in the side's count, so a
    // second call cannot hand them back again.
    ships.num = 0;
    ships.dam = 0;
  }
}

// What enemy aircraft and coastal guns can do to a task force this week.
int RollExposure(Hex hex, Side side) {
  // The random part rounds the interdiction up or down by chance: 14 points make level 2 four
  // times in ten and level 1 otherwise.
  int exposure =
      RandomFromOne((RandomBelow(kInterdictionPerLevel) + EnemyInterdictionAt(hex, side)) / kInterdictionPerLevel);
  exposure += AmphibHexDefense(hex, 0);
  // A ferry hex can raise the exposure to as much as four times its value.
  if (HexTerrain(hex) == kTerrainFerry) exposure += RandomFromOne(3 * exposure);
  return exposure;
}

void WearShips(UnitId id, ShipKind kind, int hazard) {
  for (int left = ShipsOf(id, kind).num; left > 0; --left) {
    const int seaworthiness = RandomFromOne(20);
    // A hazard of 1 harms no ship, as the first roll is never below 1; the higher the hazard, the
    // more ships fail.
    if (seaworthiness < RandomFromOne(hazard)) DamageShip(id, kind);
  }
}

// The national pool decides whether there are ships to send, although they are taken from the fleet on the spot.
void ReplaceSovietShips(UnitId id, ShipKind kind, int seaZone) {
  elementSlot_s& ships = ShipsOf(id, kind);
  const int missing = kLeastSovietShips - ships.num;
  // All or nothing: a force with 6 ships gets 4, or none if the pool holds fewer than 4.
  if (missing <= 0 || ShipsInPool(kind, kSideSoviet, kSeaZoneLadoga) < missing) return;
  TakeShips(kind, kSideSoviet, seaZone, missing);
  ships.num = kLeastSovietShips;
}

void Withdraw(UnitId id, int seaZone) {
  unit_s& force = gUnits[id];
  AddGameEvent(LogCategory::Supply, u"Amphibious Task Force %s is forced to withdraw !!!", force.name);
  force.dam = 0;
  force.delay = kDelayDisabled;
  // The sea zone comes in as an argument because the position it was read from is wiped here,
  // before the ships are handed back.
  force.x = 0;
  force.y = 0;
  HandBackShips(id, seaZone);
  RebuildHexStacks();
}

void SpendWeekAtSea(UnitId id) {
  unit_s& force = gUnits[id];
  const int weather = HexGroundCondition(force.hex());
  const int seaZone = GetHexSeaZone(force.hex());
  const int exposure = RollExposure(force.hex(), force.player);
  // Even without any exposure the damage grows by the weather plus 1. From 60, with weather 3 and
  // an exposure of 20, it comes to between 64 and 83.
  const int damage = force.dam + weather + 1 + RandomBelow(exposure);
  for (ShipKind kind : kShipKinds) {
    // Wear comes before replacement, so Soviet ships damaged in this call can be made good at
    // once.
    WearShips(id, kind, 2 * weather + exposure + 1);
    if (force.player == kSideSoviet) ReplaceSovietShips(id, kind, seaZone);
  }
  if (damage >= kWithdrawalDamage) {
    Withdraw(id, seaZone);
  } else {
    // Below 100 here, so the value fits the byte.
    force.dam = static_cast<std::uint8_t>(damage);
  }
}

void SpendWeekInPort(UnitId id, int portValue) {
  unit_s& force = gUnits[id];
  HandBackShips(id, GetHexSeaZone(force.hex()));
  if (force.dam == 0) return;
  --force.dam;
  // The first test keeps the damage from falling below zero. With 30 damage and a port value of
  // 400, one point goes for certain, and ten more in four cases out of ten, leaving 29 or 19.
  if (force.dam >= kDockyardRepair && RandomBelow(1000) < portValue) force.dam -= kDockyardRepair;
}

}  // namespace

void CheckAmphibiousTaskForces(Side side) {
  if (!IsPlayingSide(side)) return;
  WaitForPendingFloods();
  BringAllShipsHome(side);
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq != kHqNavalTaskForce || unit.player != side) continue;
    const CityId city = HexCityId(unit.hex());
    // A temporary port gives no shelter, so it has to be sorted out before the test for ports
    // below. A force on land without a port is left as it is.
    if (HexIsWater(unit.hex()) || IsTemporaryPort(city)) {
      SpendWeekAtSea(id);
    } else if (HexHasPort(unit.hex())) {
      SpendWeekInPort(id, gCities[city].portValue);
    }
  }
}

}  // namespace qv
