// Air bases at beachheads, and those that change hands.
#include <algorithm>

#include "game/air/air_group_changes.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/interdiction_losses.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kBeachAirfieldSize = 2;
constexpr int kBeachAirfieldDamage = 50;
constexpr int kBasePriority = 3;
constexpr int kBaseMorale = 50;
constexpr int kLeastCrewExperience = 40;
constexpr int kCrewExperienceSpread = 20;
constexpr int kFullToe = 100;
constexpr int kCaretakerToe = 1;

constexpr NationId kCountriesWithoutCapturedBases[] = {kNationRumania, kNationHungary, kNationPoland,
                                                       kNationYugoslavia};

bool IsAirBase(UnitId id) { return id > 0 && gUnits.get(id).hq == kHqAirBase; }

bool SuitsAirstrip(int terrain) {
  return terrain == kTerrainClear || terrain == kTerrainCity || terrain == kTerrainBocage;
}

// The slots name the template's elements; the men arrive as replacements.
void Establish(UnitId id, CityId city, NationId nation, ToeId toe) {
  unit_s& base = gUnits[id];
  base.hq = kHqAirBase;
  base.player = gCities[city].player;
  base.nat = static_cast<std::int16_t>(nation);
  base.type = static_cast<std::int16_t>(toe);
  base.priority = kBasePriority;
  base.atCity = static_cast<std::int16_t>(city);
  base.morale = kBaseMorale;
  gUnitCount = std::max(gUnitCount, id + 1);
  ForgetUnitPosition(id);
  // The search receives just the id, so side, nation and city have to be in the record by this
  // point.
  SetUnitHq(id, FindNearestAirHqForAirBase(id));
  for (int line = 0; line < kElementSlots; ++line) {
    elementSlot_s& slot = base.sqd[line];
    slot = {};
    slot.u = gObList[toe].sqd[line];
    slot.exp = static_cast<std::uint8_t>(kLeastCrewExperience + StreamRandom1(id, kCrewExperienceSpread));
  }
}

// 0 when there is no free slot or no template.
UnitId BuildBeachAirfield(CityId cityId, UnitId landingUnit) {
  city_s& city = gCities[cityId];
  const NationId nation = landingUnit > 0 ? gUnits[landingUnit].nat : MainNationOf(city.player);
  const UnitId id = FindFreeUnitSlotFrom3000();
  const ToeId toe = FindToeByName(nation, "Air Base");
  // Nothing has been changed yet, so a failure leaves the city as it was.
  if (id == 0 || toe <= 0) return 0;

  city.abUnit = static_cast<std::int16_t>(id);
  city.abSize = kBeachAirfieldSize;
  city.abDamage = kBeachAirfieldDamage;
  ClearUnit(id);
  gUnitSupply[id] = {};
  gUnits[id].name = city.name;
  Establish(id, cityId, nation, toe);
  // Where no air HQ was found, the base falls back on the HQ of the unit that landed.
  if (gUnits[id].hhq < 1 && landingUnit > 0) SetUnitHq(id, gUnits[landingUnit].hhq);
  return id;
}

// Raises a smaller field to size 2 but leaves a larger one alone. Damage, owner, nation and
// elements stay as they are.
UnitId ReopenAirfield(city_s& city) {
  if (city.abSize < kBeachAirfieldSize) city.abSize = kBeachAirfieldSize;
  gUnits[city.abUnit].autoAvSupport = 0;
  gUnits[city.abUnit].priority = kBasePriority;
  return city.abUnit;
}

bool IsStationedAt(const airGroup_s& group, UnitId base) { return group.base == base && group.delay < 1; }

// Relocation is tried for the whole field first; the second pass then looks at what is still
// stationed here. Groups of the side in play are spared from destruction, and delayed groups are
// passed over both times.
void ClearAirfield(UnitId base) {
  for (AirGroupId id : AirGroupIds()) {
    if (IsStationedAt(gAirGroups[id], base)) RelocateAirGroup(id);
  }
  for (AirGroupId id : AirGroupIds()) {
    if (IsStationedAt(gAirGroups[id], base) && gAirGroups[id].player != gGame.side) DestroyAirGroupPlanes(id);
  }
}

// The template with which the city's owner mans a base that he has taken; 0 where he keeps none.
ToeId CapturedBaseToe(const city_s& city) {
  if (!IsPlayingSide(city.player)) return 0;
  // The country is that of the hex, not of the owner, so neither side keeps captured bases in
  // these four.
  if (std::ranges::count(kCountriesWithoutCapturedBases, gHexes.get(city.hex()).nation) > 0) return 0;
  return FindToeByName(MainNationOf(city.player), "Air Base");
}

}  // namespace

void CreateAirBaseForCity(CityId cityId, UnitId landingUnit) {
  city_s& city = gCities[cityId];
  if (!SuitsAirstrip(HexTerrain(city.hex()))) return;
  const UnitId base = IsAirBase(city.abUnit) ? ReopenAirfield(city) : BuildBeachAirfield(cityId, landingUnit);
  if (base == 0) return;
  // A newly established base has elements without men, so its ceiling is opened fully and
  // replacements are called for at once.
  gUnits[base].maxTOE = kFullToe;
  SendReplacementsToUnit(base, kFullToe);
}

// The city must already have its new owner, who is copied into the base. Plans, losses and air
// groups are dealt with while the old unit still exists; then the slot is cleared and rebuilt
// under the same id.
void CaptureAirBase(CityId cityId) {
  city_s& city = gCities[cityId];
  const UnitId id = city.abUnit;
  if (!IsAirBase(id)) return;
  unit_s& base = gUnits[id];
  // Kept as a copy, because the record is cleared below.
  const auto name = base.name;
  base.supplyDumpCity = 0;
  gAirDivs.RemoveBaseFromPlans(id);
  ApplyInterdictionLosses(id, /*atSea=*/true, /*useStoredDamage=*/false);
  ClearAirfield(id);
  DisbandUnit(id);

  ClearUnit(id);
  base.name = name;
  // RebuildCityAirBaseUnit unlinks a unit that is no air base and ignores one that names another
  // city, so both fields are restored before it runs. The type stays empty after clearing, which
  // makes the base count as unmanned and leads on to Establish.
  base.hq = kHqAirBase;
  base.player = city.player;
  base.atCity = static_cast<std::int16_t>(cityId);
  city.abUnit = static_cast<std::int16_t>(id);
  RebuildCityAirBaseUnit(cityId);
}

void RebuildCityAirBaseUnit(CityId cityId) {
  city_s& city = gCities[cityId];
  const UnitId id = city.abUnit;
  if (!IsAirBase(id)) {
    city.abUnit = 0;
    return;
  }
  unit_s& base = gUnits[id];
  if (base.x > 0 || base.atCity != cityId) return;
  const bool mannedByOwner = base.type > 0 && base.player == city.player && IsPlayingSide(city.player);
  if (mannedByOwner) return;

  const ToeId toe = CapturedBaseToe(city);
  // An owner who is not a playing side, an excluded country or a lacking template ends the base.
  // Slot and link go together, so that the city does not name an empty unit.
  if (toe <= 0) {
    ClearUnit(id);
    city.abUnit = 0;
    return;
  }
  Establish(id, cityId, MainNationOf(city.player), toe);
  base.guards = city.player == kSideAxis ? kEliteLuftwaffe : kEliteNone;
  base.jump = 1;
  // A captured base keeps a ceiling of 1, where a beachhead airfield is opened to 100 and filled
  // at once.
  base.maxTOE = kCaretakerToe;
}

}  // namespace qv
