/*
 * Answers questions about an AOG without changing it: how many groups, bases, planes and command
 * points it has, how strong it is, and which groups, bases, pilots and planes belong to it. Most
 * answers come from the walks in subtree.h, which hand each AOG or group to a small lambda that
 * adds to a sum or a list. Lists of groups and bases therefore stand in the order of the walk,
 * parent before child. ListPilots and ListPlanes look at the AOG's own groups alone.
 */
#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/subtree.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pilot.h"

namespace qv {

namespace {

// Answers a reference, so that GetStrength can add to the counter it picks. A fighter-bomber group
// has no fixed counter: its mission puts it with the bombers or with the fighters. Roles not named
// here, such as recon and transport, go to the others.
int& RoleTotalOf(airDivStrength_s& strength, AirGroupId group) {
  switch (AirGroupAircraftRole(group)) {
    case kAircraftFighterBomber:
      return gAirGroups[group].mission == kAirMissionBomber ? strength.bombers : strength.fighters;
    case kAircraftFighter:
    case kAircraftNightFighter:
    case kAircraftJetFighter:
    case kAircraftFloatFighter: return strength.fighters;
    case kAircraftTacticalBomber:
    case kAircraftLevelBomber:
    case kAircraftTorpedoBomber: return strength.bombers;
    default: return strength.others;
  }
}

// An AOG without groups must fail, since all_of holds for an empty set of roles and would
// otherwise answer true.
bool IsLowLevelOfRole(const airDiv_c& div, int role) {
  const auto isRole = [=](int flown) { return flown == role; };
  return !div.groups.empty() && div.IsLowLevel() && std::ranges::all_of(div.aircraftRoles, isRole);
}

// An assignment on an AOG bars its whole subtree, since the return comes before the children are
// visited. ForEachAirGroup could not do this, as its visitor cannot skip a branch.
void AppendFreeGroups(const airDiv_c& div, std::vector<AirGroupId>& free) {
  if (CountAirDivAssignments(div.Id()) > 0) return;
  for (AirGroupId group : div.groups) {
    // A group with a task of its own is left out, while its neighbours in the same AOG still
    // count.
    if (gAirGroups[group].airTask == 0) free.push_back(group);
  }
  for (AirDivId child : div.children) AppendFreeGroups(gAirDivs.divs[child], free);
}

template <class Test>
std::vector<AirGroupId> ListGroupsWhere(const airDiv_c& div, const Test& passes) {
  std::vector<AirGroupId> found;
  ForEachAirGroup(div, [&](AirGroupId id) {
    if (passes(gAirGroups[id])) found.push_back(id);
  });
  return found;
}

// The ids of the pilots or planes that belong to one of the groups.
template <class Records>
std::vector<int> ListRecordsOf(const std::vector<AirGroupId>& groups, const Records& records) {
  // A table of flags by group id lets one pass over the records settle membership, however many
  // groups are asked for. The pass starts at id 1, so record 0 is not listed.
  Array<bool, kAirGroupSlots> isMember{};
  for (AirGroupId group : groups) isMember[group] = true;
  std::vector<int> found;
  for (const int id : IdRange(1, records.size())) {
    if (isMember.get(records[id].group)) found.push_back(id);
  }
  return found;
}

}  // namespace

int airDiv_c::CommandPointsUsed() const { return SumOverAirGroups(*this, AirGroupCommandPointCost); }

// LevelRank gives 0, 1 or 2, which must match the three entries of each table. A corps-level AOG
// has rank 1 and a limit of 180 for a player below kSideSoviet, or 120 otherwise.
int airDiv_c::CommandPointLimit() const {
  // By rank, from the lowest.
  constexpr Array<int, 3> kAxisLimits = {{45, 180, 450}};
  constexpr Array<int, 3> kSovietLimits = {{45, 120, 600}};
  return player < kSideSoviet ? kAxisLimits[LevelRank()] : kSovietLimits[LevelRank()];
}

int airDiv_c::CountAirGroups(bool subtree) const {
  const auto own = [](const airDiv_c& div) { return static_cast<int>(div.groups.size()); };
  return subtree ? SumOverAirDivs(*this, own) : own(*this);
}

// The subtree sum adds up the lengths of the child lists, which gives the number of AOGs below
// this one: two children, one of which has three of its own, make 2 + 3 = 5.
int airDiv_c::CountChildren(bool subtree) const {
  const auto own = [](const airDiv_c& div) { return static_cast<int>(div.children.size()); };
  return subtree ? SumOverAirDivs(*this, own) : own(*this);
}

int airDiv_c::CountBases(bool subtree) const {
  const auto own = [](const airDiv_c& div) { return static_cast<int>(div.bases.size()); };
  return subtree ? SumOverAirDivs(*this, own) : own(*this);
}

int airDiv_c::CountAircraft(bool subtree) const {
  if (subtree) return SumOverAirGroups(*this, AirGroupAircraftCount);
  int aircraft = 0;
  for (AirGroupId group : groups) aircraft += AirGroupAircraftCount(group);
  return aircraft;
}

// A group counts for as long as its transferTo is set. ExecuteAirTransfer asks before and after
// the flights and takes the difference as the number that moved.
int airDiv_c::CountTransferring() const {
  return SumOverAirGroups(*this, [](AirGroupId group) { return gAirGroups[group].transferTo > 0; });
}

// The ready pilots without a group are gathered once and then tested against each group. The sum
// is one of matches, so a pilot who fits three groups adds 3.
int airDiv_c::CountFreePilots() const {
  std::vector<PilotId> free;
  for (PilotId id : PilotIds()) {
    if (gPilots[id].status == kPilotReady && gPilots[id].group <= 0) free.push_back(id);
  }
  return SumOverAirGroups(*this, [&](AirGroupId group) {
    return static_cast<int>(
        std::ranges::count_if(free, [=](PilotId pilot) { return PilotFitsAirGroup(pilot, group); }));
  });
}

int airDiv_c::WeightedAircraft(bool useToe) const {
  return SumOverAirGroups(*this, [=](AirGroupId group) { return AirGroupWeightedAircraft(group, useToe); });
}

airDivStrength_s airDiv_c::GetStrength(AircraftId modelFilter, bool countAll) const {
  airDivStrength_s strength;
  ForEachAirGroup(*this, [&](AirGroupId id) {
    const airGroup_s& group = gAirGroups[id];
    // A filter of 0 lets every aircraft type through.
    if (modelFilter != 0 && group.airType != modelFilter) return;
    strength.ready += group.ready;
    strength.damaged += group.damaged;
    strength.reserve += group.reserve;
    strength.aircraft += AirGroupAircraftCount(id);
    strength.authorised += GetAirGroupToeSize(id);
    // countAll affects the role totals only. A group with 20 ready, 5 in reserve and 3 damaged
    // adds 20 to its role without it and 28 with it.
    RoleTotalOf(strength, id) += group.ready + (countAll ? group.reserve + group.damaged : 0);
  });
  return strength;
}

// Also true when there is no group to look at, as all_of holds for an empty list.
bool airDiv_c::IsDepleted() const { return std::ranges::all_of(ListAirGroups(), IsAirGroupDepleted); }

bool airDiv_c::IsAllRole5() const { return IsLowLevelOfRole(*this, kAircraftRecon); }

bool airDiv_c::IsAllRole8() const { return IsLowLevelOfRole(*this, kAircraftTransport); }

// An answer of -1 covers both no role at all and more than one.
int airDiv_c::SingleRole() const { return aircraftRoles.size() == 1 ? *aircraftRoles.begin() : -1; }

std::map<AircraftId, int> airDiv_c::MergedAircraftCounts() const {
  std::map<AircraftId, int> merged;
  ForEachAirDiv(*this,
                [&](const airDiv_c& div) { merged.insert(div.aircraftCounts.begin(), div.aircraftCounts.end()); });
  return merged;
}

std::vector<AirGroupId> airDiv_c::ListAirGroups(bool free) const {
  if (!free) return ListGroupsWhere(*this, [](const airGroup_s&) { return true; });
  std::vector<AirGroupId> found;
  AppendFreeGroups(*this, found);
  return found;
}

std::vector<AirGroupId> airDiv_c::ListTransferringGroups(bool onlyPlanned) const {
  return ListGroupsWhere(*this, [=](const airGroup_s& group) { return !onlyPlanned || group.transferTo > 0; });
}

// A group about to move counts at both ends: one that sits at base 7 and is bound for base 9 is
// listed for either.
std::vector<AirGroupId> airDiv_c::ListGroupsAtBase(UnitId base) const {
  return ListGroupsWhere(*this,
                         [=](const airGroup_s& group) { return group.base == base || group.transferTo == base; });
}

std::vector<UnitId> airDiv_c::ListBaseUnits() const {
  std::vector<UnitId> found;
  ForEachAirDiv(*this, [&](const airDiv_c& div) { found.insert(found.end(), div.bases.begin(), div.bases.end()); });
  return found;
}

std::vector<UnitId> airDiv_c::ListActiveBases(bool afterTransfers) const {
  const auto baseOf = [=](AirGroupId id) -> UnitId {
    const airGroup_s& group = gAirGroups[id];
    return afterTransfers && group.transferTo > 0 ? group.transferTo : group.base;
  };
  std::vector<UnitId> found;
  ForEachAirDiv(*this, [&](const airDiv_c& div) {
    for (UnitId base : div.bases) {
      // The base must be used by a group of the same AOG; a group of its parent or child does not
      // make it active.
      if (std::ranges::find(div.groups, base, baseOf) != div.groups.end()) found.push_back(base);
    }
  });
  return found;
}

std::vector<AirBasePair> airDiv_c::ListTransferPairs() const {
  std::vector<AirBasePair> pairs;
  for (AirGroupId id : ListTransferringGroups(/*onlyPlanned=*/true)) {
    const AirBasePair out{gAirGroups[id].base, gAirGroups[id].transferTo};
    // The way back counts as the same pair. One group flying from base 7 to 9 and another from 9
    // to 7 yield a single entry, in the direction found first.
    const AirBasePair back{out.to, out.from};
    if (std::ranges::none_of(pairs, [&](AirBasePair pair) { return pair == out || pair == back; }))
      pairs.push_back(out);
  }
  return pairs;
}

std::vector<PilotId> airDiv_c::ListPilots() const { return ListRecordsOf(groups, gPilots); }

std::vector<PlaneId> airDiv_c::ListPlanes() const { return ListRecordsOf(groups, gPlanes); }

}  // namespace qv
