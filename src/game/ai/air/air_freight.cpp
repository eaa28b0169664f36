/*
 * Flies ammunition and fuel to where a transport command's side runs short. For each such command
 * the turn routine adds up the lift, scores destinations, finds a depot for the best one, gathers
 * transport groups on the depot's air base, loads it and flies, up to three times. A destination
 * is one signed number throughout: a city when positive, a unit when negative, none when 0. Supply
 * trace values steer the choice: 0 or less is cut off, 1 to 999 is connected, 1000 and up is a
 * source. Gathering must come before loading and loading before the flight.
 */
#include "game/ai/air/air_freight.h"

#include <algorithm>
#include <climits>

#include "game/ai/air/air_command_kinds.h"
#include "game/ai/assists/opponent_services.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

constexpr int kPoundsPerShortfall = 2000;  // a unit's missing ammunition and fuel counts in steps of this
constexpr int kSourceTrace = 1000;         // a trace value this high marks a supply source
constexpr int kFreightReserve = 999;       // a depot keeps this much freight beyond what one lift takes
constexpr int kCrowdedBaseDamage = 4;      // an air base this damaged takes no freight
constexpr int kRetreatStep = 16;           // hexes between depot and destination for a retreating command
// The least distance for a command that is not retreating; above 0, so a depot is never matched
// with its own hex.
constexpr int kStep = 4;
constexpr int kOwnUnitsReach = 3;   // hexes around a location whose units it serves
constexpr int kFollowHqReach = 20;  // hexes around the follow HQ where units may get freight flown in
// Added once for each unit near a location without supply trace, even for a unit that lacks
// nothing.
constexpr int kUntracedBonus = 10000;

const airDiv_c* DivOf(AirDivId aog) { return gAirDivs.Find(aog); }

// What the unit lacks of ammunition and fuel together, in steps of 2000.
long long Shortfall(const unit_s& unit) {
  // Ammunition and fuel are summed before the floor at 0, so a surplus of one hides a lack of the
  // other. Missing 3500 and 1000 gives 4500 / 2000 = 2; a total under 2000 counts as 0.
  const long long missing =
      static_cast<long long>(unit.aNeed) - unit.ammo + static_cast<long long>(unit.fNeed) - unit.fuel;
  return std::max(0LL, missing / kPoundsPerShortfall);
}

bool HoldsOwnCombatUnit(Hex hex, Side side) {
  hexUnitList_s units;
  ListSideUnitsInHex(hex, side, &units);
  return std::ranges::any_of(units.Ids(), [](UnitId id) { return IsCombatUnit(id); });
}

bool IsTransportModel(const airGroup_s& group, bool orBomber) {
  const int kind = gAircraft.get(group.airType).type;
  return kind == kAircraftTransport || (orBomber && kind == kAircraftLevelBomber);
}

// The freight range of the command: a third of its transports' longest range, in tens of hexes.
int FreightRange(const airDiv_c& div) {
  // Level bombers count here too. A longest range of 1500 gives 50 hexes; a command without such
  // models, or with none reaching 30, gets 0, and FlyAirDivFreight then stops.
  int longest = 0;
  for (AirGroupId id : div.groups) {
    if (IsTransportModel(gAirGroups[id], true))
      longest = std::max<int>(longest, gAircraft.get(gAirGroups[id].airType).range);
  }
  return longest / 3 / 10;
}

// Without a follow HQ only the air base unit's own shortfall counts. It is divided by the distance
// to the enemy plus one, so bases near the front score higher: a shortfall of 12 with the enemy 3
// hexes off gives 3. The integer division can bring a small need down to 0.
long long NeedWithoutFollowHq(AirDivId aog, CityId exclude, CityId location, int range) {
  const city_s& city = gCities[location];
  const Side side = gAirDivs.divs[aog].player;
  // A positive `exclude` moves the point from which range is measured to that city; it does not
  // bar the city from being chosen.
  const Hex origin = exclude > 0 ? CityHex(exclude) : GetAirDivCentre(aog);
  if (MapHexSteps(origin, city.hex()) > range || HexInEnemyZoc(city.hex(), side) || city.abUnit <= 0) return 0;
  long long need = Shortfall(gUnits[city.abUnit]) / (DistanceToNearestEnemy(city.hex(), side, 20) + 1);
  if (gSupplyTrace.get(city.hex()) >= kSourceTrace) need *= 10;
  return need;
}

// Sums the lacks of the follow HQ's units within three hexes of the location. The factors
// multiply: a unit lacking 3 steps, adjacent and without trace, counts 3 * 5 * 10 = 150, and 10150
// when the location has no trace either.
long long NeedAroundFollowHq(UnitId follow, CityId exclude, CityId location, int range) {
  const city_s& city = gCities[location];
  const Side side = gUnits[follow].player;
  const Hex origin = exclude > 0 ? CityHex(exclude) : GetUnitHex(follow);
  if (MapHexSteps(origin, city.hex()) > range) return 0;
  const bool traced = gSupplyTrace.get(city.hex()) > 0;
  long long need = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || !IsUnitOnMap(id)) continue;
    const Hex hex = GetUnitHex(id);
    const int steps = MapHexSteps(hex, city.hex());
    if (steps > kOwnUnitsReach || !IsUnderHq(id, follow)) continue;
    long long lacks = Shortfall(unit);
    if (steps <= 1) lacks *= 5;
    if (gSupplyTrace.get(hex) <= 0) lacks *= 10;
    need += lacks + (traced ? 0 : kUntracedBonus);
  }
  return need;
}

// The unit under the follow HQ whose hex, with the HQ's other units there, lacks most; nearer hexes first.
UnitId NeediestUnitUnder(UnitId follow) {
  const Side side = gUnits[follow].player;
  UnitId best = 0;
  long long bestNeed = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != side || !IsUnitOnMap(id) || DistanceUnitToUnit(follow, id) > kFollowHqReach) continue;
    if (!IsUnderHq(id, follow)) continue;
    hexUnitList_s units;
    ListUnitsInHex(GetUnitHex(id), SideFilter::All, &units);
    // The whole hex is summed for each unit in it, so units stacked together get the same sum.
    // Only a strictly higher need replaces the best, so the first in id order wins a tie, and 0
    // comes back when nobody lacks a full step.
    long long need = 0;
    for (UnitId other : units.Ids()) {
      if (IsUnderHq(other, follow)) need += Shortfall(gUnits[other]);
    }
    if (const int distance = DistanceUnitToUnit(follow, id); distance > 1) need /= distance;
    if (need > bestNeed) {
      best = id;
      bestNeed = need;
    }
  }
  return best;
}

// The nearest depot to the destination with freight for the lift and room on its air base.
struct FreightSource {
  CityId chosen = 0;
  CityId before = 0;  // the best of the search just before the chosen one replaced it
};

// Wants a depot that is connected to supply without being a source itself. A lift of 80000 pounds
// asks for more than 80 + 999 = 1079 freight. The range limit binds only commands with a follow
// HQ, while the minimum distance and the air base's load limit bind all.
FreightSource FindFreightSource(const airDiv_c& div, Hex destination, int lift, int range, int loadLimit,
                                int minimumStep) {
  FreightSource source;
  int bestSteps = INT_MAX;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != div.player || !IsCityOnMap(id) || city.abUnit <= 0 || city.depot == kDepotNone) continue;
    const int trace = gSupplyTrace.get(city.hex());
    if (trace < 1 || trace >= kSourceTrace || city.freight <= lift / 1000 + kFreightReserve) continue;
    const int steps = MapHexSteps(destination, city.hex());
    if ((div.followHq > 0 && steps > range) || AirBaseUsagePercent(city.abUnit) >= loadLimit || steps < minimumStep) {
      continue;
    }
    if (steps < bestSteps) {
      // This is the previous leader, not the second nearest depot: distances met in the order 12,
      // 9, 5 leave the one at 9 here, while 5, 9, 12 leave 0.
      source.before = source.chosen;
      source.chosen = id;
      bestSteps = steps;
    }
  }
  return source;
}

// The freight leaves the depot for the air base's own stores before the flight.
void LoadFreightAtDepot(CityId source, int lift) {
  city_s& city = gCities[source];
  if (city.abUnit <= 0) return;
  // Rounds up past the lift, so there is always at least one load: 9000 pounds gives 4 + 1 = 5
  // loads, and 10000 pounds go into the base's fuel.
  const int loads = lift / kPoundsPerShortfall + 1;
  if (city.freight < loads) return;
  LoadAirFreight(source, loads);
  RecordFreightStat(city.abUnit, loads, FreightStat::SupplyReceived);
  gUnits[city.abUnit].fuel += kPoundsPerShortfall * loads;
}

Hex DestinationHex(int destination) { return destination < 0 ? GetUnitHex(-destination) : CityHex(destination); }

// --- Gathering transport groups on a base ---

void MakeGroupReady(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  // `ready` is stored in a byte, so the sum is capped first; 200 + 100 would otherwise wrap to 44.
  group.ready = static_cast<std::uint8_t>(std::min(255, group.ready + group.reserve));
  group.reserve = 0;
  for (PlaneId plane : CountedPlaneIds()) {
    if (gPlanes[plane].group == id && gPlanes[plane].state == 2) gPlanes[plane].state = 6;
  }
}

// Places the group at once. A pending transfer is cleared with the base, or it would still point
// elsewhere.
void SendGroupTo(AirGroupId id, UnitId base) {
  airGroup_s& group = gAirGroups[id];
  group.base = static_cast<std::int16_t>(base);
  group.transferTo = 0;
  group.delay = 0;
}

bool HasAirborneUnitAtBase(UnitId base) {
  hexUnitList_s units;
  ListSideUnitsInHex(GetUnitHex(base), gUnits[base].player, &units);
  return std::ranges::any_of(
      units.Ids(), [](UnitId id) { return IsCombatUnit(id) && ToeOf(gUnits[id]).obClass == kToeClassMultiRole; });
}

// Brings the city and its air base unit in line with whoever controls the hex now. A city of 0 is
// accepted, as RebaseTransportGroups may have no second depot.
void TakeHexOwner(CityId city) {
  if (city <= 0) return;
  const Side owner = HexController(gCities[city].hex());
  gCities[city].player = owner;
  if (gCities[city].abUnit > 0) gUnits[gCities[city].abUnit].player = owner;
}

bool OfAirDiv(const airGroup_s& group, AirDivId aog) { return aog < 1 || group.airDivIndex == aog; }

}  // namespace

// Does not look at the model's type, so in a mixed command every group without delay adds to the
// lift that FlyAirDivFreight sums.
int AirGroupLiftCapacity(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.ready * gAircraft.get(group.airType).maxLoad;
}

long long FreightNeedAtLocation(AirDivId aog, CityId exclude, CityId location, int range) {
  const airDiv_c* div = DivOf(aog);
  if (!div) return 0;
  const Hex hex = gCities[location].hex();
  // A location next to the enemy gets freight only while a combat unit of the side holds it.
  if (HexAdjacentToEnemyHex(hex, div->player) && !HoldsOwnCombatUnit(hex, div->player)) return 0;
  if (div->followHq > 0) return NeedAroundFollowHq(div->followHq, exclude, location, range);
  return NeedWithoutFollowHq(aog, exclude, location, range);
}

int PickFreightDestination(AirDivId aog, CityId exclude, int range) {
  const airDiv_c* div = DivOf(aog);
  if (!div) return 0;
  CityId best = 0;
  long long bestScore = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != div->player || !IsCityOnMap(id) || city.abUnit <= 0 || city.abDamage >= kCrowdedBaseDamage) {
      continue;
    }
    // The need is multiplied by the base size, so a size of 0 rules the city out. A source with
    // trace 3000 then gets 5 + 3 = 8 times its score.
    long long score = FreightNeedAtLocation(aog, exclude, id, range) * city.abSize;
    if (const int trace = gSupplyTrace.get(city.hex()); trace >= kSourceTrace) score *= 5 + trace / kSourceTrace;
    if (score > bestScore) {
      best = id;
      bestScore = score;
    }
  }
  // A base without trace is dropped even with the best score. The freight then goes to a unit of
  // the follow HQ, or nowhere when there is no such HQ.
  if (best > 0 && gSupplyTrace.get(gCities[best].hex()) > 0) return best;
  if (div->followHq <= 0) return 0;
  return -NeediestUnitUnder(div->followHq);
}

void FlyAirDivFreight(AirDivId aog) {
  const airDiv_c* div = DivOf(aog);
  if (!div) return;
  int lift = 0;
  for (AirGroupId id : div->groups) {
    if (gAirGroups[id].delay <= 0) lift += AirGroupLiftCapacity(id);
  }
  const int minimumStep = div->stance == kStanceRetreat ? kRetreatStep : kStep;
  const int range = FreightRange(*div);
  if (range == 0) return;
  int destination = PickFreightDestination(aog, 0, range);
  bool flown = false;
  for (int pass = 0; pass < 3 && destination != 0; ++pass) {
    const Hex target = DestinationHex(destination);
    // The load limit on the depot's base rises with each pass: 60, 90, 120 percent. Until
    // something has flown, a failed search retries the same destination under the looser limit;
    // after a flight, a failed search ends the turn's work.
    const FreightSource source = FindFreightSource(*div, target, lift, range, 60 + 30 * pass, minimumStep);
    if (source.chosen == 0) {
      if (flown) return;
      continue;
    }
    gFrontend->CenterMapOnHex(target);
    RebaseTransportGroups(source.chosen, source.before, aog);
    LoadFreightAtDepot(source.chosen, lift);
    FlyFreightFromCity(destination, source.chosen);
    flown = true;
    // The next destination must lie within range of the depot just used, where the transports now
    // stand.
    destination = PickFreightDestination(aog, source.chosen, range);
  }
}

void FlyTransportAirDivFreight(Side side) {
  for (AirDivId aog = 1; aog < gAirDivs.Count(); ++aog) {
    const airDiv_c& div = gAirDivs.divs[aog];
    if (div.player != side || !div.IsUsable() || ClassifyAirCommand(aog) != kAirCommandTransport) continue;
    FlyAirDivFreight(aog);
  }
  gGame.mapMode = MapMode::Move;
}

// Works on groups of the side to move, whatever side the AOG has. The load is read again after
// every move, because each group placed fills the base further. With `from` equal to `to` it moves
// one group, highlights it and returns.
int RebaseTransportGroups(CityId from, CityId to, AirDivId aog) {
  TakeHexOwner(from);
  TakeHexOwner(to);
  const UnitId base = gCities[from].abUnit;
  const UnitId other = to > 0 ? gCities[to].abUnit : 0;
  const Side side = gGame.side;
  const int limit = gGame.turn <= 2 ? 200 : 150;
  int load = AirBaseUsagePercent(base);
  // A group needs half its range to cover ten times the distance: 30 hexes give 300, so a range of
  // at least 600. Without a second depot the reach is 0 and no group fails on range.
  const int reach = other > 0 ? 10 * DistanceUnitToUnit(base, other) : 0;
  const auto reload = [&] { load = AirBaseUsagePercent(base); };

  int moved = 0;
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass, which lets level bombers in, runs only for a single-group call (`from`
    // equal to `to`) that found no transport.
    if (pass == 1 && (moved > 0 || from != to)) break;
    for (AirGroupId id : AirGroupIds()) {
      const airGroup_s& group = gAirGroups[id];
      if (group.player != side || !OfAirDiv(group, aog) || group.delay >= 1 || group.theaterBox >= 1) continue;
      if (gAircraft.get(group.airType).range / 2 < reach || (group.base > 0 && group.traveled != 0)) continue;
      if (!IsTransportModel(group, pass == 1) || load >= limit) continue;
      SendGroupTo(id, base);
      reload();
      ++moved;
      if (from == to) {
        gGame.highlightedAirGroup = id;
        gGame.airGroupHighlighted = true;
        return load;
      }
    }
  }
  if (load >= limit && moved > 0) return load;

  // Only for calls without an AOG on a base under 100 percent. Transports already here, or
  // standing with a multi-role combat unit, are made ready in place; others are pulled in without
  // the range and travel checks above.
  if (load < 100 && aog < 1) {
    for (AirGroupId id : AirGroupIds()) {
      const airGroup_s& group = gAirGroups[id];
      if (group.player != side || group.delay >= 1 || group.theaterBox >= 1 || !OfAirDiv(group, aog)) continue;
      if (!IsTransportModel(group, false)) continue;
      if ((group.base > 0 && HasAirborneUnitAtBase(group.base)) || group.base == base) {
        MakeGroupReady(id);
      } else if (load < limit && group.player == gUnits[base].player) {
        gAirGroups[id].base = static_cast<std::int16_t>(base);
        gAirGroups[id].transferTo = 0;
        reload();
        MakeGroupReady(id);
      }
    }
  }

  // Last, transports with no base at all fill what room is left under the limit.
  for (AirGroupId id : AirGroupIds()) {
    if (load >= limit) break;
    const airGroup_s& group = gAirGroups[id];
    if (group.player != side || group.base > 0 || group.delay >= 1 || group.theaterBox >= 1) continue;
    if (!IsTransportModel(group, false) || !OfAirDiv(group, aog)) continue;
    SendGroupTo(id, base);
    reload();
  }
  return load;
}

}  // namespace qv
