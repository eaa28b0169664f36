/*
 * Adds up, for one row of areas, what the side in play holds, lacks and can build.
 * SurveyProduction fills a single ProductionSurvey in three passes, over units, air groups and the
 * factory slots of cities, while pools and factory sites are asked for separately. An area is a
 * nation or a special row, and some rows change their meaning with gGame.side, so the side must be
 * set first.
 */
#include "game/orders/production_survey.h"

#include <algorithm>

#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/product.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// ActiveOnly leaves out the returns and TransitOnly the ground pool; another view adds both.
int OwnPool(PoolId pool, ElementId element, PoolView view) {
  return (view != PoolView::TransitOnly ? gGroundPools[pool][element] : 0) +
         (view != PoolView::ActiveOnly ? gElementReturns[pool][element] : 0);
}

// Counts by exclusion: a pool from kNationCzech on belongs here unless it is listed as major.
int MinorAlliesPool(ElementId element, PoolView view) {
  constexpr PoolId kMajorPools[] = {kNationSovietUnion,  kNationUsa,    kNationBritain,
                                    kNationCommonwealth, kNationFrance, kNationAmerica};
  int total = 0;
  for (PoolId pool = kNationCzech; pool < kPoolCount; ++pool) {
    if (std::ranges::count(kMajorPools, pool) == 0) total += OwnPool(pool, element, view);
  }
  return total;
}

// The rows with a special meaning must be tested before the single-nation case, which would
// otherwise return one pool for those below kNationVichyFrance. For all areas, the Axis adds its
// generic pool to those from Germany to Bulgaria, and the other side reads just the Soviet pool.
int AreaPool(int area, ElementId element, PoolView view) {
  const auto pool = [&](PoolId id) { return OwnPool(id, element, view); };
  if (area == kNationCommonwealth && gGame.side == kSideSoviet) return MinorAlliesPool(element, view);
  if (area == kNationUsa) return pool(area) + pool(kNationAmerica);
  if (area == kNationBritain) return pool(area) + pool(kNationCommonwealth);
  if (area < kNationVichyFrance) return pool(area);
  if (area != kAllAreasRow) return 0;
  if (gGame.side != kSideAxis) return pool(kNationSovietUnion);
  int total = pool(kNationAxisGeneric);
  for (PoolId id = kNationGermany; id <= kNationBulgaria; ++id) total += pool(id);
  return total;
}

void SurveyUnits(ProductionSurvey& survey, int area) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side || (area != kAllAreasRow && unit.nat != area)) continue;
    // A unit that is neither on the map nor in a box still counts while it is in transfer to one.
    if (!IsUnitOnMap(id) && !IsUnitInTheaterBox(id) && unit.transferToBox == 0) continue;
    survey.supplies.Add(unit.sup, unit.sNeed);
    survey.ammo.Add(unit.ammo, unit.aNeed);
    survey.fuel.Add(unit.fuel, unit.fNeed);
    survey.vehicles.Add(unit.truck, unit.vNeed);
    for (const elementSlot_s& slot : unit.sqd) {
      // The tally goes by slot, so a unit with the same element in two slots counts twice. A slot
      // with nothing but damaged elements counts as well.
      if (ElementIds().contains(slot.u) && slot.num + slot.dam > 0) ++survey.elements[slot.u].units;
    }
  }
}

bool IsAngloAmerican(NationId nation) { return nation == kNationUsa || nation == kNationBritain; }

void SurveyAirGroups(ProductionSurvey& survey, int area) {
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != gGame.side || !AircraftIds().contains(group.airType)) continue;
    const bool inArea = area == kNationCommonwealth ? !IsAngloAmerican(group.nat) : group.nat == area;
    if (!inArea && area != kAllAreasRow) continue;
    if (!IsAirGroupPresent(id) && !IsAirGroupInTheaterBox(id) && group.transferFromBox == 0) continue;
    ProductTally& tally = survey.aircraft[group.airType];
    ++tally.units;
    // A group of size 40 with 30 ready, 5 damaged and 2 in reserve lacks 3. The floor of 0 keeps a
    // group above its size from hiding the shortfall of another.
    tally.shortfall += std::max(0, GetAirGroupToeSize(id) - group.ready - group.damaged - group.reserve);
  }
}

// The row of other areas holds the opposing nations: for the Axis those beyond kNationCzech except
// Poland, for the other side Germany to Bulgaria.
bool BuildsForArea(NationId nation, int area) {
  if (area == kAllAreasRow) return true;
  if (area == kOtherAreasRow) {
    return gGame.side == kSideAxis ? nation > kNationCzech && nation != kNationPoland
                                   : nation >= kNationGermany && nation <= kNationBulgaria;
  }
  if (area == kNationCommonwealth) return nation >= kNationCzech && !IsAngloAmerican(nation);
  return area < kNationCommonwealth && nation == area;
}

bool IsOccupied(const city_s& city) {
  const bool annexed = gGame.side == kSideAxis && (city.nat == kNationCzech || city.nat == kNationPoland);
  return !annexed && NationSide(city.nat) != gGame.side;
}

// Captured cities add just oil, resources and ports to a nation's row.
bool IsSurveyed(int elementClass, bool captured) {
  if (elementClass >= kClassVWeapon && elementClass <= kClassUBoatPen) return false;
  return !captured || elementClass == kClassOil || elementClass == kClassResources || elementClass == kClassPort;
}

// The sign of a product tells its kind: a positive number is a ground element, and -12 is aircraft
// type 12. Element damage is a percentage of size, so 25 on a size of 30 adds 7. An aircraft
// factory counts as damaged in full from kRuinedFactoryDamage on, and as not at all below it.
void SurveyFactory(ProductionSurvey& survey, city_s& city, int slot, bool captured, bool inProductionOnly) {
  const int product = city.factory[slot];
  const int size = city.fNum[slot];
  const bool working = city.delay[slot] == 0;
  if (ElementIds().contains(product)) {
    if (!IsSurveyed(gGroundElements[product].type, captured)) return;
    if (working && (!inProductionOnly || IsGroundElementInProduction(product))) {
      survey.elements[product].capacity += size;
      survey.elements[product].damaged += city.damage[slot] * size / 100;
    }
  } else if (AircraftIds().contains(-product) && working && (!inProductionOnly || IsAircraftInProduction(-product))) {
    survey.aircraft[-product].capacity += std::max(size, 1);
    if (city.damage[slot] >= kRuinedFactoryDamage) survey.aircraft[-product].damaged += size;
  }
  // A slot whose product has no name is emptied, so a survey can change the city; that is why it
  // is passed as mutable.
  if (DescribeProduct(product).name.empty()) city.factory[slot] = city.fNum[slot] = 0;
}

}  // namespace

// Oil, resources, supply and fuel are kept for the whole side, so area and view have no effect on
// them. An adjustment of 0 reads the pool without changing it.
int GetProductionPoolValue(int area, ElementId element, PoolView view) {
  switch (gGroundElements[element].type) {
    case kClassOil: return AdjustOilPool(gGame.side, 0) / kLoadsPerTon;
    case kClassResources: return AdjustResourcePool(gGame.side, 0) / kLoadsPerTon;
    case kClassSupply:
    case kClassHeavyIndustry: return AdjustSupplyPool(gGame.side, 0) / kLoadsPerTon;
    case kClassFuel:
    case kClassFuelPlant: return AdjustFuelPool(gGame.side, 0) / kLoadsPerTon;
    default: return AreaPool(area, element, view);
  }
}

ProductionSurvey SurveyProduction(int area, bool inProductionOnly) {
  ProductionSurvey survey;
  SurveyUnits(survey, area);
  SurveyAirGroups(survey, area);
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != gGame.side || !BuildsForArea(city.nat, area)) continue;
    // In the rows from kOtherAreasRow up, occupied cities aren't cut down to the captured classes.
    const bool captured = area < kOtherAreasRow && IsOccupied(city);
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (city.factory[slot] != 0) SurveyFactory(survey, city, slot, captured, inProductionOnly);
    }
  }
  return survey;
}

std::vector<FactorySite> ListProductFactories(int area, int product) {
  std::vector<FactorySite> sites;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    // The editor also lists cities that another side holds, if their nation is the area asked for.
    if (city.player != gGame.side && !(gEditorActive && city.nat == area)) continue;
    if (city.nat != area && area != kAllAreasRow && !(area == kOtherAreasRow && IsOccupied(city))) continue;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (city.factory[slot] == product) sites.push_back({id, slot});
    }
  }
  std::ranges::stable_sort(sites, std::greater(), [](FactorySite site) { return gCities[site.city].fNum[site.slot]; });
  return sites;
}

}  // namespace qv
