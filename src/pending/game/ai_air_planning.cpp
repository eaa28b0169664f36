// Stands in for the computer's air basing: a free base is the nearest air base of the side with room, and an AOG's
// groups all go to one base (also when it is re-based around a hex).
#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_group_moves.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kSearchRings = 30;

}  // namespace

UnitId FindFreeAirBaseNear(Hex hex, Side side) {
  UnitId best = 0;
  int bestSteps = kSearchRings + 1;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    const UnitId base = city.abUnit;
    if (base <= 0 || !gUnits.contains(base) || gUnits[base].delay > 0 || !IsUnitOnMap(base)) continue;
    const Hex at{city.x, city.y};
    if (HexController(at) != side || AirBaseUsagePercent(base) >= 100) continue;
    if (const int steps = MapHexSteps(hex, at); steps < bestSteps) {
      best = base;
      bestSteps = steps;
    }
  }
  return best;
}

void BaseAirGroupsOfAirDiv(AirDivId aog, UnitId base, UnitId hq, bool /*keepBase*/) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return;
  for (AirGroupId group : div->ListAirGroups()) MoveAirGroupToBase(group, base, aog, hq);
}

void RebaseAirDivNear(AirDivId aog, Hex hex, int /*percent*/, bool /*flag*/) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return;
  BaseAirGroupsOfAirDiv(aog, FindFreeAirBaseNear(hex, div->player), div->GetHq(), false);
}

}  // namespace qv
