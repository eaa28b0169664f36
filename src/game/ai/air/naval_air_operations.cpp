/*
 * Finds ports that matter for the war at sea, gathers naval, bomber and fighter groups at an air
 * base near them and orders a naval patrol over each. The two fleet operations choose a port that
 * is cut off by land, one to defend an own port and one to strike an enemy port, while
 * SetNavalPatrolsForAirDivs serves the port set for each AOG. All three rely on
 * GatherAirGroupsOfClassAt, which readies the groups already at the base before it brings in
 * others. The supply trace must be up to date beforehand, because the port search reads it. Groups
 * have to be gathered before the patrol is ordered so that they are in place for it.
 */
#include "game/ai/air/naval_air_operations.h"

#include <algorithm>
#include <array>

#include "engine/hex_grid.h"
#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_directives.h"
#include "game/ai/air/air_group_moves.h"
#include "game/ai/air/air_group_states.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/air/air_base.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

constexpr int kClassFighter = 1;
constexpr int kClassBomber = 3;
constexpr int kClassNaval = 8;
// Groups of this size code are never gathered.
constexpr int kUngatheredSizeCode = 4;
constexpr int kGatherRounds = 3;
// The search asks for fewer steps than this, so 20 is the farthest that counts.
constexpr int kAirForceSearchBound = 21;

struct PatrolPlan {
  Hex port;
  bool baltic = false;
};

int GatheringClassOf(const airGroup_s& group) {
  static constexpr std::array<int, 12> kClassOfType = {1, 1, 7, 2, 3, 4, 1, 6, 5, 8, 8, 8};
  const int type = gAircraft.get(group.airType).type;
  return type >= 0 && type < static_cast<int>(kClassOfType.size()) ? kClassOfType[type] : 0;
}

bool IsOfClass(const airGroup_s& group, int aircraftClass) {
  // A naval-only group counts as naval besides the class of its model, so a naval-only bomber can
  // be gathered under either.
  return GatheringClassOf(group) == aircraftClass || (aircraftClass == kClassNaval && group.navalOnly != 0);
}

bool InZoneGroup(Hex hex, bool baltic) {
  const int zone = GetHexSeaZone(hex);
  // Zones 1 and 2 are the Baltic group, 3 to 5 the Black Sea group; any other zone belongs to
  // neither.
  return baltic ? zone == 1 || zone == 2 : zone >= 3 && zone <= 5;
}

// The threatened port of the zones first in the Black Sea, then in the Baltic.
bool PickPatrolPort(bool ownSide, PatrolPlan& plan) {
  for (bool baltic : {false, true}) {
    const Hex port = PickNavalPortInZones(ownSide, baltic);
    // PickNavalPortInZones answers hex 0, 0 when it finds no port.
    if (port.x != 0 || port.y != 0) {
      plan = {port, baltic};
      return true;
    }
  }
  return false;
}

AirDivId FleetAirCommand(bool baltic) {
  return FindAirDivByNamePart(baltic ? u"Baltic Fleet Air Command" : u"Black Sea Fleet Air Command");
}

// The HQ that commands the patrol: that of a corps' parent, else the command's own.
UnitId PatrolHqOf(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return 0;
  if (div->LevelRank() == 1) {
    const airDiv_c* parent = gAirDivs.Find(div->parent);
    return parent ? parent->hq : 0;
  }
  return div->hq;
}

AirDivId PatrolCommand(const PatrolPlan& plan) {
  if (gGame.side == kSideSoviet) {
    // If no fleet command is found by name, the Soviet side falls back on the nearest air force
    // command, the only choice for the other side.
    if (const AirDivId fleet = FleetAirCommand(plan.baltic)) return fleet;
  }
  return NearestAirForceAirDiv(plan.port);
}

void OrderNavalPatrol(UnitId hq, int areaRadius, Hex port, AirDivId aog) {
  BuildAIAirDirective(hq, kDirectiveNavalPatrol, areaRadius, port, 300, 60, 19, 0, -1, aog);
}

// Readies the groups of the class already at the base for the command; their aircraft that count.
int ReadyGroupsAtBase(UnitId base, UnitId airHq, int aircraftClass, AirDivId aog) {
  int count = 0;
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.base != base || group.player != gGame.side || !IsOfClass(group, aircraftClass)) continue;
    // Without an air HQ, as in the patrols of single AOGs, groups keep the HQ they have.
    if (airHq > 0) SetAirGroupHq(id, airHq);
    SetAirGroupAirDiv(id, aog);
    // Reserve aircraft become ready at once. The cap keeps the sum within the byte that holds it.
    group.ready = static_cast<std::uint8_t>(std::min(group.ready + group.reserve, 255));
    group.reserve = 0;
    // Checked after the reserve has been added. Of 40 authorised aircraft the limit is 10: a group
    // with 9 that is not yet resting is stood down and adds nothing to the count, so others are
    // brought in for it.
    if (group.ready < GetAirGroupToeSize(id) / 4 && GetAirGroupDutyClass(id) != kDutyRest) {
      RestAIAirGroup(id);
    } else {
      count += group.ready + group.damaged;
    }
    ++group.traveled;
    AssignGroupToSubCommand(id, aog);
  }
  return count;
}

// What one gathering looks for and where it brings it, fixed before the first round and the same
// for all groups.
struct Gathering {
  UnitId base = 0;
  UnitId airHq = 0;
  int aircraftClass = 0;
  AirDivId aog = 0;
  bool byNameOfHq = false;  // the AOG was not given but found by the HQ's name
};

bool MayBeGathered(AirGroupId id, const Gathering& gathering, bool byHq) {
  const airGroup_s& group = gAirGroups[id];
  const BoxId reserve = ReserveBoxOf(gGame.side);
  // Groups at the base are left out because ReadyGroupsAtBase has counted them. This also stops a
  // group gathered in one round from being taken again in the next.
  if (group.player != gGame.side || group.base == gathering.base || group.type == kUngatheredSizeCode) return false;
  const bool inReserve = group.theaterBox == reserve;
  // Only the first round also accepts groups by their air HQ; later rounds go by the AOG or the
  // reserve.
  const bool commanded = (byHq && GetAirGroupHq(id) == gathering.airHq) || group.airDivIndex == gathering.aog;
  if (!commanded && !inReserve) return false;
  // A group of another AOG can come only when the AOG was found by the HQ's name and the nation
  // matches. Groups of the same AOG or of none pass in either case.
  const bool nationFits =
      (gathering.byNameOfHq && gUnits.contains(gathering.airHq) && group.nat == gUnits[gathering.airHq].nat) ||
      group.airDivIndex == gathering.aog || group.airDivIndex <= 0;
  // A delay of 1 is still accepted, since Gather sets it to 0.
  if (!nationFits || !IsOfClass(group, gathering.aircraftClass) || group.delay >= 2) return false;
  return group.theaterBox == kBoxMap || inReserve;
}

// Brings the group to the gathering's base; the aircraft it brings.
int Gather(AirGroupId id, const Gathering& gathering) {
  airGroup_s& group = gAirGroups[id];
  // A group from the reserve is moved from one aircraft total to the other as it enters the map.
  // ManageAIAirGroupStates derives its ratio from these totals, so they must follow each such
  // move.
  if (group.theaterBox != kBoxMap) {
    const int aircraft = AirGroupAircraftCount(id);
    gAIAirReserveAircraft -= aircraft;
    gAIAirDeployedAircraft += aircraft;
    group.theaterBox = kBoxMap;
    RebuildAirGroupPlanes(id, /*inPlay=*/true);
  }
  // Detached while airDivIndex still names the old AOG, before a new one is set below.
  DetachAirGroup(id, group.airDivIndex);
  group.base = static_cast<std::int16_t>(gathering.base);
  group.transferTo = 0;
  group.delay = 0;
  // If the AOG's stance is hold, the group's HQ and AOG are not set here, though it still moves to
  // the base.
  const bool held = gathering.aog > 0 && gAirDivs.divs[gathering.aog].stance == kStanceHold;
  if (!held) {
    SetAirGroupHq(id, gathering.airHq);
    SetAirGroupAirDiv(id, gathering.aog);
  }
  MoveAirGroupToBase(id, gathering.base, gathering.aog, gathering.airHq);
  ++group.traveled;
  // Reserve aircraft count here because they have not been merged into the ready ones, as they are
  // for groups already at the base.
  return group.ready + group.damaged + group.reserve;
}

void SupplyGatheringBase(UnitId base, int wantAircraft) {
  // Supplies are asked for at least 100 aircraft, so a wish for 30 or 60 is treated as 100.
  ResupplyAirBaseUnit(base, std::max(wantAircraft, 100));
  DrawSupplyForUnit(base);
  DrawFuelForUnit(base, false, 20);
  TopUpSupplyForUnit(base, false);
  const CityId city = gUnits[base].atCity;
  if (gCities.contains(city) && gCities[city].depot == 0) gCities[city].depot = 1;
}

}  // namespace

// Tells whether the hex has a land link to the side's supply: a neighbouring land hex that the
// side controls and the trace has reached. The map test comes first so that the trace is not read
// outside the map.
bool HasTracedNeighbourOfSide(Hex hex, Side side) {
  for (int direction = 0; direction < 6; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (!IsHexOnMap(next) || HexIsWater(next)) continue;
    if (gSupplyTrace[next] > 0 && HexController(next) == side) return true;
  }
  return false;
}

Hex PickNavalPortInZones(bool ownSide, bool baltic) {
  const Side owner = ownSide ? gGame.side : OtherSide(gGame.side);
  Hex best{};
  int bestValue = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.portValue <= 0 || city.player != owner) continue;
    const Hex hex = CityHex(id);
    // Keeps only ports in an enemy zone of control with no supplied land beside them, those that
    // depend on the sea. Zone and supply are judged for the port's owner, which in a strike is the
    // opponent.
    if (!InZoneGroup(hex, baltic) || !HexInEnemyZoc(hex, owner) || HasTracedNeighbourOfSide(hex, owner)) continue;
    // Among equal port values the first city in order stays.
    if (city.portValue > bestValue) {
      best = hex;
      bestValue = city.portValue;
    }
  }
  return best;
}

CityId NearestAirBasePortTo(Hex hex, bool needEnemyNear) {
  CityId best = 0;
  int bestSteps = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    // The city must be the side's own and have an air base unit, with a base size of at least 2.
    if (city.player != gGame.side || city.abUnit <= 0 || city.abSize < 2) continue;
    const Hex at = CityHex(id);
    if (HexInEnemyZoc(at, gGame.side)) continue;
    if (needEnemyNear && DistanceToNearestEnemy(at, gGame.side, 6) >= 6) continue;
    if (const int steps = MapHexSteps(at, hex); best == 0 || steps < bestSteps) {
      best = id;
      bestSteps = steps;
    }
  }
  return best;
}

AirDivId NearestAirForceAirDiv(Hex hex) {
  AirDivId best = 0;
  int bound = kAirForceSearchBound;
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    const int rank = div.LevelRank();
    if (div.player != gGame.side || !div.IsUsable() || (rank != 1 && rank != 2) || div.followHq <= 0) continue;
    if (ClassifyAirCommand(id) != kAirCommandHeadquarters) continue;
    int steps = MapHexSteps(GetUnitHex(div.followHq), hex);
    // Other Axis nations count double: 10 steps become 20 and still qualify, 11 become 22 and do
    // not. A German command 15 steps away beats an allied one at 8.
    if (gGame.side == kSideAxis && div.nat != kNationGermany) steps *= 2;
    if (steps < bound) {
      bound = steps;
      best = id;
    }
  }
  return best;
}

// Brings groups of one class to the air base at the city, or to a free base nearby when another
// side holds the city. Groups already there count first, and more are fetched only while the count
// is short. An AOG of 0 means the one named like the air HQ; if none is found, nothing happens.
void GatherAirGroupsOfClassAt(CityId location, UnitId airHq, int aircraftClass, int wantAircraft, AirDivId aog) {
  // The stance is checked only for an AOG that the caller names, not for one found by name further
  // down.
  if (aog > 0 && !AirDivStanceAllowsAI(aog)) return;
  if (!gCities.contains(location)) return;
  const city_s& city = gCities[location];
  Gathering gathering{.airHq = airHq, .aircraftClass = aircraftClass, .aog = aog};
  gathering.base = city.player == gGame.side ? city.abUnit : FindFreeAirBaseNear(CityHex(location), gGame.side);
  if (gathering.base <= 0) return;
  if (aog < 1) {
    gathering.aog = airHq > 0 ? gAirDivs.FindByName(FormatUnitName(airHq)) : 0;
    gathering.byNameOfHq = true;
    if (!gAirDivs.IsValid(gathering.aog)) return;
  }
  int count = ReadyGroupsAtBase(gathering.base, airHq, aircraftClass, gathering.aog);
  for (int round = 0; round < kGatherRounds && count < wantAircraft; ++round) {
    for (AirGroupId id : AirGroupIds()) {
      // Checked before each group, so the last one taken may carry the count past the wish.
      if (count >= wantAircraft) break;
      if (MayBeGathered(id, gathering, /*byHq=*/round == 0)) count += Gather(id, gathering);
    }
  }
  // The base is supplied even if no group came, since those already there need it too.
  SupplyGatheringBase(gathering.base, wantAircraft);
}

void SetFleetAirPortDefence() {
  PatrolPlan plan;
  if (!PickPatrolPort(/*ownSide=*/true, plan)) return;
  const CityId port = gHexes[plan.port].city;
  const CityId base = NearestAirBasePortTo(plan.port, false);
  if (base <= 0) return;
  const AirDivId command = PatrolCommand(plan);
  const UnitId hq = PatrolHqOf(command);
  // A port with its own air base also gets fighters of its own. Passing AOG 0 draws them from the
  // AOG named like the HQ, not directly from the patrol's command.
  if (gCities.contains(port) && gCities[port].abUnit > 0) {
    GatherAirGroupsOfClassAt(port, hq, kClassFighter, 60, 0);
  }
  GatherAirGroupsOfClassAt(base, hq, kClassNaval, 30, command);
  GatherAirGroupsOfClassAt(base, hq, kClassFighter, 60, command);
  OrderNavalPatrol(hq, 1, plan.port, command);
}

void SetFleetAirPortStrike() {
  PatrolPlan plan;
  if (!PickPatrolPort(/*ownSide=*/false, plan)) return;
  const CityId base = NearestAirBasePortTo(plan.port, false);
  if (base <= 0) return;
  const AirDivId command = PatrolCommand(plan);
  const UnitId hq = PatrolHqOf(command);
  AirDivId naval = command;
  if (gGame.side == kSideAxis && gGame.IsComputerRun(kSideAxis)) {
    // The Baltic naval air command joins the strike under the command.
    naval = FindAirDivByNamePart(u"Flieger Fuehrer Ostsee");
    // If the name finds no AOG, naval stays 0 and the naval gathering below falls back on the AOG
    // named like the HQ.
    if (naval > 0 && command > 0) {
      TryReparentAirDiv(command, naval);
      // The naval command follows the same HQ as the command it joins, which ChainOf needs to
      // treat their groups as related.
      gAirDivs.divs[naval].SetFollowHq(gAirDivs.divs[command].followHq);
    }
  }
  // Naval aircraft are gathered first and in the largest number, from their own AOG; bombers and
  // fighters come from the command.
  GatherAirGroupsOfClassAt(base, hq, kClassNaval, 90, naval);
  GatherAirGroupsOfClassAt(base, hq, kClassBomber, 60, command);
  GatherAirGroupsOfClassAt(base, hq, kClassFighter, 60, command);
  OrderNavalPatrol(hq, 1, plan.port, command);
}

void SetNavalPatrolsForAirDivs(Side side) {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (div.player != side || !div.IsUsable() || !gCities.contains(div.navalPort) || div.navalPort <= 0) continue;
    const CityId port = div.navalPort;
    const CityId base = NearestAirBasePortTo(CityHex(port), false);
    if (base <= 0) continue;
    GatherAirGroupsOfClassAt(base, 0, kClassNaval, 30, id);
    // Bombers are called only against a port that the side does not hold. Over its own port, naval
    // aircraft and fighters do the patrol.
    if (gCities[port].player != side) GatherAirGroupsOfClassAt(base, 0, kClassBomber, 60, id);
    GatherAirGroupsOfClassAt(base, 0, kClassFighter, 90, id);
    OrderNavalPatrol(0, 2, CityHex(port), id);
  }
}

}  // namespace qv
