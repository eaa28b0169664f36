/*
 * Takes a city to an air base in two steps, with airBasePlan as the memory between them: a sweep
 * marks the city, and a later sweep that still finds it suitable opens the base. The sweeps cover
 * widening circles that overlap, so a city marked at radius 6 can be opened at radius 8 within the
 * same call. Marks and openings both count toward the limit.
 */
#include "game/ai/operations/air_base_planning.h"

#include "game/ai/core/turn_state.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/economy/air_base_support.h"

namespace qv {
namespace {

constexpr int kRadii[] = {6, 8, 10, 12};

bool IsSafeSupportedCity(CityId id, const city_s& around, int radius, int clearance) {
  const city_s& city = gCities[id];
  const Side side = gGame.side;
  if (city.player != side || city.player != around.player) return false;
  const int trace = gSupplyTrace.get(city.hex());
  // Traces from 1 to 999 pass. A city exactly `radius` hexes away is left to the next circle, so
  // the widest one reaches 11 hexes.
  if (trace < 1 || trace > 999 || MapHexSteps(city.hex(), around.hex()) >= radius) return false;
  return DistanceToNearestEnemy(city.hex(), side, clearance) >= clearance;
}

// Opens the air base that an earlier pass chose; whether it did.
bool OpenPlannedAirBase(CityId id, UnitId hq) {
  city_s& city = gCities[id];
  if (city.abSize != 0 || !IsCityOnMap(id)) return false;
  ++city.abSize;
  city.airBasePlan = 0;
  if (city.abUnit < 1) CreateAirBaseUnit(id);
  if (city.abUnit > 0) SetUnitHq(city.abUnit, hq);
  return true;
}

}  // namespace

void AIPlanAirBasesNearCity(CityId around, int count, UnitId hq) {
  const int clearance = gAIPosture < 1 ? 10 : 4;
  int handled = 0;
  for (int radius : kRadii) {
    for (CityId id = 0; id < kCitySlots; ++id) {
      if (!IsSafeSupportedCity(id, gCities[around], radius, clearance)) continue;
      city_s& city = gCities[id];
      if (city.airBasePlan == 0 && city.abSize < 2) {
        city.airBasePlan = 1;
        ++handled;
      } else if (city.airBasePlan != 0 && OpenPlannedAirBase(id, hq)) {
        ++handled;
      } else {
        continue;
      }
      if (handled >= count) return;
    }
  }
}

}  // namespace qv
