/*
 * Gives the computer's turn its side-wide services: preparing the plan, flying freight, answering
 * questions about rail and sea hexes, counting aircraft and clearing air directives.
 * PrepareComputerSidePlan is the entry to planning and ends by taking both aircraft counts, which
 * are kept in globals for later use. The hex searches change nothing, whereas the freight flight
 * and the clearing of directives write to the game state.
 */
#include "game/ai/assists/opponent_services.h"

#include "game/ai/air/air_command_organisation.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/ai/computer_turn.h"
#include "game/ai/front/re_planning.h"
#include "game/air/directive.h"
#include "game/air/transport.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/sides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// The caller's test picks the place; the filters here are common to both counts. Damaged and
// reserve aircraft count in full.
template <class Counted>
int CountSideAircraft(Side side, const Counted& counted) {
  int aircraft = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.airType <= 0 || group.type == 4 || group.nat <= 0 || group.delay >= 1 || group.player != side) continue;
    if (counted(group)) aircraft += group.flying + group.ready + group.reserve + group.damaged;
  }
  return aircraft;
}

// The levels of both sides when the computer plays both, by the date of the war.
struct SideLevels {
  int axis;
  int soviet;
};

// The first match wins, so the order matters: the first winter must come before the November 1942
// test, which would otherwise give those months 125 to 100. A date in May 1944 fails the earlier
// tests and gets 100 to 105.
SideLevels LevelsForBothComputerSides() {
  if (gGame.scenarioAiId == 106) return {100, 100};
  if (IsFirstWinterDecToMar()) return {110, 100};
  if (DateIsBefore(1942, 11, 16)) return {125, 100};
  if (DateIsBefore(1943, 1, 1)) return {100, 125};
  if (DateIsBefore(1944, 6, 16)) return {100, 105};
  if (DateIsBefore(1945, 1, 1)) return {100, 110};
  return {100, 120};
}

bool RailInUse(Hex hex, Side side) { return gHexes[hex].rail[side] != 0; }

}  // namespace

void PrepareComputerSidePlan() {
  const Side side = gGame.side;
  // Keeps the planning quiet; both ways out switch messages on again.
  gMessagesSuppressed = true;
  if (!gGame.IsComputerRun(side)) {
    gMessagesSuppressed = false;
    return;
  }
  if (BothSidesAreComputer()) {
    const SideLevels levels = LevelsForBothComputerSides();
    // Overwrites the morale options each time, so values set by hand do not last while the
    // computer plays both sides.
    gGame.options[kSideAxis].moraleLevel = levels.axis;
    gGame.options[kSideSoviet].moraleLevel = levels.soviet;
  }
  if (side == kSideAxis) {
    RefreshAIPlanA(1);
  } else {
    RefreshAIPlanB(1);
    OrganizeAIAirCommands(side);
  }
  gMessagesSuppressed = false;
  // Taken after the planning, so that the stored counts include whatever it moved.
  CountReserveBoxAircraft(side);
  CountBasedAircraft(side);
}

void FlyFreightFromCity(int destination, CityId source) {
  if (gCities[source].freight < 100) return;
  Hex target;
  // A negative destination is a unit, a positive one a city: -57 flies to the hex of unit 57.
  if (destination < 0) {
    target = GetUnitHex(-destination);
  } else {
    // The city becomes a depot before any aircraft are selected, and stays one even if nothing
    // flies.
    if (gCities[destination].depot == kDepotNone) gCities[destination].depot = kDepotRailyard;
    target = gCities[destination].hex();
  }
  gGame.mapMode = MapMode::AirTransport;
  // A reference into the game record: the start and target must be in place before the air groups
  // are selected for the mission.
  hexUnitList_s& plan = gGame.transportStack;
  plan.x = gCities[source].x;
  plan.y = gCities[source].y;
  plan.target = target;
  SelectMissionAirGroups(0);
  // The caller has loaded the freight at the depot.
  if (plan.Size() > 0) ExecuteAirSupply(target, /*repeat=*/false, AirFreight::Aboard);
}

bool HasOwnRailNeighbour(Hex hex, Side side) {
  for (const Hexside& edge : Hexsides(hex)) {
    // The map test comes first, since the other tests read the neighbour's data.
    if (!gHexes.contains(edge.to) || HexController(edge.to) != side || !RailInUse(edge.to, side)) continue;
    if (gHexes[edge.to].railDamage < 2 && gSupplyTrace.get(edge.to) < 1000) return true;
  }
  return false;
}

bool HasUnheldSeaNeighbour(Hex hex, Side side) {
  for (const Hexside& edge : Hexsides(hex)) {
    if (!gHexes.contains(edge.to) || !HexIsWater(edge.to) || GetHexSeaZone(edge.to) <= 0) continue;
    if (IsImpassableHexside(edge.direction, hex, edge.to)) continue;
    // Water held by neither side counts as unheld too.
    if (HexController(edge.to) != side) return true;
  }
  return false;
}

// The count starts at 1, so the result is one more than the matching neighbours: 1 means none and
// 3 means two. A neighbour matches with rail damage of at least min and no enemy next to it.
int CountQuietRailNeighbours(Hex hex, Side side, int min) {
  int count = 1;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!gHexes.contains(edge.to) || HexController(edge.to) != side || !RailInUse(edge.to, side)) continue;
    if (gHexes[edge.to].railDamage >= min && !HexAdjacentToEnemyHex(edge.to, side)) ++count;
  }
  return count;
}

// Widens ring by ring, so the nearest hex wins, and among equals the lowest x, then the lowest y.
// The starting hex itself is not tried, and a default Hex comes back when five rings hold nothing.
Hex FindOpenSeaHexNear(Hex hex, Side side, int limit) {
  const int zone = GetHexSeaZone(hex);
  for (int ring = 1; ring <= 5; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex at{x, y};
        if (!IsHexOnMap(at) || HexController(at) == OtherSide(side) || !HexIsWater(at)) continue;
        // The box also covers the inner rings, which were already tried; the step test keeps just
        // the current one.
        if (GetHexSeaZone(at) != zone || HasAdjacentLandHex(at) || MapHexSteps(hex, at) != ring) continue;
        if (ListSideUnitsInHex(at, side) < limit) return at;
      }
    }
  }
  return {};
}

int CountReserveBoxAircraft(Side side) {
  return gAIAirReserveAircraft =
             CountSideAircraft(side, [&](const airGroup_s& group) { return group.theaterBox == 7 * side; });
}

int CountBasedAircraft(Side side) {
  return gAIAirDeployedAircraft = CountSideAircraft(side, [](const airGroup_s& group) { return group.base > 0; });
}

void ClearSideAirDirectives(Side side) {
  // Deleting renumbers the later directives, so the same index is looked at again.
  for (DirectiveId id = 1; id < static_cast<int>(gAirTask.size());) {
    // Directives without an existing owner are kept, as their side cannot be told.
    const UnitId owner = gAirTask[id].airHq;
    if (owner > 0 && gUnits.contains(owner) && gUnits[owner].player == side) {
      DeleteAirDirective(id);
    } else {
      ++id;
    }
  }
  for (AirGroupId id : AirGroupIds()) {
    // The side's groups drop their tasks as well, since its directives are gone.
    if (gAirGroups[id].player == side) gAirGroups[id].airTask = 0;
  }
}

}  // namespace qv
