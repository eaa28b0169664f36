/*
 * Rebuilds the table of western garrison areas and, in a campaign, compares each area's German
 * garrison with what the period demands. The period comes from the date or from a landing, and
 * selects the requirements and the cities to be held. Each area is then surveyed hex by hex, which
 * yields its combat value, its partisan activity and whether it is contested. Last, fighting in
 * one area can lift the requirement in its neighbour or in the whole west. The results stay in
 * gGarrisonAreas, whose entry 0 carries the period.
 */
#include "game/rules/fronts/garrisons.h"

#include <algorithm>
#include <span>

#include "game/ai/hex_values.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {

std::array<garrisonArea_s, kGarrisonAreaCount + 1> gGarrisonAreas;

namespace {

// Starts at 1 because entry 0 of gGarrisonAreas is not an area. The values index both that table
// and kAreaPlans.
enum Area {
  kDenmark = 1,
  kNetherlands,
  kBelgium,
  kNorthEastFrance,
  kNorthWestFrance,
  kSouthWestFrance,
  kSouthEastFrance,
  kNorthItaly
};

// The periods up to this one go by the date. The next begins with a landing in the north-west.
constexpr int kLastDatedPeriod = 3;
constexpr int kInvasionPeriod = 4;

struct AreaPlan {
  std::string_view name;
  NationId nation;
  int west;
  int north;
  int east;
  int south;
  std::array<int, kInvasionPeriod + 1> required;  // by period
};

constexpr Array<AreaPlan, kGarrisonAreaCount, kDenmark> kAreaPlans = {{
    {"Denmark", kNationDenmark, 117, 131, 135, 154, {15, 20, 20, 20, 10}},
    {"Netherlands", kNationNetherlands, 97, 164, 114, 185, {25, 20, 15, 15, 10}},
    {"Belgium", kNationBelgium, 93, 179, 108, 195, {35, 25, 25, 25, 10}},
    {"NE France", kNationFrance, 86, 181, 117, 215, {60, 60, 75, 100, 40}},
    {"NW France", kNationFrance, 56, 189, 86, 215, {100, 100, 120, 130, 50}},
    {"SW France", kNationFrance, 66, 215, 86, 250, {40, 40, 40, 40, 15}},
    {"SE France", kNationFrance, 86, 215, 114, 249, {45, 45, 45, 45, 30}},
    {"N Italy", kNationItaly, 111, 214, 145, 244, {0, 40, 40, 35, 25}},
}};

// A city joins its area's list from `firstPeriod` on, the invasion period included.
struct GarrisonCity {
  CityId city;
  Area area;
  int firstPeriod;
};

constexpr GarrisonCity kGarrisonCities[] = {
    {1194, kBelgium, 0},         {3754, kNorthEastFrance, 0}, {3744, kNorthEastFrance, 3},
    {3760, kNorthWestFrance, 0}, {3720, kNorthWestFrance, 3}, {3677, kSouthWestFrance, 0},
    {3623, kSouthWestFrance, 2}, {3602, kSouthEastFrance, 0}, {613, kNorthItaly, 1},
};

// The partisan activity of an area whose requirement is just met.
constexpr int kQuiet = 10;
constexpr int kSecurityStrength = 20;
constexpr int kFullCityGarrison = 10;
constexpr int kHexesThatLiberate = 10;

// A landing overrides the date, so the invasion period can follow directly on any other.
int GarrisonPeriod(bool invaded) {
  if (invaded) return kInvasionPeriod;
  if (DateIsBefore(1943, 9, 1)) return 0;
  if (DateIsBefore(1944, 3, 1)) return 1;
  return DateIsBefore(1944, 5, 1) ? 2 : kLastDatedPeriod;
}

garrisonArea_s PlanArea(int index, int period) {
  const AreaPlan& plan = kAreaPlans[index];
  garrisonArea_s area{plan.name, plan.nation, plan.west, plan.north, plan.east, plan.south};
  area.required = plan.required[period];
  // The last dated period and the invasion period have no successor, so they repeat their own
  // figure. NW France in period 2 needs 120 now and 130 next.
  area.requiredNext = plan.required[period < kLastDatedPeriod ? period + 1 : period];

  // Slots fill from the front without gaps, and the zeros left behind end the later loop over
  // cities. kGarrisonCities must not name more than kGarrisonCitiesPerArea cities for one area.
  auto slot = area.city.begin();
  for (const GarrisonCity& entry : kGarrisonCities) {
    if (entry.area == index && entry.firstPeriod <= period && gCities[entry.city].player == kSideAxis) {
      *slot++ = entry.city;
    }
  }
  return area;
}

// Visits the side's combat units in the hex that are not in transit.
template <class Visit>
void ForUnitsPresent(Hex hex, Side side, Visit visit) {
  if (HexFirstUnit(hex) < 1) return;
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, side, &units);
  for (UnitId id : units.Ids()) {
    if (gUnits[id].loaded == kLoadedNone) visit(id);
  }
}

// Even the weakest unit is worth one point; a combat value of 950 is worth 9.
int GarrisonPoints(UnitId id) {
  return std::max(1, UnitEffectiveCombatValue(id, CombatRole::Attack, {.raw = true}) / 100);
}

// Only German units other than forts add to the garrison. A hex under Soviet-side control makes
// the area contested only if combat units stand in it, while a hex that neither side controls does
// so when it lies in a zone of control hostile to the Axis.
void SurveyHex(garrisonArea_s& area, Hex hex) {
  switch (HexController(hex)) {
    case kSideAxis:
      ForUnitsPresent(hex, kSideAxis, [&](UnitId id) {
        if (gUnits[id].nat != kNationGermany || ToeOf(id).type == kToeTypeFort) return;
        ++area.unitCount;
        area.combatValue += GarrisonPoints(id);
      });
      break;
    case kSideSoviet: ForUnitsPresent(hex, kSideSoviet, [&](UnitId) { area.contested = true; }); break;
    default:
      if (HexInEnemyZoc(hex, kSideAxis)) area.contested = true;
  }
}

// Units of any Axis nation count here, unlike in the area survey. A security unit worth 3 and
// another unit worth 9 give 20 + 10 = 30, as the points are capped.
int CityStrength(CityId city) {
  int points = 0;
  bool policed = false;
  ForUnitsPresent(CityHex(city), kSideAxis, [&](UnitId id) {
    if (ToeOf(id).type == kToeTypeFort) return;
    points += GarrisonPoints(id);
    policed = policed || ToeOf(id).type == kToeTypeSecurity;
  });
  return (policed ? kSecurityStrength : 0) + std::min(points, kFullCityGarrison);
}

// After an invasion a city needs only its security unit.
int CityUnrest(int strength, bool invaded) {
  const int unpoliced = strength < kSecurityStrength ? 20 : 0;
  // The remainder takes the security share off again. A strength of 27 leaves 7 points and an
  // unrest of 30; an empty city gives 20 + 100 = 120.
  return unpoliced + (invaded ? 0 : 10 * (kFullCityGarrison - strength % kSecurityStrength));
}

// Adds to `unitCount` without clearing it, so the area must come fresh from PlanArea().
void EvaluateGarrisonArea(garrisonArea_s& area, bool invaded) {
  area.combatValue = 1;
  for (int x = area.west; x < area.east; ++x) {
    for (int y = area.north; y < area.south; ++y) {
      if (gHexes(x, y).nation == area.nation && !IsIsolatedLandHex({x, y})) SurveyHex(area, {x, y});
    }
  }

  const int shortfall = area.required - area.combatValue;
  // A shortfall weighs far more than a surplus: 20 points short give 80, while 40 points over give
  // -10, which can offset unrest in the cities.
  int unrest = shortfall > 0 ? 2 * shortfall + 40 : shortfall / 2 + kQuiet;
  for (int slot = 0; slot < kGarrisonCitiesPerArea && area.city[slot] > 0; ++slot) {
    area.cityStrength[slot] = CityStrength(area.city[slot]);
    unrest += CityUnrest(area.cityStrength[slot], invaded);
  }
  area.alliedPresence = invaded || area.contested;
  area.partisanActivity = area.contested ? 0 : unrest;
}

// Only French hexes count, whatever the area's own nation, and ownership decides rather than
// control.
bool IsLiberatedHex(Hex hex) {
  return gHexes[hex].nation == kNationFrance && HexOwner(hex) == kSideSoviet && IsHexTraced(hex) && !HexIsWater(hex) &&
         gGame.mapLimits.Contains(hex.x, hex.y) && !IsIsolatedLandHex(hex);
}

// The area's top row does not count.
bool IsLiberated(const garrisonArea_s& area) {
  int hexes = 0;
  for (int x = area.west; x < area.east; ++x) {
    for (int y = area.north + 1; y < area.south; ++y) hexes += IsLiberatedHex({x, y});
  }
  return hexes >= kHexesThatLiberate;
}

// Leaves `requiredNext`, the contested flag and the survey figures alone.
void LiftRequirement(garrisonArea_s& area) {
  area.required = 0;
  area.partisanActivity = kQuiet;
}

void MakeWarZone(garrisonArea_s& area) {
  area.contested = true;
  area.alliedPresence = true;
  LiftRequirement(area);
}

void EvaluateAreas(bool invaded) {
  const auto areas = std::span(gGarrisonAreas).subspan(kDenmark);
  // Counted before the war zones spread below, so fighting in one southern French area alone does
  // not count as two.
  int areasAtWar = 0;
  for (garrisonArea_s& area : areas) {
    EvaluateGarrisonArea(area, invaded);
    const bool liberated = IsLiberated(area);
    if (liberated) LiftRequirement(area);
    if (liberated || area.contested) ++areasAtWar;
  }

  // The order matters: this marks the south-west as contested, so the next line also lifts the
  // requirement in the south-east. Fighting in either area thus frees both.
  if (gGarrisonAreas[kSouthEastFrance].contested) MakeWarZone(gGarrisonAreas[kSouthWestFrance]);
  if (gGarrisonAreas[kSouthWestFrance].contested) MakeWarZone(gGarrisonAreas[kSouthEastFrance]);
  if (gGarrisonAreas[kNorthItaly].contested) MakeWarZone(gGarrisonAreas[kNorthItaly]);

  // Nothing here clears this flag, so once it is set every later evaluation lifts all
  // requirements, even if the fighting has died down.
  if (areasAtWar > 1) gGame.garrisonsLifted = true;
  if (gGame.garrisonsLifted) std::ranges::for_each(areas, LiftRequirement);
}

}  // namespace

void BuildWesternRegionTable() {
  // Outside a campaign the areas keep their plan and cities, but the measured fields stay at their
  // defaults.
  const bool invaded = SumWesternSide2UnitSize() > 0;
  const int period = GarrisonPeriod(invaded);
  gGarrisonAreas[0] = {};
  gGarrisonAreas[0].required = period;
  for (int index = kDenmark; index <= kGarrisonAreaCount; ++index) gGarrisonAreas[index] = PlanArea(index, period);
  if (gGame.IsCampaign()) EvaluateAreas(invaded);
}

}  // namespace qv
