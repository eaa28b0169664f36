/*
 * Keeps air HQ units, the AOGs they head and the air groups under them linked to each other. An
 * AOG names its HQ, the unit names its AOG through airDivIndex, and a group carries both an AOG
 * index and an airHQ of its own, so a change must keep these in step. Retiring an HQ picks the
 * heir first, then moves units, groups and child AOGs, and deletes the old AOG last. Supply
 * priority flows from an AOG's HQ through its groups to the air bases they use.
 */
#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/subtree.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"

namespace qv {

namespace {

constexpr int kFarthestHeir = 998;  // hexes

bool IsAirHqOnMap(UnitId unit) { return UnitIds().contains(unit) && UnitIsAirHq(unit) && IsUnitOnMap(unit); }

// Its higher air HQ, else the nearest of its own kind that heads an AOG; 0 when there is none.
UnitId FindHeirHq(UnitId leaving) {
  const unit_s& hq = gUnits[leaving];
  const int higherLevel = gUnits.get(hq.hhq).hq;
  if ((higherLevel == kHqArmy || higherLevel == kHqCorps) && hq.hhq != leaving && IsAirHqOnMap(hq.hhq)) return hq.hhq;

  UnitId nearest = 0;
  // Starts one past the limit, so an HQ exactly 998 hexes away still qualifies. The strict
  // comparison below keeps the first one found on a tie.
  int nearestDistance = kFarthestHeir + 1;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& other = gUnits[id];
    if (id == leaving || other.airDivIndex <= 0 || other.nat != hq.nat || other.hq != hq.hq) continue;
    if (!IsAirHqOnMap(id)) continue;
    if (const int distance = DistanceUnitToUnit(id, leaving); distance < nearestDistance) {
      nearest = id;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void HandOverUnits(UnitId leaving, UnitId heir) {
  for (UnitId id : UnitsUnder(leaving)) {
    // An heir that served under the HQ cannot command itself.
    SetUnitHq(id, id == heir ? gUnits[leaving].hhq : heir);
    if (heir == 0 && !UnitIsAirHq(id)) gUnits[id].theaterBox = ReserveBoxOf(gUnits[id].player);
  }
}

// Goes by each group's own index, not the AOG's list, so a group missing from that list moves too.
// The count check keeps the heir's list free of duplicates.
void HandOverGroups(AirDivId leaving, airDiv_c* heir) {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.airDivIndex != leaving) continue;
    group.airDivIndex = gAirDivs.IndexOf(heir);
    if (heir && std::ranges::count(heir->groups, id) == 0) heir->groups.push_back(id);
  }
  gAirDivs.divs[leaving].groups.clear();
}

// Matches on airHQ, not on the AOG. It runs after HandOverGroups, so with no heir its zeroed AOG
// index is the one that stands.
void ReplaceGroupsHq(UnitId leaving, UnitId heir) {
  for (airGroup_s& group : gAirGroups) {
    if (group.airHQ != leaving) continue;
    group.airHQ = heir;
    if (heir > 0) continue;
    group.airDivIndex = group.base = group.airTask = 0;
    group.theaterBox = ReserveBoxOf(group.player);
  }
}

void RaisePriority(UnitId base, int priority) {
  if (UnitIds().contains(base) && gUnits[base].priority < priority) gUnits[base].priority = priority;
}

}  // namespace

void airDiv_c::SetHq(UnitId unit) {
  hqLink = static_cast<std::int16_t>(unit);
  if (!IsLowLevel()) hq = unit;
  if (gEditorActive && UnitIds().contains(unit)) gUnits[unit].airDivIndex = Id();
  gAirDivs.RebuildTree();
}

void airDiv_c::SetGroupsHq(UnitId unit) {
  ForEachAirGroup(*this, [=](AirGroupId group) { gAirGroups[group].airHQ = unit; });
}

UnitId GetAirGroupHq(AirGroupId group) {
  const airDiv_c* div = gAirDivs.Find(gAirGroups.get(group).airDivIndex);
  return div ? div->GetHq() : 0;
}

void SetAirGroupHq(AirGroupId group, UnitId hq) {
  if (gAirGroups[group].airHQ == hq) return;
  if (!gEditorActive && IsUnitOnMap(hq) && GetAirGroupHq(group) != hq) {
    gAirDivs.AssignAirGroup(group, gUnits[hq].airDivIndex, /*dropEmptied=*/true);
  }
  // Written last, and even when the AOG stays as it was, so the group ends up with the HQ asked
  // for.
  gAirGroups[group].airHQ = hq;
}

void airDivList_c::LinkHqByName(UnitId unit) {
  if (!UnitIds().contains(unit)) return;
  const std::u16string name = FormatUnitName(unit);
  for (airDiv_c& div : divs) {
    if (div.level != kAirDivArmyLevel || div.name != name) continue;
    div.SetHq(unit);
    gUnits[unit].airDivIndex = div.Id();
  }
}

void airDivList_c::RetireAirHq(UnitId unit) {
  const AirDivId id = gUnits.get(unit).airDivIndex;
  if (!IsValid(id)) return;
  const UnitId heirHq = FindHeirHq(unit);
  const AirDivId heirId = heirHq > 0 ? gUnits[heirHq].airDivIndex : 0;
  // An heir HQ that heads this same AOG gives no heir AOG, since the record is about to be
  // deleted.
  airDiv_c* const heir = heirId != id ? Find(heirId) : nullptr;

  HandOverUnits(unit, heirHq);
  HandOverGroups(id, heir);
  ReplaceGroupsHq(unit, heirHq);
  if (heir) {
    // Walks a copy, because SetParent may change the child list.
    for (AirDivId child : std::vector(divs[id].children)) divs[child].SetParent(heirId);
  }
  Delete(id);
}

int AirGroupSupplyPriority(AirGroupId group) {
  const UnitId hq = GetAirGroupHq(group);
  return hq > 0 ? gUnits.get(hq).priority : 0;
}

int AirBaseSupplyPriority(UnitId base) {
  int highest = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if ((group.base == base || group.transferTo == base) && IsAirGroupPresent(id)) {
      highest = std::max(highest, AirGroupSupplyPriority(id));
    }
  }
  return highest;
}

void RefreshAirBaseSupplyPriority(Side side) {
  for (unit_s& unit : gUnits) {
    // Cleared first because RaisePriority can only raise. Groups with priorities 2 and 4 leave the
    // base at 4, which would otherwise outlast the second group's departure.
    if (unit.hq == kHqAirBase && unit.player == side) unit.priority = 0;
  }
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != side || !IsAirGroupPresent(id)) continue;
    const int priority = AirGroupSupplyPriority(id);
    RaisePriority(group.base, priority);
    RaisePriority(group.transferTo, priority);
  }
}

}  // namespace qv
