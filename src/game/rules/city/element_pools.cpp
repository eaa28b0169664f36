/*
 * Keeps the stocks of ships and trucks in gGroundPools, which is indexed by pool and element. An
 * Adjust function finds the pool from the side, and for ships the sea zone, then the element
 * through a Find function, and adds the delta without leaving the range 0 to INT_MAX. Found ids
 * stay in gSpecialElements until ClearSpecialElementCache, except that of the rail yard, which is
 * searched for each time. Where no pool or element exists, the stock reads as 0.
 */
#include "game/rules/city/element_pools.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/terrain.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kVehiclePoolLimit = 1'000'000;

// 0 until a search has found one.
struct SpecialElements {
  ElementId transportShip = 0;
  ElementId cargoShip = 0;
  ElementId damagedTruck = 0;
  ElementId truck = 0;
};

SpecialElements gSpecialElements;

ElementId LowestElementOfClass(int elementClass) {
  for (ElementId id : ElementIds()) {
    if (gGroundElements[id].type == elementClass) return id;
  }
  return 0;
}

// Since 0 also means not yet searched, a class without elements is looked for again on each call.
ElementId RememberedElement(ElementId& known, int elementClass) {
  // The editor may change the element table at any time.
  if (known == 0 || gEditorActive) known = LowestElementOfClass(elementClass);
  return known;
}

PoolId AxisShipPool(int seaZone) {
  if (seaZone == kSeaZoneBaltic) return kNationGermany;
  if (seaZone == kSeaZoneBlackSea) return kNationRumania;
  return seaZone >= kSeaZoneMediterranean ? kNationItaly : kNationNone;
}

// Zones not named here fall to the Soviet Union's own pool, so this side always has one, unlike
// the Axis.
PoolId SovietShipPool(int seaZone) {
  if (seaZone == kSeaZoneBaltic) return kNationBalticFleet;
  if (seaZone == kSeaZoneBlackSea) return kNationBlackSeaFleet;
  if (seaZone == kSeaZoneAzov) return kNationAzovFleet;
  return seaZone == kSeaZoneCaspian ? kNationCaspianFleet : kNationSovietUnion;
}

// 0 where the side keeps no ships.
PoolId ShipPool(Side side, int seaZone) {
  if (side == kSideAxis) return AxisShipPool(seaZone);
  return side == kSideSoviet ? SovietShipPool(seaZone) : kNationNone;
}

// The sum is made in 64 bits and then clamped: a stock of 30 with a delta of -50 becomes 0.
int SaturatedSum(int stock, std::int64_t delta) {
  return static_cast<int>(std::clamp<std::int64_t>(stock + delta, 0, INT_MAX));
}

int AdjustShipPool(PoolId pool, ElementId ship, int delta, bool forGood, ByPool<std::int32_t>& shipsAway) {
  if (pool == kNationNone || ship == 0) return 0;
  // Taking 20 ships from 50 leaves 30 and books 20 in shipsAway, but not when they are gone for
  // good, in the editor or in amphibious map mode.
  const bool comeBack = delta < 0 && !forGood && !gEditorActive && gGame.mapMode != MapMode::Amphibious;
  // Widened before the sign is turned, because the lowest int has no positive counterpart.
  if (comeBack) shipsAway[pool] = SaturatedSum(shipsAway[pool], -std::int64_t{delta});
  std::int32_t& stock = gGroundPools[pool][ship];
  return stock = SaturatedSum(stock, delta);
}

}  // namespace

ElementId FindElementType94() { return RememberedElement(gSpecialElements.transportShip, kClassTransportShip); }

ElementId FindElementType95() { return RememberedElement(gSpecialElements.cargoShip, kClassCargoShip); }

ElementId FindElementType96() { return RememberedElement(gSpecialElements.damagedTruck, kClassDamagedTruck); }

ElementId FindElementType108() { return RememberedElement(gSpecialElements.truck, kClassTruck); }

ElementId FindElementType109() { return LowestElementOfClass(kClassRailyard); }

void ClearSpecialElementCache() { gSpecialElements = {}; }

int AdjustType94Pool(Side side, int delta, int seaZone, bool forGood) {
  return AdjustShipPool(ShipPool(side, seaZone), FindElementType94(), delta, forGood, gGame.transportShipsAway);
}

int AdjustType95Pool(Side side, int delta, int seaZone, bool forGood) {
  return AdjustShipPool(ShipPool(side, seaZone), FindElementType95(), delta, forGood, gGame.cargoShipsAway);
}

int AdjustType108Pool(Side side, int delta) {
  const ElementId truck = FindElementType108();
  if (truck == 0) return 0;
  std::int32_t& stock = gGroundPools[MainNationOf(side)][truck];
  stock = SaturatedSum(stock, delta);
  // Holds the stock of whichever side was asked last, even when the delta was 0.
  gGame.truckPoolValue = stock;
  // A stock of a million or more is kept in the pool but answered as 0.
  return stock < kVehiclePoolLimit ? stock : 0;
}

int AdjustType96Pool(Side side, int delta, PoolId pool) {
  if (pool <= 0) pool = side <= kSideAxis ? kNationGermany : kNationSovietUnion;
  const ElementId damagedTruck = FindElementType96();
  if (damagedTruck == 0) return 0;
  std::int32_t& stock = gGroundPools[pool][damagedTruck];
  const int sum = SaturatedSum(stock, delta);
  // A sum at or over the limit is returned but not stored, so the pool keeps its former stock.
  if (sum < kVehiclePoolLimit) stock = sum;
  return sum;
}

}  // namespace qv
