/*
 * Searches one side's units for the closest HQ that passes a test, with FindNearest as the shared
 * search. Each public function supplies its own test, and 0 means that no HQ was found.
 */
#include "game/data/unit.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// The search starts from this distance, so a unit 999 hexes away or more is never chosen.
constexpr int kFartherThanAnyHex = 999;

// Among the units of the same side; the lowest id wins a tie.
template <class Test>
UnitId FindNearest(UnitId from, Test qualifies) {
  const Side side = gUnits[from].player;
  UnitId nearest = 0;
  int shortest = kFartherThanAnyHex;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != side || !qualifies(id)) continue;
    if (const int distance = DistanceUnitToUnit(from, id); distance < shortest) {
      shortest = distance;
      nearest = id;
    }
  }
  return nearest;
}

}  // namespace

UnitId FindNearestHqOfLevel(UnitId unit, int level) {
  return FindNearest(unit, [level](UnitId id) {
    const unit_s& hq = gUnits[id];
    return hq.hq == level && hq.frozen == 0 && hq.move > 0 && !UnitIsAirHq(id);
  });
}

UnitId FindNearestAirHqForAirBase(UnitId airBase) {
  const unit_s& base = gUnits.get(airBase);
  if (base.hq != kHqAirBase || base.nat < 1 || !IsPlayingSide(base.player)) return 0;
  // The answer of FindAirHqForAirBase comes first, then the nearest air HQ of the base's own
  // nation, and last a high command air HQ of any nation on the same side.
  if (const UnitId usual = FindAirHqForAirBase(airBase, base.nat); usual > 0) return usual;

  const auto isNational = [&](UnitId id) {
    return UnitIsAirHq(id) && gUnits[id].hq <= kHqArmy && gUnits[id].nat == base.nat && IsUnitOnMap(id);
  };
  if (const UnitId national = FindNearest(airBase, isNational); national > 0) return national;
  return FindNearest(airBase,
                     [](UnitId id) { return UnitIsAirHq(id) && gUnits[id].hq == kHqHighCommand && IsUnitOnMap(id); });
}

}  // namespace qv
