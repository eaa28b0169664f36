/*
 * Carries out small fixed tasks of the computer's turn and answers questions about hexes, ports
 * and commands. The tasks loop over units, cities or air groups, let a test pick those that
 * qualify, and write the outcome straight into the shared game records. The functions do not
 * depend on one another and keep no state between calls. Several rely on gGame.side and the supply
 * trace, which must be current before they run.
 */
#include "game/ai/operations/scripted_holds.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/ai/core/area_sweep.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/front/objective_lists.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hq_safety.h"
#include "game/ai/operations/scripted_moves.h"
#include "game/ai/placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/placement.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/theatre/box_refit.h"

namespace qv {
namespace {

constexpr ScriptedMove kAzovHold[] = {{477, {274, 161}},  {395, {274, 161}},  {2639, {274, 161}}, {454, {274, 158}},
                                      {225, {274, 158}},  {96, {273, 160}},   {234, {273, 161}},  {237, {273, 161}},
                                      {240, {273, 161}},  {1724, {272, 161}}, {1702, {272, 161}}, {1690, {272, 161}},
                                      {103, {272, 160}},  {296, {271, 160}},  {297, {271, 160}},  {298, {271, 160}},
                                      {2640, {271, 161}}, {2653, {271, 161}}, {2655, {271, 161}}};

struct ThreatenedPort {
  CityId city;
  int range;
};

constexpr ThreatenedPort kThreatenedPorts[] = {
    {1467, 4},  {1472, 6},  {1740, 4},  {1782, 4},  {1777, 4},  {1492, 10}, {1505, 8},  {1690, 8},  {1873, 8},
    {1490, 10}, {1510, 6},  {1818, 4},  {1572, 12}, {1503, 6},  {1666, 8},  {1502, 8},  {1671, 4},  {1484, 12},
    {1491, 6},  {2007, 6},  {1938, 4},  {1609, 4},  {1468, 4},  {1509, 4},  {1517, 4},  {1519, 4},  {1542, 4},
    {1648, 4},  {2761, 4},  {1532, 4},  {1518, 4},  {1530, 10}, {1533, 10}, {2152, 10}, {1508, 10}, {1600, 10},
    {2645, 10}, {1476, 6},  {1496, 6},  {1618, 6},  {1520, 12}, {2132, 12}, {2133, 12}, {2121, 10}, {2066, 10},
    {2222, 10}, {1545, 10}, {2159, 10}, {1546, 10}, {1698, 10}, {2184, 10}, {2225, 10}, {2201, 5}};

// The scenario whose first turns watch Riga in place of Leningrad at the head of the list.
constexpr int kBalticOpeningScenario = 109;

bool PortAnswers(ThreatenedPort port, Hex hex) {
  // A trace value of 16,000 or more at the asked hex cuts the reach to 2 steps, so an entry with 8
  // then needs the hex within 2 steps and the enemy within 1.
  const int range = gSupplyTrace.get(hex) >= 16'000 ? std::min(port.range, 2) : port.range;
  const Hex city = CityHex(port.city);
  const Hex east{city.x + 10, city.y};
  if (!HexIsWater(east) && HexController(east) != kSideSoviet) return false;
  if (gCities[port.city].player != kSideSoviet || !IsHexOnMap(city) || MapHexSteps(hex, city) > range) return false;
  // Strictly less: with a range of 4 an enemy 3 steps from the city counts and one at 4 does not.
  return DistanceToNearestEnemy(city, kSideSoviet, range) < range;
}

// A depot city qualifies at any distance from the enemy. One with only factories needs the enemy
// closer than its factory value: at 5, an enemy 4 steps away is near enough and one 5 away is not.
bool IsCityForAntiAircraft(CityId city, Side side) {
  const city_s& c = gCities[city];
  const Hex hex = CityHex(city);
  if (c.player != side || c.depot + c.factoryValue < 1 || !IsHexOnMap(hex) || IsAIRestrictedHex(hex)) return false;
  return c.depot != 0 || DistanceToNearestEnemy(hex, side, 20) < c.factoryValue;
}

// The search starts afresh on each call and returns the first match, so the caller must change a
// unit it has used or it gets the same one again. The box number is seven times the side's number.
UnitId WaitingAntiAircraftUnit(Side side) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq < 1 && unit.player == side && unit.delay < 1 && unit.theaterBox == 7 * side && IsAntiAircraftUnit(id)) {
      return id;
    }
  }
  return 0;
}

// A naval task force stays at sea beside an own temporary port that another task force serves, or whose waters
// hold fewer than two of them.
bool StaysBesidePort(const unit_s& force) {
  for (const Hexside& edge : Hexsides(force.hex())) {
    const Hex port = edge.to;
    if (HexController(port) != force.player || HexIsWater(port) || !IsHexOnMap(port)) continue;
    const CityId city = HexCityId(port);
    if (city <= 0 || (gCities[city].temporaryPort != 1 && gCities[city].temporaryPort != 2)) continue;
    if (FindNavalTaskForceInHex(port, force.player) > 0) return true;
    int guarded = 0;
    // The waiting force lies in one of these hexes itself, so a second occupied water hex is
    // needed to reach two. A hex counts once, however many forces share it.
    for (const Hexside& water : Hexsides(port)) {
      if (IsHexOnMap(water.to) && HexIsWater(water.to) && FindNavalTaskForceInHex(water.to, force.player) > 0) {
        ++guarded;
      }
    }
    if (guarded < 2) return true;
  }
  return false;
}

// Pass 0 takes only urban terrain without combat units; pass 1 allows garrisons and also takes
// other places with a population over 1. The remaining limits hold in both passes, apart from the
// Soviet one at the end.
bool IsStagingCity(CityId city, Side side, NationId nation, int pass, int enemyRange) {
  const city_s& c = gCities[city];
  const Hex hex = CityHex(city);
  const int network = gSupplyTrace.get(hex);
  if (c.player != side || (nation != 0 && c.nat != nation) || network < 1 || network > 999) return false;
  if ((c.x <= 180 && side != kSideAxis) || c.y < 100 || c.y > 204 || IsCrimeaHex(hex, false) || !IsHexOnMap(hex)) {
    return false;
  }
  if (ListUnitsInHex(hex) >= 3) return false;
  const int terrain = HexTerrain(hex);
  const bool urban = terrain == 8 || terrain == 9 || terrain == 10;
  if (pass == 0 && (ListCombatUnitsInHex(hex) > 0 || !urban)) return false;
  if (pass == 1 && c.pop <= 1 && !urban) return false;
  // Searching one step past the limit tells an enemy just outside from one on it: with a limit of
  // 6, distance 6 rejects the city and 7 passes.
  if (DistanceToNearestEnemy(hex, side, enemyRange + 1) <= enemyRange) return false;
  // For a Soviet unit, pass 0 also wants the enemy nearer than 16 steps, so with a limit of 10 the
  // accepted distances are 11 to 15.
  return !(nation == kNationSovietUnion && pass == 0 && DistanceToNearestEnemy(hex, side, 16) >= 16);
}

// Caucasian land of the side that is on its network or holds its combat units.
bool IsHeldCaucasianLand(Hex hex, Side side) {
  return HexController(hex) == side && IsCaucasusRegionHex(hex) && !HexIsWater(hex) &&
         (gSupplyTrace.get(hex) > 0 || ListCombatUnitsInHex(hex) > 0);
}

bool BothSidesHoldCaucasianLand() {
  bool axis = false;
  bool soviet = false;
  for (int x = 251; x <= 329; ++x) {
    for (int y = 191; y <= 224; ++y) {
      axis = axis || IsHeldCaucasianLand({x, y}, kSideAxis);
      soviet = soviet || IsHeldCaucasianLand({x, y}, kSideSoviet);
      if (axis && soviet) return true;
    }
  }
  return false;
}

}  // namespace

void HoldListedAxisUnits() {
  for (const ScriptedMove& move : kAzovHold) {
    if (!PlaceScriptedUnit(move, true)) gFrontend->ShowHexOnMap(move.hex);
  }
  // This must follow the placing, because PlaceScriptedUnit clears the order status and leaves the
  // unit at least one movement point. A unit that missed its hex is frozen where it ended up.
  for (const ScriptedMove& move : kAzovHold) StandUnitDown(move.unit, UnitStatus::AiTasked);
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == kSideAxis && gUnits[id].x > 270 && gUnits[id].y < 162)
      StandUnitDown(id, UnitStatus::AiTasked);
  }
  // Comes last so that these two keep the reserve status even if one of the loops above marked
  // them as tasked.
  for (UnitId id : {197, 244}) StandUnitDown(id, UnitStatus::Reserve);
  SelectCommonHQOfGroupStacks();
}

void RunRomanianArmyOps() {
  const Side side = gGame.side;
  if (gCities[1544].player == side && gCities[1523].player == side) return;
  constexpr Hex kNorthWest{230, 198};
  constexpr Hex kSouthEast{256, 209};
  AIAreaOperation(kNorthWest, kSouthEast, false, FindUnitOfNationByName(kNationGermany, "3rd Rum. Army", true), 0);
  if (!DateIsBefore(1941, 10, 1)) {
    AIAreaOperation(kNorthWest, kSouthEast, false, FindUnitOfNationByName(kNationGermany, "11th Army", true), 0);
  }
}

// Deals the units out in rounds, one per qualifying city and pass, so the first cities do not take
// them all. Seven units for three cities end up as 3, 2 and 2, and one call adds at most 11 to a
// city.
void AssignAAUnitsToCities() {
  const Side side = gGame.side;
  constexpr int kPasses = 11;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (CityId city : CityIds()) {
      if (!IsCityForAntiAircraft(city, side)) continue;
      const UnitId unit = WaitingAntiAircraftUnit(side);
      if (unit == 0) return;
      gUnits[unit].atCity = static_cast<std::int16_t>(city);
      // Leaving the box takes the unit out of WaitingAntiAircraftUnit's search; otherwise the next
      // city would be given the same unit.
      gUnits[unit].theaterBox = 0;
    }
  }
}

void ReturnNavalTaskForcesToPort() {
  const Side enemy = OtherSide(gGame.side);
  for (UnitId id : CountedUnitIds()) {
    const unit_s& force = gUnits[id];
    if (force.hq != kHqNavalTaskForce || force.cur <= 0 || force.x <= 0 || !HexIsWater(force.hex())) continue;
    if (FindEnemyCityAtOrNext(force.hex(), enemy) == 0 || StaysBesidePort(force)) continue;
    if (const CityId port = PickPortCityForUnit(id); port > 0) MoveUnitToHex(id, CityHex(port));
  }
}

CityId FindStagingCityForUnit(Side side, Hex hex, NationId nation) {
  if (nation == kNationItaly) return 172;
  const int enemyRange = gAIPosture >= 2 ? 6 : 10;
  CityId best = 0;
  int bestSteps = 120;
  // The best city carries over from pass 0, so a city that only pass 1 accepts must score strictly
  // fewer steps to replace it.
  for (int pass = 0; pass <= 1; ++pass) {
    for (CityId city : CityIds()) {
      if (!IsStagingCity(city, side, nation, pass, enemyRange)) continue;
      const Hex at = CityHex(city);
      if (ListSideUnitsInHex(at, side) > 2) {
        const Hex place = FindPlacementHexNear(at, side, 3, 1, 0);
        if (place.x <= 0 || place.y < 0) continue;
      }
      int steps = MapHexSteps(hex, at);
      // A depot with a large freight stock counts as half as far: one 30 steps away scores 15 and
      // beats another at 16.
      if (gCities[city].depot && gCities[city].freight > 9'999) steps /= 2;
      if (steps < bestSteps) {
        best = city;
        bestSteps = steps;
      }
    }
  }
  // Choosing a city changes it: one without a depot gets one, so a call is more than a query.
  if (best > 0 && gCities[best].depot == 0) gCities[best].depot = 1;
  return best;
}

bool IsWaterHexWithOwnWaterNeighbours(Hex hex) {
  if (!HexIsWater(hex)) return false;
  for (const Hexside& edge : Hexsides(hex)) {
    if (IsHexOnMap(edge.to) && HexIsWater(edge.to) && HexController(edge.to) == gGame.side) return true;
  }
  return false;
}

bool IsHexNearThreatenedPort(Hex hex) {
  const bool balticOpening = gGame.scenarioAiId == kBalticOpeningScenario && gGame.turn < 10;
  if (balticOpening) {
    if (DistanceToNearestEnemy(hex, kSideSoviet, 3) > 1) return true;
  } else if (DistanceToNearestEnemy(hex, kSideSoviet, 6) > 5) {
    return false;
  }
  for (ThreatenedPort port : kThreatenedPorts) {
    // The loop variable is a copy, so the swap leaves the table intact; the replacement city keeps
    // the range of 4 from the entry.
    if (balticOpening && port.city == 1467) port.city = 1514;
    if (PortAnswers(port, hex)) return true;
  }
  return false;
}

bool IsFrontCommandActive(int row) {
  if (row < 1 || row >= kObjectiveListRows) return false;
  const std::string& name = gAIObjectiveLists[row].name;
  const auto names = [&name](std::string_view command) { return name.find(command) != std::string::npos; };
  if (names("Transcaucasus Front") && BothSidesHoldCaucasianLand()) return true;
  if (DateIsBefore(1943, 10, 1) && names("Crimean Front") && IsCrimeaContested()) return true;
  // The two armies split the Crimean years at 1 January 1943: the 11th counts before it, the 17th
  // from it to the end of May 1944 and only while the Axis holds city 1544.
  if (names("11th Army") && DateIsBefore(1943, 1, 1) && IsCrimeaContested()) return true;
  return names("17th Army") && !DateIsBefore(1943, 1, 1) && DateIsBefore(1944, 6, 1) &&
         gCities[1544].player == kSideAxis && IsCrimeaContested();
}

bool BothHexesInEnemyZoc(Hex first, Hex second, Side side) {
  return HexInEnemyZoc(first, side) && HexInEnemyZoc(second, side);
}

UnitId CreateSovietRifleDivision(UnitId fort) {
  const UnitId id = CreateUnitFromToeName({}, kSideSoviet, "Rifle Division");
  if (id <= 0) return 0;
  unit_s& unit = gUnits[id];
  // The box number is set for the refit and cleared further down, once the refit is done.
  unit.theaterBox = 14;
  MoveUnitToHex(id, {});
  // Ties the division to the fort by the fort's id; only this end of the link is written here.
  unit.attachedToFort = fort;
  unit.maxTOE = 65;
  RefitUnitInTheaterBox(id, 65);
  unit.curStrat = 1;
  unit.cur = 1;
  unit.motorized = kMotorizedNone;
  unit.theaterBox = 0;
  unit.frozen = 0;
  return id;
}

void ResetAirGroupsOfProfile8(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.player != side || gAircraft.get(group.airType).type != kAircraftTransport) continue;
    group.trainPct = 0;
    group.noFlyMission[0] = 1;  // the byte after the training share
    group.restPct = 0;
    group.nightFly = 0;
  }
}

}  // namespace qv
