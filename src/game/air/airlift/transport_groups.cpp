// The air groups that can fly a planned transport, and which of them the plan table sends.

#include "game/air/airlift/transport_groups.h"

#include <algorithm>

#include "game/air/air_group.h"
#include "game/air/airlift/planning_modes.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_distance.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Builds the list of air groups for a planned transport and keeps it in step with the plan table
// in the game record. Rebuild first adds the groups the owning mode accepts, then has
// SelectMissionAirGroups fill the table and marks the groups found there. Toggle and
// SetAllSelected write a choice to both the entry and the table, then disarm the next Rebuild so
// that it does not overwrite them. The totals are worked out from the entries on each call.
constexpr int kPoundsPerLoad = 500;

const aircraft_s& ModelOf(AirGroupId group) { return gAircraft.get(gAirGroups.get(group).airType); }

bool IsListable(const airGroup_s& group) {
  return group.player == gGame.side && group.delay < 1 && group.theaterBox < 1 && group.renameGroup < 1 &&
         IsUnitOnMap(group.base);
}

}  // namespace

bool CarriesFreight(AirGroupId group) {
  const int role = ModelOf(group).type;
  return role == kAircraftTransport || role == kAircraftLevelBomber;
}

bool CarriesTroops(AirGroupId group) {
  constexpr int kLeastTroopLoad = 2000;
  const aircraft_s& model = ModelOf(group);
  return model.type == kAircraftTransport && model.maxLoad >= kLeastTroopLoad;
}

void TransportGroupList::Clear() { entries.clear(); }

void TransportGroupList::Rebuild(UnitId stagingBase, Hex destination, UnitId cargo) {
  // The skipped call leaves entries, distances and table untouched even if its arguments have
  // changed; it only arms the next one.
  if (!rebuildArmed) {
    rebuildArmed = true;
    return;
  }
  entries.clear();
  hexUnitList_s& plan = gGame.transportStack;
  plan.Clear();
  for (const AirGroupId id : AirGroupIds())
    if (IsListable(gAirGroups[id]) && owner_->IsTransportGroup(id)) Add(id, stagingBase, destination);

  if (IsHexOnMap(destination) && IsUnitOnMap(stagingBase)) {
    // SelectMissionAirGroups is passed only the cargo, so both ends of the flight are put in the
    // table before the call, and the chosen ids are read from it afterwards.
    plan.target = destination;
    const Hex origin = GetUnitHex(stagingBase);
    plan.x = origin.x;
    plan.y = origin.y;
    SelectMissionAirGroups(cargo);
    // The first id below 1 ends the plan, even if the table has more slots.
    for (int i = 0; i < plan.Size() && plan.ids[i] >= 1; ++i) {
      // A planned group that the mode itself did not accept, such as an escort, gets its entry
      // here. The reference must not be kept past the next Add, which may move the vector's
      // storage.
      transportGroupEntry_s& entry = Add(plan.ids[i], stagingBase, destination);
      entry.inPlan = 1;
      entry.selected = plan.flags[i] > 0 ? 1 : 0;
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [destination](const auto& a, const auto& b) { return CompareTransportGroups(a, b, destination); });
}

transportGroupEntry_s& TransportGroupList::Add(AirGroupId group, UnitId stagingBase, Hex destination) {
  const auto found = std::find_if(entries.begin(), entries.end(), [group](const auto& e) { return e.group == group; });
  // An entry already present is returned unchanged, so a group is never listed twice.
  if (found != entries.end()) return *found;
  transportGroupEntry_s entry;
  entry.group = group;
  if (IsHexOnMap(destination)) {
    // The two legs are added before the fraction is dropped: 35 and 28 tenths give 6.3 and so 6
    // hexes, where cutting each leg first would give 5.
    entry.distance = static_cast<int>(UnitDistanceTenths(gAirGroups.get(group).base, stagingBase) / 10.0 +
                                      UnitToHexDistanceTenths(stagingBase, destination) / 10.0);
  }
  entry.travelPercent = AirGroupTransferPercent(group);
  return entries.emplace_back(entry);
}

int TransportGroupList::Capacity() const {
  int pounds = 0;
  for (const transportGroupEntry_s& entry : entries) {
    if (!entry.selected || !entry.inPlan || !CarriesFreight(entry.group)) continue;
    const aircraft_s& model = ModelOf(entry.group);
    // A bomber carries half its load as freight.
    const int perAircraft = model.type == kAircraftTransport ? model.maxLoad : model.maxLoad / 2;
    // Only ready aircraft count: four bombers with a load of 5,000 pounds add 4 * 2,500 = 10,000
    // pounds, or 20 loads.
    pounds += perAircraft * gAirGroups.get(entry.group).ready;
  }
  if (pounds <= 0) return pounds;
  // A small lift is raised to one load, because BasePlanValid refuses a capacity below 1: 300
  // pounds would otherwise divide to 0.
  return std::max(1, pounds / kPoundsPerLoad);
}

int TransportGroupList::TransportPlanes() const {
  int planes = 0;
  // Unlike Capacity, this does not ask for `inPlan`, so a group switched on by hand outside the
  // plan is counted.
  for (const transportGroupEntry_s& entry : entries)
    if (entry.selected && CarriesFreight(entry.group)) planes += gAirGroups.get(entry.group).ready;
  return planes;
}

int TransportGroupList::EscortPlanes() const {
  int planes = 0;
  for (const transportGroupEntry_s& entry : entries)
    if (entry.selected && !CarriesFreight(entry.group)) planes += gAirGroups.get(entry.group).ready;
  return planes;
}

void TransportGroupList::SetPlanFlag(AirGroupId group, bool selected) {
  hexUnitList_s& plan = gGame.transportStack;
  // A group that is not in the table has no flag to set, and only its entry carries the selection.
  if (const int index = plan.IndexOf(group); index >= 0) plan.flags[index] = selected ? 1 : 0;
}

void TransportGroupList::SetAllSelected(bool selected) {
  for (transportGroupEntry_s& entry : entries) {
    if (!entry.inPlan) continue;
    entry.selected = selected ? 1 : 0;
    SetPlanFlag(entry.group, selected);
  }
  rebuildArmed = false;
}

bool TransportGroupList::Toggle(AirGroupId group) {
  // The next rebuild is disarmed even when the group turns out not to be listed.
  rebuildArmed = false;
  const auto found = std::find_if(entries.begin(), entries.end(), [group](const auto& e) { return e.group == group; });
  if (found == entries.end()) return false;
  found->selected = found->selected ? 0 : 1;
  SetPlanFlag(group, found->selected != 0);
  return true;
}

bool TransportGroupList::AllPlannedSelected() const {
  // True when nothing is planned, whereas AnyPlannedSelected is then false.
  return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return !e.inPlan || e.selected; });
}

bool TransportGroupList::AnyPlannedSelected() const {
  return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.inPlan && e.selected; });
}

bool CompareTransportGroups(const transportGroupEntry_s& a, const transportGroupEntry_s& b, Hex destination) {
  if (a.inPlan != b.inPlan) return a.inPlan > b.inPlan;
  if (a.selected != b.selected) return a.selected > b.selected;
  const unsigned roleA = ModelOf(a.group).type;
  const unsigned roleB = ModelOf(b.group).type;
  if (roleA != roleB) return roleA > roleB;
  if (IsHexOnMap(destination)) return a.distance < b.distance;
  const auto untravelled = [](const transportGroupEntry_s& e) {
    // A group at 60 percent with 10 ready aircraft scores 400 and goes before one at 20 percent
    // with 4, which scores 320.
    return (100 - e.travelPercent) * gAirGroups.get(e.group).ready;
  };
  return untravelled(a) > untravelled(b);
}

}  // namespace qv
