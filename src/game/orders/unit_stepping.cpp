/*
 * Finds the next place to go from a hex or from the selected stack, either hex by hex within the
 * map limits or along the command chain. Both searches leave the selection as it is and return the
 * target. The chain steps consider units of the side in play that stand on the map without delay.
 */
#include "game/orders/unit_stepping.h"

#include <algorithm>
#include <vector>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

bool StandsOnMap(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  return unit.type > 0 && unit.delay <= 0 && unit.x > 0 && unit.player == gGame.side && IsUnitOnMap(id);
}

// By rising id.
std::vector<UnitId> SubordinatesOnMap(int hq, UnitId except) {
  std::vector<UnitId> units;
  if (hq <= 0) return units;
  for (const UnitId id : UnitsUnder(hq)) {
    if (id != hq && id != except && StandsOnMap(id)) units.push_back(id);
  }
  return units;
}

UnitId Neighbour(UnitId unit, bool previous) {
  const std::vector<UnitId> others = SubordinatesOnMap(gUnits[unit].hhq, unit);
  if (others.empty()) return 0;
  // The list is sorted and leaves out the unit itself, so this is the next higher id. Among 12, 30
  // and 41, unit 25 goes on to 30 or back to 12, and going on from unit 50 wraps to 12.
  const auto next = std::ranges::upper_bound(others, unit);
  if (previous) return next == others.begin() ? others.back() : *(next - 1);
  return next == others.end() ? others.front() : *next;
}

UnitId StepFrom(UnitId unit, ChainStep step) {
  if (step == ChainStep::Up) {
    const UnitId hq = gUnits[unit].hhq;
    return hq != unit && StandsOnMap(hq) ? hq : 0;
  }
  if (step != ChainStep::Down) return Neighbour(unit, step == ChainStep::Previous);
  const std::vector<UnitId> subordinates = SubordinatesOnMap(unit, 0);
  return subordinates.empty() ? 0 : subordinates.front();
}

}  // namespace

std::optional<Hex> FindAdjacentUnitHex(Hex from, bool previous) {
  const MapLimits& limits = gGame.mapLimits;
  const int rows = std::min<int>(limits.south, kMapRows) - limits.north;
  const int columns = std::min<int>(limits.east, kMapColumns) - limits.west;
  if (rows < 1 || columns < 1) return std::nullopt;
  const int count = rows * columns;
  // From a hex outside the limits, the first step then lands on place 0 going forward and on the
  // last place going back.
  int place = previous ? 0 : count - 1;
  // Places run down one column after another: with 10 rows, a hex two columns and two rows in from
  // the corner is place 22.
  if (limits.Contains(from.x, from.y)) place = (from.x - limits.west) * rows + from.y - limits.north;
  for (int steps = 0; steps < count; ++steps) {
    // Adding count - 1 steps back without a negative remainder.
    place = (place + (previous ? count - 1 : 1)) % count;
    const Hex hex{limits.west + place / rows, limits.north + place % rows};
    if (HexFirstUnit(hex) > 0 && ListSideUnitsInHex(hex, gGame.side) > 0) return hex;
  }
  return std::nullopt;
}

UnitId StepThroughCommandChain(ChainStep step) {
  const hexUnitList_s& stack = gGame.selectedStack;
  for (int i = 0; i < stack.Size(); ++i) {
    if (stack.flags[i] == 0 || !UnitIds().contains(stack.ids[i])) continue;
    if (const UnitId found = StepFrom(stack.ids[i], step)) return found;
  }
  return 0;
}

}  // namespace qv
