/*
 * Answers map questions about air bases, supply sources and the element pools. Each function only
 * reads the game tables. What it reads can depend on the viewer: a fogged base is judged by
 * recorded values instead of its air groups, and the pool totals are formed differently for each
 * side.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/fog_of_war.h"

namespace qv {
namespace {

// The rows beyond the nations.
constexpr PoolId kMinorAlliesTotal = 48;
constexpr PoolId kSideTotal = 49;
constexpr PoolId kFirstMinorAlly = 9;
constexpr PoolId kPoolOutsideMinorAllies = 11;

std::int64_t BuiltFrom(PoolId first, ElementId element) {
  std::int64_t total = 0;
  for (const PoolId pool : IdRange(first, kPoolCount)) total += gGroundBuilt[pool][element];
  return total;
}

}  // namespace

bool IsAirBaseEmpty(UnitId base, bool byTransfer) {
  if (FogOfWarHides(base)) {
    const auto& seen = gUnits[base].airBaseValues;
    return std::accumulate(seen.begin(), seen.end(), 0) <= 0;
  }
  // A group counts only with an aircraft type, no delay and no renameGroup set. With byTransfer,
  // groups about to move in count as well.
  return std::ranges::none_of(gAirGroups, [=](const airGroup_s& group) {
    const bool there = group.base == base || (byTransfer && group.transferTo == base);
    return there && group.airType > 0 && group.delay < 1 && group.renameGroup <= 0;
  });
}

CityId UnitSupplySourceCity(UnitId unit) {
  constexpr int kTrickle = 3;  // loads
  const supply_s& supply = gUnitSupply[unit];
  CityId source = 0;
  // A depot must deliver more than 3 loads to be named. Of 3, 8 and 8, the second slot wins, as a
  // tie keeps the earlier one. With none above 3 the result is 0.
  int most = kTrickle;
  for (const int slot : IdRange(0, kDepotSlots)) {
    const CityId city = supply.depotCity[slot];
    if (city < 1 || city >= kCitySlots || supply.depotFreightReceived[slot] <= most) continue;
    most = supply.depotFreightReceived[slot];
    source = city;
  }
  return source;
}

std::int64_t PoolCount(PoolId pool, ElementId element) {
  // For the other side the total is simply the Soviet row; the sums below are for the Axis.
  if (gGame.side != kSideAxis) return gGroundBuilt[pool == kSideTotal ? kNationSovietUnion : pool][element];
  if (pool == kSideTotal) return BuiltFrom(kNationGermany, element);
  if (pool != kMinorAlliesTotal) return gGroundBuilt[pool][element];
  // Row 11 lies within the range summed from row 9, so it is taken out again.
  return BuiltFrom(kFirstMinorAlly, element) - gGroundBuilt[kPoolOutsideMinorAllies][element];
}

}  // namespace qv
