/*
 * Answers questions about units and depots straight from the global unit, city and hex data,
 * holding nothing between calls, so a list taken earlier does not follow later changes.
 */
#include "game/turn/supply/side_forces.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

std::vector<UnitId> UnitsOfSide(Side side) {
  std::vector<UnitId> units;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == side && gUnits[id].type > 0) units.push_back(id);
  }
  return units;
}

std::vector<CityId> DepotsOfSide(Side side) {
  std::vector<CityId> depots;
  for (CityId id : CityIds()) {
    if (gCities[id].player == side && gCities[id].depot != kDepotNone) depots.push_back(id);
  }
  return depots;
}

// On a tie the earliest entry wins, so with a list from DepotsOfSide the lower id is chosen.
CityId NearestCityOf(std::span<const CityId> cities, UnitId unit) {
  if (cities.empty()) return 0;
  const Hex hex = GetUnitHex(unit);
  return *std::ranges::min_element(cities, {}, [&](CityId city) { return MapHexSteps(hex, gCities[city].hex()); });
}

bool IsUnitOnTracedHex(UnitId unit) { return IsHexTraced(GetUnitHex(unit)); }

bool IsUnitAtTheFront(UnitId unit) { return HexAdjacentToEnemyHex(GetUnitHex(unit), gUnits[unit].player); }

bool IsUnitAtNationalSource(UnitId unit) {
  return gCities.get(HexCityId(GetUnitHex(unit))).depot == kDepotNationalSource;
}

// A unit whose subTo is its own id counts as having no parent, and so does one whose subTo is no
// valid unit id.
UnitId ParentUnitOf(UnitId unit) {
  const UnitId parent = gUnits[unit].subTo;
  return parent != unit && UnitIds().contains(parent) ? parent : 0;
}

}  // namespace qv
