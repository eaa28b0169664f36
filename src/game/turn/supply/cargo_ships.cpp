/*
 * Assigns each sea area to the national pool whose ships serve it, and keeps a minimum of cargo
 * ships there as long as the side has a port. Ships are counted by pool and not by area, so areas
 * that share a pool share its figures. Changes go through CargoShipPoolForArea, while the queries
 * about ships under way use DisplayedPool, which answers with no pool for waters where the side
 * does not sail.
 */
#include "game/turn/supply/cargo_ships.h"

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/terrain.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

constexpr int kLeastCargoShips = 5;

// An area without a fleet of its own falls to the national Soviet pool.
PoolId SovietFleetOf(int area) {
  switch (area) {
    case kSeaZoneBaltic: return kNationBalticFleet;
    case kSeaZoneBlackSea: return kNationBlackSeaFleet;
    case kSeaZoneAzov: return kNationAzovFleet;
    case kSeaZoneCaspian: return kNationCaspianFleet;
    default: return kNationSovietUnion;
  }
}

// The pool whose ships under way are shown for the area; pool 0, which has none, where the side does not sail.
PoolId DisplayedPool(int area, Side side) {
  // The range tests here and below rely on the numeric order of the sea zone constants;
  // renumbering the zones would change who sails where.
  if (side == kSideSoviet) return area >= kSeaZoneLadoga && area <= kSeaZoneCaspian ? SovietFleetOf(area) : kNationNone;
  if (side != kSideAxis) return kNationNone;
  if (area == kSeaZoneBaltic || (area >= kSeaZoneAtlantic && area <= kSeaZoneNorthSea)) return kNationGermany;
  if (area == kSeaZoneBlackSea) return kNationRumania;
  return area == kSeaZoneMediterranean || area == kSeaZoneAdriatic ? kNationItaly : kNationNone;
}

// Scans every city on each call. A city counts when it has a port value, belongs to the owner and
// its hex lies in the sea zone.
int CountPorts(int area, Side owner) {
  int ports = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.portValue != 0 && city.player == owner && GetHexSeaZone(city.hex()) == area) ++ports;
  }
  return ports;
}

}  // namespace

PoolId CargoShipPoolForArea(int area, Side side) {
  if (side == kSideAxis) {
    if (area == kSeaZoneBaltic) return kNationGermany;
    if (area == kSeaZoneBlackSea) return kNationRumania;
    if (area >= kSeaZoneMediterranean) return kNationItaly;
  }
  return SovietFleetOf(area);
}

void TopUpCargoShips(int area, Side side) {
  const ElementId ship = FindElementType95();
  if (ship == 0) return;
  const PoolId pool = CargoShipPoolForArea(area, side);
  if (CountPorts(area, side) == 0) {
    // Without a port the side loses the ships under way as well as those in the pool.
    gGame.cargoShipsAway[pool] = gGroundPools[pool][ship] = 0;
  } else if (const int ships = gGame.cargoShipsAway[pool] + gGroundPools[pool][ship]; ships < kLeastCargoShips) {
    // Ships under way count towards the minimum: with 2 away and 1 in the pool, 2 are added.
    AdjustType95Pool(side, kLeastCargoShips - ships, area);
  }
}

// For the Axis, the Mediterranean and the Adriatic both show Italy's total.
int CargoShipsUsedInSeaArea(int area, Side side) { return gGame.cargoShipsAway[DisplayedPool(area, side)]; }

int TroopShipsInUseForArea(int area, Side side) { return gGame.transportShipsAway[DisplayedPool(area, side)]; }

int CountEnemyPortsInSeaArea(int area, Side side) { return CountPorts(area, OtherSide(side)); }

}  // namespace qv
