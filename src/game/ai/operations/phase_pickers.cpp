/*
 * Chooses units and port cities for the computer's operations, mostly by scanning a whole table,
 * dropping what breaks a rule and keeping the lowest score. The searches for a distant hex and for
 * a port repeat with looser rules until something fits, and an id of 0 means that nothing did. Two
 * functions also move units, one along a cost path and one into a city until its stack is full.
 * Choices leave traces that later calls read: a unit picked for a distant hex keeps its role,
 * which relaxes the tests applied to it afterwards.
 */
#include "game/ai/front/route_ratings.h"

#include <algorithm>
#include <cstdlib>

#include "game/ai/core/cost_search.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/sea_routes.h"
#include "game/turn/units/city_queries.h"

namespace qv {
namespace {

constexpr int kObTypeSecurity = 19;
constexpr int kObTypeFortified = 20;
constexpr std::uint8_t kRoleFar = 1;
constexpr int kBritishNation = 15;
constexpr int kSouthernPortRow = 215;

bool IsGivenUpNever(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (UnitObType(id) == kObTypeFortified || IsUnitObType7Or17Or18(id) || unit.frozen > 0) return true;
  if (AIUnitStatus(id) == UnitStatus::AiLocked || unit.subTo == id) return true;
  // With front 2 current, a unit of front 3 is passed over unless it carries kRoleFar. With no
  // current front the test is off.
  if (unit.role != kRoleFar && gAICurrentFront > 0 && unit.front != gAICurrentFront) return true;
  return unit.nat > kNationGermany && unit.player == kSideAxis;
}

}  // namespace

// Looks for the weakest unit whose defence on this hex's terrain still exceeds the floor. While
// nothing has been chosen, a unit whose attack value exceeds the floor will do instead. Returns 0
// when the hex is empty or no unit qualifies.
UnitId PickDefenderAboveValue(Hex hex, int floor) {
  const int terrainClass = MapCodeToClass(HexTerrain(hex));
  hexUnitList_s list;
  if (ListCombatUnitsInHex(hex, SideFilter::All, &list) == 0) return 0;
  int best = 999'999;
  UnitId result = 0;
  for (int k = 0; k < list.count; ++k) {
    const UnitId id = list.ids[k];
    // Refreshed before the exemption test, so exempt units in the hex get new scratch values too.
    gAIDefenceScratch[id] = {ComputeUnitAIDefenceStrength(id, false), ComputeUnitAIDefenceStrength(id, true)};
    if (IsGivenUpNever(id)) continue;
    const int onTerrain = gAIUnitTable[id].byTerrainClass[terrainClass];
    const int attack = gAIUnitTable[id].attack;
    const bool takes = (floor < onTerrain && onTerrain < best) || (result == 0 && floor < attack && attack < best);
    if (!takes) continue;
    result = id;
    // The bar for later units is the chosen unit's plain strength, not its terrain figure. After a
    // unit with 300 on the terrain and 200 plain, one with 250 on the terrain is refused and one
    // with 150 can replace it if the floor is lower.
    best = gAIDefenceScratch[id].plain;
  }
  return result;
}

// HQs, and units for which TestUnitAndAttached holds, score 0. Others score by full hundreds of
// attack plus one, so 99 gives 1 and 250 gives 3.
int AIUnitStrengthScore(UnitId unit) {
  if (gUnits[unit].hq > 0 || TestUnitAndAttached(unit, false)) return 0;
  return gAIUnitTable[unit].attack / 100 + 1;
}

// Returns 99 when the unit walked the whole route, otherwise the number of steps made before it
// stopped, which is 0 when there is no route.
int AIStepUnitAlongCostPath(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const Side side = unit.player;
  HexPath route;
  // The search runs from the destination to the unit, so the route already reads in marching
  // order. It lacks the destination, which is appended below, and the walk starts at index 1
  // because the first entry is the unit's own hex.
  int count = AIPathCostSearch(hex, unit.hex(), &route, kAIRouteToFront, 0);
  if (count < 0) count = AIPathCostSearch(hex, unit.hex(), &route, kAIRouteMarked, 0);
  if (count > 0) {
    route.resize(count);
    route.push_back(hex);
    ++count;
  }
  if (count < 2) return 0;
  int steps = 0;
  for (int k = 1; k < count; ++k) {
    const Hex next = route[k];
    // Halts before a step that would lead from one enemy zone of control into another.
    if (BothHexesInEnemyZoc(next, unit.hex(), side)) return steps;
    AIMoveUnitByPath(id, next);
    // The reference to the unit shows its position after the move, so a move that fell short ends
    // the walk here.
    if (unit.hex() != next) return steps;
    ++steps;
  }
  return 99;
}

namespace {

// The rules and the price for one pass of the search. Passes run from 0 to 3 and let more units
// through as they rise.
struct DistantHexSearch {
  Hex hex;
  Side side;
  int pass;

  // Rule by rule, whether the unit may be sent in this pass.
  bool MayGo(UnitId id) const {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || IsSupportUnit(id) || !IsUnitOnMap(id) || unit.delay > 0 || unit.frozen != 0) {
      return false;
    }
    const int obType = UnitObType(id);
    const int size = UnitSizeValue(id);
    const bool far = unit.role == kRoleFar;
    // German units other than security troops wait for the last pass, unless an earlier pick has
    // already given them the far role.
    if (unit.nat == kNationGermany && !far && obType != kObTypeSecurity && pass != 3) return false;
    if (unit.motorized > 0 && !far) return false;
    if (size > 8 && pass < 2) return false;
    const bool smallSoviet = unit.player == kSideSoviet && unit.nat == kNationSovietUnion && size <= 9;
    // A unit tied to a front, or one that is not a combat unit, is held back until the last pass.
    // Even then it needs either a posture of 0 or less and combat status, or an Axis strike.
    // Security troops, far units and small Soviet units skip this test.
    if (obType != kObTypeSecurity && !far && !smallSoviet && (unit.front > 0 || !IsCombatUnit(id))) {
      if (pass != 3) return false;
      if (!(IsCombatUnit(id) && gAIPosture <= 0) && !IsAxisStrikeInto(id)) return false;
    }
    if (unit.x < 1 || unit.cur < 1 || !IsHexTraced(unit.hex())) return false;
    if (pass == 0 && unit.cur != unit.move) return false;
    if (TestUnitAndAttached(id, false)) return false;
    if (gAIPosture > 0 && unit.motorized > 0 && size > 8 && !(side == kSideAxis && unit.nat >= kNationItaly)) {
      return false;
    }
    const int steps = MapHexSteps(hex, unit.hex());
    if (steps >= unit.cur && obType != kObTypeSecurity && pass <= 1 && gAIPosture >= 1 && size >= 9 &&
        (std::abs(hex.y - unit.y) >= 10 || UnitEnemyDistance(id, 10) <= 9)) {
      return false;
    }
    // The reach grows with the pass: a unit with 6 movement points left must be nearer than 6, 12,
    // 18 and 24 hexes in turn.
    return steps < (pass + 1) * unit.cur;
  }

  // An Axis combat unit heading east or level into ground the side does not hold.
  bool IsAxisStrikeInto(UnitId id) const {
    const unit_s& unit = gUnits[id];
    // Four columns apart, the rows may differ by up to 9.
    return side == kSideAxis && IsCombatUnit(id) && HexController(hex) != side && unit.x < hex.x + 1 &&
           std::abs(unit.y - hex.y) < std::abs(unit.x - hex.x) + 6;
  }

  // Weighted distance, lower being better. At 5 hexes a German unit that is not security costs 15,
  // another motorized unit 10 and the rest 5, so German units are spared when others are about as
  // near.
  int Cost(UnitId id) const {
    const unit_s& unit = gUnits[id];
    const int steps = MapHexSteps(hex, unit.hex());
    if (unit.nat == kNationGermany && UnitObType(id) != kObTypeSecurity) return steps * 3;
    return unit.motorized > 0 ? steps * 2 : steps;
  }
};

}  // namespace

UnitId PickUnitForDistantHex(Hex hex, Side side) {
  int best = 999;
  UnitId result = 0;
  for (int pass = 0; pass < 4 && result == 0; ++pass) {
    const DistantHexSearch search{hex, side, pass};
    for (UnitId id : UnitIds()) {
      if (!search.MayGo(id)) continue;
      if (const int cost = search.Cost(id); cost < best) {
        best = cost;
        result = id;
      }
    }
  }
  // The role outlasts this call: it lifts the nation, motorized and front tests in MayGo for this
  // unit, and the front test in IsGivenUpNever.
  if (result > 0) gUnits[result].role = kRoleFar;
  return result;
}

namespace {

bool IsLandingUnit(UnitId id) {
  return std::ranges::any_of(gGame.landingOps, [id](const LandingOperation& landing) {
    return landing.taskForce == id || landing.landingUnits[0] == id || landing.landingUnits[1] == id;
  });
}

}  // namespace

bool IsUnitReservedForOperation(UnitId id) {
  const unit_s& unit = gUnits[id];
  // Soviet units other than HQs are held while they stand in one of two boxes that the Axis has
  // not yet been cleared from. Everyone else is reserved through a landing operation alone.
  if (unit.hq < 1 && unit.player == kSideSoviet) {
    if (IsHexInBox115to123x261to279(unit.hex()) && !AxisClearedFromBoxB()) return true;
    if (IsHexInBox117to122x247to259(unit.hex()) && !AxisClearedFromBoxA()) return true;
  }
  return IsLandingUnit(id);
}

namespace {

bool IsPortForUnit(CityId id, const unit_s& unit, int seaZone, bool anyZone) {
  const city_s& city = gCities[id];
  const Side side = unit.player;
  if (city.player != side || city.portValue <= 100 || city.temporaryPort != 0) return false;
  // Reads the supply trace as it stands; nothing here refreshes it. A port must have a trace from
  // 1 to 999.
  const int trace = gSupplyTrace.get(city.hex());
  if (trace < 1 || trace > 999) return false;
  const int zone = GetHexSeaZone(city.hex());
  if (!anyZone && zone != seaZone && !AreZonesLinked(seaZone, zone)) return false;
  if (HexInEnemyZoc(city.hex(), side) || IsHexNation3OutsideBoxes(city.hex())) return false;
  return ListSideUnitsInHex(city.hex(), side) < kStackingLimit;
}

// Lower is better. From 20 hexes away the score is 20, or 200 when the tenfold penalty for the
// city's nation and the unit's row applies, and 600 if the side also has units in the port.
int PortScore(CityId id, const unit_s& unit) {
  const city_s& city = gCities[id];
  int score = MapHexSteps(unit.hex(), city.hex());
  if (city.nat != kBritishNation && unit.y < kSouthernPortRow) score *= 10;
  if (ListSideUnitsInHex(city.hex(), unit.player) > 0) score *= 3;
  return score;
}

}  // namespace

CityId PickPortCityForUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A destination city found here wins outright, without the port tests below.
  if (const CityId city = PickDestinationCity(unit.hex()); city > 0) return city;
  const int seaZone = GetHexSeaZone(unit.hex());
  int best = 950;
  CityId result = 0;
  // The second pass drops the sea zone condition and keeps all the other port rules.
  for (int pass = 0; pass < 2 && result == 0; ++pass) {
    for (CityId city : CityIds()) {
      if (!IsPortForUnit(city, unit, seaZone, pass == 1)) continue;
      // A score of exactly 950 is still accepted, and among equal scores the later city wins.
      if (const int score = PortScore(city, unit); score <= best) {
        best = score;
        result = city;
      }
    }
  }
  return result;
}

namespace {

// The scenario word that keeps the drawing of units into cities to the east of column 125 when it is 1 or more. No
// scenario of the game sets it, so units are drawn from anywhere.
constexpr int kScenarioEastOnlyWord = 0;
constexpr int kEastOnlyColumn = 125;

UnitId NearestUnitToDraw(Hex target, Side side) {
  UnitId best = 0;
  int bestDistance = 9'999;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || !IsHexTraced(unit.hex()) || !IsCombatUnit(id)) continue;
    if (kScenarioEastOnlyWord >= 1 && unit.x <= kEastOnlyColumn) continue;
    const int distance = DistanceUnitToHex(id, target);
    // Units in the city or next to it are left out, so one that has just been drawn in is not
    // chosen again.
    if (distance < 2 || distance > 8 || distance >= bestDistance) continue;
    best = id;
    bestDistance = distance;
  }
  return best;
}

}  // namespace

// Returns the size of the stack afterwards, including the units that were there before, not the
// number drawn. The count rises in every round, so the loop ends at the stacking limit even if
// units remain within reach.
int DrawUnitsIntoCity(CityId city) {
  const Side side = gGame.side;
  const Hex hex = gCities[city].hex();
  int count = ListSideUnitsInHex(hex, side);
  while (count < kStackingLimit) {
    const UnitId id = NearestUnitToDraw(hex, side);
    if (id == 0) break;
    MoveUnitToHex(id, hex);
    ++count;
  }
  return count;
}

}  // namespace qv
