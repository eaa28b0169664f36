// The unit that mans a newly built airfield.

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit_codes.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/economy/air_base_support.h"

namespace qv {
namespace {

constexpr int kStartingMorale = 50;
constexpr int kStartingPriority = 3;
constexpr int kLeastExperience = 40;
constexpr int kExperienceSpread = 20;

// A slot counts as free only when both its type and its renameUnit are below 1. An answer of 0
// means that none is left.
UnitId FreeUnitId() {
  for (UnitId id : IdRange(1, kFirstScratchUnit)) {
    if (gUnits[id].type < 1 && gUnits[id].renameUnit < 1) return id;
  }
  return 0;
}

UnitId NearestAirHq(const city_s& city) {
  UnitId nearest = 0;
  int shortest = 9999;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player != city.player || !UnitIsAirHq(id) || !IsUnitOnMap(id)) continue;
    // On equal distances the HQ found first stays.
    if (const int distance = DistanceUnitToHex(id, city.hex()); distance < shortest) {
      nearest = id;
      shortest = distance;
    }
  }
  return nearest;
}

NationId NationOfNewBase(UnitId airHq) {
  const Side side = airHq > 0 ? gUnits[airHq].player : gGame.side;
  if (IsPlayingSide(side)) return MainNationOf(side);
  // For a side that is not a playing one, the base is American only under an American HQ and
  // British otherwise, also when there is no HQ.
  return airHq > 0 && gUnits[airHq].nat == kNationUsa ? kNationUsa : kNationBritain;
}

void SetUpEmptyBase(UnitId id, CityId city, NationId nation, ToeId toe) {
  ClearUnit(id);
  gUnitSupply[id] = {};
  ForgetUnitPosition(id);
  unit_s& base = gUnits[id];
  base.name = gCities[city].name;
  base.hq = kHqAirBase;
  base.player = gGame.side;
  base.nat = static_cast<std::int16_t>(nation);
  base.type = static_cast<std::int16_t>(toe);
  base.morale = kStartingMorale;
  base.atCity = static_cast<std::int16_t>(city);
  base.priority = kStartingPriority;
  // This is the limit that ResizeAutomaticAirBase gives for load 0, so the base gets no crews
  // until its load grows.
  base.maxTOE = 1;
  base.autoAvSupport = 1;
  for (int line = 0; line < kElementSlots; ++line) {
    // The slots name an element but hold no strength yet, because replacements go only to slots
    // that name one.
    base.sqd[line].u = gObList[toe].sqd[line];
    base.sqd[line].exp = static_cast<std::uint8_t>(kLeastExperience + StreamRandom1(id, kExperienceSpread));
  }
}

}  // namespace

void CreateAirBaseUnit(CityId cityId) {
  city_s& city = gCities[cityId];
  if (city.abUnit > 0) return;
  const UnitId id = FreeUnitId();
  const UnitId airHq = NearestAirHq(city);
  const NationId nation = NationOfNewBase(airHq);
  const ToeId toe = FindToeByName(nation, "Air Base");
  // Nothing has been changed up to here, so giving up leaves the city and the unit slots as they
  // were.
  if (id == 0 || toe < 1) return;

  SetUpEmptyBase(id, cityId, nation, toe);
  const UnitId hq = FindNearestAirHqForAirBase(id);
  // Falls back on the hhq of the nearest air HQ when the search finds none.
  SetUnitHq(id, hq > 0 ? hq : gUnits[airHq].hhq);
  city.abUnit = static_cast<std::int16_t>(id);
  if (city.abBuildPct == 0) city.abSize = 1;
  // Has to follow the setup, so that the stacks are built with the new unit in place.
  RebuildHexStacks();
}

}  // namespace qv
