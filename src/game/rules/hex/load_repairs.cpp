// What a file cannot be trusted to have right about its cities and its units off the map.

#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_repairs.h"

namespace qv {
namespace {

// Off the map, not due to arrive, and with nothing to hold it.
bool IsAdrift(const unit_s& unit) {
  if (unit.x > 0 || unit.hq == kHqAirBase || unit.delay > 0 || unit.theaterBox > 0 || unit.attachedToFort > 0) {
    return false;
  }
  const unit_s& hq = gUnits.get(unit.hhq);
  if (hq.x > 0) return false;
  const oblist_s& toe = ToeOf(unit);
  const bool attachable = toe.obClass == kToeClassSupport || toe.obClass == kToeClassMultiRole ||
                          (unit.hq < 1 && toe.type == kToeTypeConstruction);
  return !attachable || hq.hq == kHqNavalTaskForce;
}

}  // namespace

void RebuildHexCityIndex() {
  for (CityId id : CityIds()) {
    if (const Hex hex = gCities[id].hex(); IsPlayableCell(hex)) gHexes[hex].city = id;
  }
}

void ResetOffMapUnitsAfterLoad() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    unit.moved = 0;
    if (IsAdrift(unit)) unit.delay = kDelayNoHq;
  }
}

}  // namespace qv
