// Whether a unit is cut off.
#include <bitset>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kSearchRange = 100;

bool HoldsLinkedCity(Hex hex, Side side) {
  const CityId city = HexCityId(hex);
  return city > 0 && HexController(hex) == side && gCities[city].linkedToMain;
}

// Supplied troops keep the way open into any neighbour, whoever holds it.
bool IsHeldOpen(Hex hex, Side side) {
  const UnitId first = FindUnitInHex(hex, [side](UnitId id) { return gUnits[id].player == side; });
  return first > 0 && gUnits[first].inSupply;
}

// What is left of the search range at the nearest linked city; 0 when none lies within it.
int RangeLeftAtLinkedCity(Hex start, Side side) {
  std::bitset<kMapColumns * kMapRows> seen;
  std::vector<Hex> ring{start};
  std::vector<Hex> nextRing;
  for (int range = kSearchRange; range > 0 && !ring.empty(); --range) {
    for (Hex hex : ring) {
      if (HoldsLinkedCity(hex, side)) return range;
      const bool heldOpen = IsHeldOpen(hex, side);
      for (const Hexside& edge : Hexsides(hex)) {
        if (!gSupplyTrace.contains(edge.to) || !(heldOpen || HexController(edge.to) == side)) continue;
        auto visited = seen[edge.to.x * kMapRows + edge.to.y];
        if (!visited) nextRing.push_back(edge.to);
        visited = true;
      }
    }
    ring.swap(nextRing);
    nextRing.clear();
  }
  return 0;
}

}  // namespace

bool IsUnitIsolated(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.theaterBox > 0 || unit.delay > 0) return false;
  const Hex hex = GetUnitHex(id);
  if (IsHexTraced(hex)) return false;
  if (unit.player != gGame.side || !unit.inSupply) return true;
  const int rangeLeft = RangeLeftAtLinkedCity(hex, unit.player);
  if (rangeLeft > 0) unit.inSupply = static_cast<std::uint8_t>(rangeLeft);
  return rangeLeft == 0;
}

}  // namespace qv
