/*
 * Brings garrisons into the Soviet cities and lets them go again, turn by turn, from dates,
 * ownership and the enemy's distance. OrganizeSovietCityFronts is the entry: it handles the named
 * cities first, then runs a table of passes over the remaining ground, so the passes count units
 * that the named cities have already drawn in. The named routines give AIOrganizeCityHQ a weight
 * that mostly rises as the enemy nears, and release the garrison once the city is lost or its
 * period is over. State lives in the global unit, city and hex tables, so a later call in the same
 * routine works on what an earlier one left there.
 */
#include "game/ai/operations/city_fronts.h"

#include <initializer_list>
#include <string_view>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/city_forts.h"
#include "game/ai/operations/fortified_units.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/unit_placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Goes in as hqCount. Release pairs it with weight 0, but calls that name no front HQ also pass it
// with a real weight, so the number alone does not release a garrison.
constexpr int kRelease = 999;
constexpr int kScenarioOfMoscowWinter = 103;
constexpr int kScenarioWithoutCityFronts = 102;
constexpr int kFortPointsOfOpeningFort = 250;
constexpr int kFortPointsOfSevastopolRing = 150;

// The cities of the fronts, by their ids in the campaign's data.
constexpr CityId kLeningrad = 1467;
constexpr CityId kLeningradSouth = 1719;
constexpr CityId kLeningradEast = 1616;
constexpr CityId kLeningradApproach = 1490;
constexpr CityId kMoscow = 1484;
constexpr CityId kMoscowWest = 1720;
constexpr CityId kMoscowEast = 1721;
constexpr CityId kSevastopol = 1544;
constexpr CityId kSimferopol = 1540;
constexpr CityId kKiev = 1533;
constexpr CityId kStalingrad = 1520;
constexpr CityId kStalingradFlankA = 1546;
constexpr CityId kStalingradFlankB = 2152;

bool IsSoviet(CityId city) { return gCities.get(city).player == kSideSoviet; }
Hex At(CityId city) { return CityHex(city); }
// Callers read a result equal to the radius as no enemy nearer than that, so comparisons must use
// the same number as the call: EnemyWithin(city, 7) < 7 means an enemy at 6 or less.
int EnemyWithin(CityId city, int radius) { return DistanceToNearestEnemy(At(city), kSideSoviet, radius); }

void Release(CityId city) { AIOrganizeCityHQ(city, 0, kRelease, 0); }

// A front HQ on the map that a garrison was raised for goes into the garrison.
void MakeGarrisonHq(UnitId hq, UnitId garrison) {
  if (hq < 1 || garrison < 1 || !IsUnitOnMap(hq)) return;
  gUnits[hq].attachedToFort = garrison;
  gUnits[hq].x = gUnits[hq].y = 0;
  // The coordinates were written directly, so the stacks are rebuilt to drop the HQ from the hex
  // it left.
  RebuildHexStacks();
}

void SetFortPoints(CityId city, int points) { gHexControl[At(city)].fortPoints = points; }

// Units and cities share one range of location numbers: a value below kUnitSlots names a unit, and
// cities follow from there.
int LocationOf(CityId city) { return kUnitSlots + city; }

// Offsets are added to the city's map coordinates as they stand; they are not hex directions.
void GarrisonAround(CityId city, std::initializer_list<Hex> offsets, bool lock) {
  const Hex centre = At(city);
  for (const Hex offset : offsets) AIGarrisonHex({centre.x + offset.x, centre.y + offset.y}, lock);
}

// --- The passes over the Soviet cities ---

enum class Picker { Strong, ByStrength };

// One row of the table below. Both fewerUnitsThan and radius are exclusive limits: a city
// qualifies with fewer combat units than the first and an enemy nearer than the second. leastSize
// is handed on to the picker.
struct CityPass {
  bool onlyOnTheDefensive;
  int terrain;
  int fewerUnitsThan;
  int radius;
  bool disbandForts;
  Picker picker;
  int leastSize;
};

// Row 1 takes a heavy urban hex with no Soviet combat unit (fewer than 1) and an enemy at 15 or
// less (under 16). Later rows accept hexes that already hold one or two units but want the enemy
// closer, so empty cities get first call on the units.
constexpr CityPass kCityPasses[] = {
    {true, kTerrainHeavyUrban, 1, 16, false, Picker::Strong, 9},
    {true, kTerrainUrban, 1, 10, false, Picker::Strong, 5},
    {true, kTerrainHeavyUrban, 2, 6, false, Picker::Strong, 9},
    {false, kTerrainUrban, 2, 4, false, Picker::Strong, 9},
    {false, kTerrainHeavyUrban, 3, 4, true, Picker::ByStrength, 9},
    {false, kTerrainUrban, 3, 3, true, Picker::ByStrength, 9},
    {false, kTerrainCity, 1, 5, true, Picker::ByStrength, 9},
};
// Must equal the number of rows, since the pass number less one indexes the table. The code also
// tests pass numbers 2, 3 and this one directly, so moving or inserting rows shifts those special
// cases.
constexpr int kLastPass = 7;

bool QualifiesForPass(const city_s& city, const CityPass& pass, int number) {
  const Hex hex = city.hex();
  if (city.player != kSideSoviet || HexTerrain(hex) != pass.terrain) return false;
  // Passes before the last look only east of x 180. The last also takes cities further west if y
  // is under 120: one at (150, 100) qualifies there and in no earlier pass.
  if (!(hex.x > 180 || (number == kLastPass && hex.y < 120))) return false;
  if (gSupplyTrace.get(hex) <= 0 || IsAIRestrictedHexIfEnabled(hex)) return false;
  if (ListSideCombatUnitsInHex(hex, kSideSoviet) >= pass.fewerUnitsThan) return false;
  return DistanceToNearestEnemy(hex, kSideSoviet, pass.radius) < pass.radius;
}

void RunCityPass(const CityPass& pass, int number) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (!QualifiesForPass(city, pass, number)) continue;
    const Hex hex = city.hex();
    if (pass.disbandForts) DisbandType20UnitsInHex(hex);
    const UnitId unit = pass.picker == Picker::Strong ? PickStrongUnitForHex(hex, 0, pass.leastSize)
                                                      : PickUnitForHexByStrength(hex, 0, pass.leastSize);
    if (unit >= 1) {
      AIPullUnitsOutOfHex(hex, kSideSoviet, 3);
      AIAdvanceUnitTo(unit, hex);
      AIRelocateUnit(unit, hex, false);
      // The unit's remaining points are added to comPrep before passes 1 and 2 set them to zero;
      // the other way round nothing would be added.
      gUnits[unit].comPrep = static_cast<std::int16_t>(gUnits[unit].comPrep + gUnits[unit].cur);
      if (number <= 2) gUnits[unit].cur = 0;
    }
    // Outside the test for a picked unit, so from pass 3 on the units already in the city are held
    // even when no reinforcement was found.
    if (number >= 3) HoldUnitsInHex(hex);
  }
}

// Before August 1941 nothing is touched, not even released. After that the base weight is 18, and
// an enemy at 6 or less brings a second call with 27 and garrisons on four hexes nearby.
void OrganizeKiev() {
  if (DateIsBefore(1941, 8, 1)) return;
  if (!IsSoviet(kKiev) || !DateIsBefore(1942, 11, 1)) {
    Release(kKiev);
    return;
  }
  AIOrganizeCityHQ(kKiev, 18, kRelease, 0);
  if (EnemyWithin(kKiev, 7) < 7) {
    AIOrganizeCityHQ(kKiev, 27, kRelease, 0);
    GarrisonAround(kKiev, {{0, 1}, {-1, 0}, {3, -1}, {3, -3}}, false);
  }
}

void OrganizeStalingrad() {
  if (DateIsBefore(1941, 9, 1)) return;
  // The garrison is kept only in 1942 and only while at least one flank city is out of Soviet
  // hands; with both flanks held it is released.
  if (gGame.year != 1942 || !IsSoviet(kStalingrad) || (IsSoviet(kStalingradFlankA) && IsSoviet(kStalingradFlankB))) {
    Release(kStalingrad);
    return;
  }
  const UnitId front = FindUnitByName("Stalingrad Front", true);
  // The base garrison is raised without naming an HQ, and the front HQ is then moved into whatever
  // fort came back. MakeGarrisonHq does nothing when either id is 0.
  MakeGarrisonHq(front, AIOrganizeCityHQ(kStalingrad, 9, kRelease, 0));
  if (EnemyWithin(kStalingrad, 9) < 9) {
    AIOrganizeCityHQ(kStalingrad, 54, 2, front);
  } else if (EnemyWithin(kStalingrad, 16) < 16) {
    AIOrganizeCityHQ(kStalingrad, 18, 2, front);
  }
}

}  // namespace

void OrganizeLeningradFront() {
  const int distance = EnemyWithin(kLeningrad, 11);
  // An enemy at 10 or less counts as near until May 1943, and from then on only at 5 or less. The
  // search stops at 11, so 11 means none was found.
  const bool near = distance <= 10 && (DateIsBefore(1943, 5, 1) || distance <= 5);
  if (!IsSoviet(kLeningrad) || !DateIsBefore(1944, 5, 1) || !near) {
    for (const CityId city : {kLeningrad, kLeningradSouth, kLeningradEast}) Release(city);
    return;
  }
  // Divides the weights by distance: an enemy at 2 gives 1 and the full 66 and 54, at 5 gives 2
  // and so 33 and 27, at 10 gives 4 and so 16 and 13.
  const int rings = distance / 3 + 1;
  const UnitId front = FindUnitByName("Leningrad Front", true);
  MakeGarrisonHq(front, AIOrganizeCityHQ(kLeningrad, 66 / rings, 2, front));
  if (AIOrganizeCityHQ(kLeningradSouth, 54 / rings, 1, front) > 0) {
    if (DateIsBefore(1941, 7, 1)) SetFortPoints(kLeningradSouth, kFortPointsOfOpeningFort);
    gCities[kLeningradSouth].depot = 2;
  }
  // Up to the end of 1942 an enemy at 7 or less brings a second round with fixed weights, which do
  // not shrink with distance.
  if (gGame.year >= 1943 || EnemyWithin(kLeningrad, 8) >= 8) return;
  AIOrganizeCityHQ(kLeningrad, 50, 2, front);
  if (NearestObjectiveUnitDistance(LocationOf(kLeningradEast)) < 4) AIOrganizeCityHQ(kLeningradEast, 27, 1, front);
  if (NearestObjectiveUnitDistance(LocationOf(kLeningradSouth)) < 8) AIOrganizeCityHQ(kLeningradSouth, 65, 1, front);
  // The six hexes below are reinforced only once the approach city has been lost.
  if (IsSoviet(kLeningradApproach)) return;
  for (const Hex hex : {Hex{195, 99}, Hex{196, 100}, Hex{195, 102}, Hex{196, 102}, Hex{196, 101}, Hex{194, 100}}) {
    AIReinforceHex(hex, 0, 20);
  }
}

void OrganizeWesternFront() {
  if (DateIsBefore(1941, 8, 1)) return;
  // Has to come before the release test, which gives up all three cities in this scenario in every
  // other month.
  if (gGame.month == 11 && gGame.year == 1941 && gGame.scenarioAiId == kScenarioOfMoscowWinter) {
    AIOrganizeCityHQ(kMoscow, 27, kRelease, 0);
    AIOrganizeCityHQ(kMoscowWest, 19, kRelease, 0);
    AIOrganizeCityHQ(kMoscowEast, 19, kRelease, 0);
    return;
  }
  if (!IsSoviet(kMoscow) || !DateIsBefore(1944, 5, 1) || gGame.scenarioAiId == kScenarioOfMoscowWinter) {
    for (const CityId city : {kMoscow, kMoscowWest, kMoscowEast}) Release(city);
    return;
  }
  const UnitId front = FindUnitByName("Western Front", true);
  // Equality means no enemy nearer than 16. The lighter weights then go with garrisons on three
  // hexes beside Moscow; a closer enemy brings heavier weights for the cities alone.
  if (EnemyWithin(kMoscow, 16) == 16) {
    AIOrganizeCityHQ(kMoscow, 25, 2, front);
    AIOrganizeCityHQ(kMoscowWest, 18, 1, front);
    AIOrganizeCityHQ(kMoscowEast, 18, 1, front);
    GarrisonAround(kMoscow, {{-1, 0}, {-1, 1}, {0, 1}}, false);
    return;
  }
  AIOrganizeCityHQ(kMoscow, 60, 2, front);
  AIOrganizeCityHQ(kMoscowWest, 36, 1, front);
  AIOrganizeCityHQ(kMoscowEast, 36, 1, front);
}

void OrganizeCrimeanFront() {
  if (!IsSoviet(kSevastopol) || !DateIsBefore(1944, 5, 1) || gSupplyTrace.get(At(kSevastopol)) <= 0) {
    Release(kSevastopol);
    Release(kSimferopol);
    return;
  }
  if (DateIsBefore(1941, 7, 1)) SetFortPoints(kSevastopol, kFortPointsOfOpeningFort);
  UnitId front = FindUnitByName("Crimean Front", true);
  // The Southern Front stands in while the Crimean Front is not found or is still delayed.
  if (front < 1 || gUnits[front].delay > 0) front = FindUnitByName("Southern Front", true);
  if (DateIsBefore(1941, 12, 1) && IsSoviet(kSimferopol)) {
    AIOrganizeCityHQ(kSimferopol, 65, 1, front);
    gCities[kSimferopol].depot = 2;
    if (DateIsBefore(1941, 7, 1)) SetFortPoints(kSimferopol, kFortPointsOfSevastopolRing);
  }
  const UnitId garrison = AIOrganizeCityHQ(kSevastopol, 65, 1, front);
  if (front > 0 && garrison > 0 && IsUnitOnMap(front)) {
    MakeGarrisonHq(front, garrison);
    gCities[kSevastopol].depot = 2;
  }
  for (const Hex hex : {Hex{235, 201}, Hex{236, 201}, Hex{239, 201}, Hex{240, 201}}) {
    // Hexes that are lost, out of supply or marked no-go get neither a new fortified unit nor a
    // garrison.
    if (HexController(hex) != kSideSoviet || gSupplyTrace.get(hex) <= 0 || gAINoGoCache.get(hex)) continue;
    if (HexHasFerryNeighbour(hex)) AIBuildFortifiedUnit(hex, kSideSoviet, kNationSovietUnion);
    AIGarrisonHex(hex, true);
  }
  hexUnitList_s units;
  ListSideCombatUnitsInHex({240, 201}, kSideSoviet, &units);
  for (const int id : units.Ids()) {
    // Zero points keep the units on this hex from marching off later in the turn.
    gUnits[id].cur = 0;
    const UnitId hq = gUnits[id].hhq;
    // A unit already under the front, directly or through one HQ between, keeps its HQ.
    if (front > 0 && hq != front && gUnits.get(hq).hhq != front) SetUnitHq(id, front);
  }
}

void OrganizeSovietCityFronts() {
  GarrisonSovietKeyCities();
  OrganizeCrimeanFront();
  OrganizeLeningradFront();
  // The western cities are left alone in the first winter, at posture 2 or more, and in scenario
  // 102. The passes below have their own posture test: 1 to 3 need posture 1 or less, 4 to 7 run
  // at any.
  if (!IsFirstWinterDecToMar() && gAIPosture < 2 && gGame.scenarioAiId != kScenarioWithoutCityFronts) {
    OrganizeWesternFront();
    OrganizeKiev();
    OrganizeStalingrad();
  }
  for (int number = 1; number <= kLastPass; ++number) {
    const CityPass& pass = kCityPasses[number - 1];
    if (!pass.onlyOnTheDefensive || gAIPosture <= 1) RunCityPass(pass, number);
  }
}

}  // namespace qv
