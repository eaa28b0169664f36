// Counts of the units and air groups under an HQ, in a city or of a kind.
#include <algorithm>

#include "game/air/air_group_queries.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Depth at which the descent stops. A call with depth 0 counts the HQ's own units and those three
// HQ levels further down; a call with depth 3 counts the direct units alone.
constexpr int kDeepestHqCounted = 3;
constexpr int kAntiAircraftClasses[] = {8, 18, 22, 29, 30, 33, 34};

// `valueOf` may return a bool, which adds 0 or 1, so the same loop serves for counting units and
// for summing elements.
template <class Ids, class Value>
int SumOver(const Ids& ids, Value valueOf) {
  int sum = 0;
  for (int id : ids) sum += valueOf(id);
  return sum;
}

// Units beyond the unit count have yet to arrive.
template <class Value>
int SumUnder(UnitId hq, Value valueOf) {
  return SumOver(UnitsUnder(hq), [&](UnitId id) -> int { return id < gUnitCount ? valueOf(id) : 0; });
}

// A unit with a positive `delay` has not arrived, whatever its coordinates say.
bool StandsOnMapAs(UnitId id, int toeClass) {
  return ToeOf(id).obClass == toeClass && gUnits[id].x > 0 && gUnits[id].delay < 1;
}

int AntiAircraftElements(const unit_s& unit) {
  int count = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u > 0 && std::ranges::count(kAntiAircraftClasses, gGroundElements[slot.u].type) > 0) {
      // Both numbers go in, so num 4 and dam 2 add 6. The floor of 0 keeps a negative slot from
      // eating into the others.
      count += std::max(slot.num + slot.dam, 0);
    }
  }
  return count;
}

}  // namespace

int CountOnMapClass1UnitsOfHq(UnitId hq) {
  return SumUnder(hq, [](UnitId id) { return StandsOnMapAs(id, kToeClassCombat); });
}

// An HQ that is listed under itself is not entered again, and the depth limit ends the descent
// even if HQ links form a loop.
int CountCombatUnitsUnderHq(UnitId hq, int depth) {
  const int direct = CountOnMapClass1UnitsOfHq(hq);
  if (depth >= kDeepestHqCounted) return direct;
  return direct + SumUnder(hq, [=](UnitId id) {
           return id != hq && StandsOnMapAs(id, kToeClassHq) ? CountCombatUnitsUnderHq(id, depth + 1) : 0;
         });
}

// For a formation, which is no HQ itself, the class of the attached unit does not matter. City
// placement and the construction rule are tested first, so they hold for formations too.
int CountSupportUnitsOfHq(UnitId hq, bool includeConstruction) {
  const bool isFormation = gUnits.get(hq).hq <= kHqNone;
  return SumUnder(hq, [=](UnitId id) {
    const unit_s& unit = gUnits[id];
    const oblist_s& toe = ToeOf(unit);
    if (unit.atCity > 0 || (toe.type == kToeTypeConstruction && !includeConstruction)) return false;
    const bool supports = toe.obClass == kToeClassSupport || (toe.obClass == kToeClassMultiRole && unit.x < 1);
    return (supports || isFormation) && IsUnitOnMap(id);
  });
}

int CountOffMapReadyUnitsOfHq(UnitId hq) {
  return SumUnder(hq, [](UnitId id) {
    const unit_s& unit = gUnits[id];
    return unit.atCity < 1 && unit.x < 1 && unit.type > 0 && unit.delay < 1;
  });
}

// Uses SumOver rather than SumUnder, so bases beyond the unit count and delayed ones are included.
int CountAirBasesOfHq(UnitId hq) {
  return SumOver(UnitsUnder(hq), [](UnitId id) { return gUnits[id].hq == kHqAirBase; });
}

int CountOnMapAirBasesOfHq(UnitId hq) {
  return SumUnder(hq, [](UnitId id) { return gUnits[id].hq == kHqAirBase && IsUnitOnMap(id) && gUnits[id].delay < 1; });
}

int CountUnitsWithToeName(NationId nation, std::string_view text) {
  return SumOver(UnitIds(), [=](UnitId id) {
    const unit_s& unit = gUnits[id];
    if (unit.nat != nation || unit.delay > 0) return false;
    const bool inReserve = unit.theaterBox == kBoxAxisReserve || unit.theaterBox == kBoxSovietReserve;
    return (unit.x > 0 || inReserve) && ToeOf(unit).suffix.contains(text);
  });
}

// Sums elements, not units: two units with 6 and 3 matching elements give 9. Units in the city
// that belong to another side than its owner add nothing.
int CountCityAntiAirElements(CityId city) {
  const Side owner = gCities.get(city).player;
  return SumOver(CountedUnitIds(), [=](UnitId id) {
    const unit_s& unit = gUnits[id];
    const bool defends =
        unit.atCity == city && unit.player == owner && ToeOf(unit).type == kToeTypeAntiAircraft && IsSupportUnit(id);
    return defends ? AntiAircraftElements(unit) : 0;
  });
}

// Groups still delayed are left out here, while CountAllAirGroupsOfHq includes them.
int CountAirGroupsOfHq(UnitId hq) {
  return SumOver(AirGroupIds(), [hq](AirGroupId id) { return gAirGroups[id].delay < 1 && GetAirGroupHq(id) == hq; });
}

int CountAllAirGroupsOfHq(UnitId hq) {
  return SumOver(AirGroupIds(), [hq](AirGroupId id) { return GetAirGroupHq(id) == hq; });
}

int CountAirGroupsUsingAircraft(AircraftId aircraft) {
  return SumOver(AirGroupIds(), [aircraft](AirGroupId id) { return gAirGroups[id].airType == aircraft; });
}

}  // namespace qv
