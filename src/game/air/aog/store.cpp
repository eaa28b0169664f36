/*
 * Owns the list of AOGs and keeps every link into it right. An AOG's id is its index, with 0
 * meaning none, so inserting or deleting a record renumbers those behind it, and the links held by
 * groups, units, child AOGs, assignments and the selection have to move along. The recompute
 * methods derive an AOG's bases, aircraft counts and map box from its list of groups.
 */
#include <algorithm>
#include <functional>

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/subtree.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"

namespace qv {

constinit airDivList_c gAirDivs;

namespace {

bool StandsOnMap(AirGroupId id) {
  // The id test stands first because the other two index the group table.
  return AirGroupIds().contains(id) && gAirGroups[id].theaterBox < 1 && IsUnitOnMap(gAirGroups[id].base);
}

// Every link to an AOG that an air group or a unit holds.
template <class Visit>
void ForEachMemberLink(const Visit& visit) {
  for (airGroup_s& group : gAirGroups) visit(group.airDivIndex);
  for (unit_s& unit : gUnits) visit(unit.airDivIndex);
}

void ClearReferencesTo(AirDivId id) {
  ForEachMemberLink([id](AirDivId& link) {
    if (link == id) link = 0;
  });
  for (airDiv_c& div : gAirDivs.divs) {
    if (div.parent == id) div.SetParent(0);
  }
  RemoveAirDivAssignments(id);
  ForgetAirDivSelection(id);
}

void ShiftReferences(AirDivId first, int step) {
  // A link beyond the store names nothing, and must not come to name something.
  const auto shift = [=](AirDivId& link) {
    // With ids 1 to 5, deleting 3 shifts from 4 on by -1: a link to 5 becomes 4, and a stray 9
    // becomes 0. IsValid must still see the old size, so callers shift before they change the
    // list.
    if (link >= first) link = gAirDivs.IsValid(link) ? link + step : 0;
  };
  ForEachMemberLink(shift);
  for (airDiv_c& div : gAirDivs.divs) shift(div.parent);
  RenumberAirDivAssignments(first, step);
  ShiftAirDivSelection(first, step);
}

}  // namespace

void RefreshAirDivMapData() {
  ++gAirDivs.revision;
  gRedrawPending = true;
}

AirDivId airDiv_c::Id() const { return gAirDivs.IndexOf(this); }

void airDiv_c::Recompute() {
  // Two passes, so that the whole subtree has current bases before the first box is computed.
  ForEachAirDiv(*this, std::mem_fn(&airDiv_c::RecomputeOwnData));
  ForEachAirDiv(*this, std::mem_fn(&airDiv_c::RecomputeBounds));
}

void airDiv_c::RecomputeOwnData() {
  std::erase_if(groups, [](AirGroupId group) {
    if (StandsOnMap(group)) return false;
    // The group's own link goes together with its place in the list, so the two sides keep
    // agreeing.
    if (gAirGroups.contains(group)) gAirGroups[group].airDivIndex = 0;
    return true;
  });
  bases.clear();
  aircraftCounts.clear();
  aircraftRoles.clear();
  existingProfiles.clear();
  for (AirGroupId id : groups) {
    const airGroup_s& group = gAirGroups[id];
    const aircraft_s& model = gAircraft.get(group.airType);
    aircraftCounts[group.airType] += AirGroupAircraftCount(id);
    aircraftRoles.insert(model.type);
    existingProfiles.insert(model.airProfile);
    bases.insert(group.base);
    // A group with a transfer target counts at both ends, its present base and the target.
    if (UnitIds().contains(group.transferTo)) bases.insert(group.transferTo);
  }
  // Comes last, when the groups and bases are up to date.
  transferPlan.Rebuild(Id());
}

// An AOG without groups keeps its last box, by which its neighbours are still found.
void airDiv_c::RecomputeBounds() {
  const std::vector<UnitId> occupied = ListActiveBases(/*afterTransfers=*/false);
  if (!occupied.empty()) hexBounds = ComputeHexBounds(occupied, /*widen=*/true);
}

AirDivId airDivList_c::IndexOf(const airDiv_c* div) const {
  if (!div) return 0;
  // std::less orders even pointers from unrelated objects, for which a plain < gives no dependable
  // answer. A record outside the list yields Count(), one past the last id.
  const bool inStore = !std::less()(div, divs.data()) && std::less()(div, divs.data() + Count());
  return inStore ? static_cast<AirDivId>(div - divs.data()) : Count();
}

AirDivId airDivList_c::FindByName(std::u16string_view name) const {
  // With equal names the lowest index wins. A failed search gives -1, not the 0 that means none
  // elsewhere.
  const auto found = std::ranges::find(divs, name, &airDiv_c::name);
  return found == divs.end() ? -1 : IndexOf(&*found);
}

std::vector<AirDivId> airDivList_c::ListDetachedAirDivs() const {
  std::vector<AirDivId> detached;
  for (AirDivId id : IdRange(1, Count())) {
    const airDiv_c& div = divs[id];
    if (div.level == kAirDivArmyLevel || div.delay > 0) continue;
    if (div.player == gGame.side && div.parent <= 0) detached.push_back(id);
  }
  return detached;
}

void airDivList_c::Clear() {
  divs.release();
  ClearAirDivSelection();
}

void airDivList_c::Refresh() {
  // Each pass finishes before the next starts: all bases are current before the first box is
  // computed, and all boxes before the first AOG can be dropped.
  for (airDiv_c& div : divs) div.RecomputeOwnData();
  for (airDiv_c& div : divs) div.RecomputeBounds();
  for (airDiv_c& div : divs) div.DropIfEmpty();
}

AirDivId airDivList_c::Append() {
  // Slot 0 is never handed out: an empty list grows to two records and returns 1, and a list of
  // five grows to six and returns 5.
  divs.resize(std::max(Count(), 1) + 1);
  return Count() - 1;
}

void airDivList_c::InsertSlot(AirDivId id) {
  if (divs.empty()) divs.emplace_back();
  // An id equal to Count() is allowed and adds the record at the end.
  if (id < 1 || id > Count()) return;
  ShiftReferences(id, +1);
  divs.emplace(divs.begin() + id);
  RebuildTree();
}

void airDivList_c::Delete(AirDivId id) {
  if (!IsValid(id)) return;
  // Clearing comes before shifting, or links to the next AOG would already bear this id and be
  // cleared as well. The record is erased only after both, while the old ids still hold.
  ClearReferencesTo(id);
  ShiftReferences(id + 1, -1);
  divs.erase(divs.begin() + id);
  RebuildTree();
  Refresh();
}

// Empties the record but keeps its slot, so no other AOG changes its id. AOGs below it are left
// without a parent.
void airDivList_c::ResetSlot(AirDivId id) {
  if (!IsValid(id)) return;
  ClearReferencesTo(id);
  divs[id] = {};
  RebuildTree();
}

}  // namespace qv
