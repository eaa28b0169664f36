/*
 * Measures how full an air base is, tells whether it can be supplied by air, and stocks new and
 * existing bases. The load and transport checks scan the air groups and share one test of being in
 * service. Both ways of stocking have the needs worked out first, since their targets are read
 * from the unit afterwards. A new base is then filled without touching the pools, while an
 * existing one draws on them in whole loads.
 */
#include "game/air/air_base.h"

#include <algorithm>

#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr Date kFirstSovietAirSupply{1941, 6, 23};

bool IsInService(const airGroup_s& group) { return group.airType > 0 && group.delay < 1 && group.theaterBox < 1; }

bool HasOwnAirBase(Hex hex) {
  const UnitId base = HexAirBaseUnit(hex);
  return base > 0 && gUnits[base].player == gGame.side;
}

void DrawFromPool(std::int32_t& stock, int need, int percent, Side side, int (*adjustPool)(Side, int)) {
  // Worked in 64 bits so that need times percent cannot overflow. A need of 10000 at 50 percent
  // with 1000 in stock lacks 4000.
  const std::int64_t lacking = std::int64_t{need} * percent / 100 - stock;
  // A change of 0 asks the pool for its level. Gaps smaller than a load stay open, and a stock
  // above target is not reduced.
  const int loads = static_cast<int>(std::clamp<std::int64_t>(lacking / kPoundsPerLoad, 0, adjustPool(side, 0)));
  adjustPool(side, -loads);
  stock += loads * kPoundsPerLoad;
}

}  // namespace

int AirBaseUsagePercent(UnitId base, bool planned) {
  if (base < 1) return 0;
  int load = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // A group about to leave still counts here, and one that matches both fields counts once.
    const bool counts = group.base == base || (planned && group.transferTo == base);
    if (counts && IsInService(group)) load += AirGroupWeightedAircraft(id, /*byToe=*/false);
  }
  // A load of 150 on a capacity of 200 gives 75; an overfull base goes above 100.
  return load * 100 / AirBaseCapacity(base);
}

bool AirBaseHasTransportGroup(UnitId base) {
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.base == base && IsInService(group) && AirGroupAircraftRole(id) == kAircraftTransport) return true;
  }
  return false;
}

bool AirBaseCanAirSupply(UnitId id) {
  const unit_s& base = gUnits.get(id);
  if (gGame.mapMode != MapMode::AirTransport || base.hq != kHqAirBase) return false;
  if (base.player == kSideSoviet && DateIsBefore(kFirstSovietAirSupply)) return false;
  const bool cutOff = base.inSupply == 0 || base.inSupply == kSuppliedOffNetwork;
  return cutOff && base.airSupplyTons >= 0 && gCities.get(base.atCity).abSize > 0;
}

bool HexHasFriendlyUnitNearby(Hex hex) {
  return HasOwnAirBase(hex) || AnyHexside(hex, [](const Hexside& edge) { return HasOwnAirBase(edge.to); });
}

void SetupAirBase(UnitId id) {
  unit_s& base = gUnits[id];
  base.airBaseStatus = 1;
  if (!IsUnitOnMap(id)) return;
  SetUnitSupplyRequirement(id);
  // Later on, loading a game must not be a way to fill a new base for nothing.
  if (gGame.turn > 1) return;
  // A stock already above the need is kept.
  base.sup = std::max(base.sup, base.sNeed);
  base.ammo = std::max(base.ammo, base.aNeed);
  base.fuel = std::max(base.fuel, base.fNeed);
}

void ResupplyAirBaseUnit(UnitId id, int percent) {
  unit_s& base = gUnits[id];
  if (base.hq != kHqAirBase || !IsUnitOnMap(id)) return;
  SetUnitSupplyRequirement(id);
  DrawFromPool(base.sup, base.sNeed, percent, base.player, AdjustSupplyPool);
  DrawFromPool(base.ammo, base.aNeed, percent, base.player, AdjustSupplyPool);
  DrawFromPool(base.fuel, base.fNeed, percent, base.player, AdjustFuelPool);
}

}  // namespace qv
