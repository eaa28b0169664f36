/*
 * Turns the air groups into a support load for their bases, and that load into a TOE limit for the
 * ground crews. A group's load comes from its weekly ammunition, its aircraft and a flat share.
 * AirBaseSupportLoad scans the groups for one base and resizes it, while AirBaseSupportLoads fills
 * a table for all bases in one pass and leaves the resizing to its callers.
 */
#include "game/turn/economy/air_base_load.h"

#include <algorithm>

#include "engine/saturate.h"
#include "game/air/air_group.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {
namespace {

constexpr int kUsualGroupSize = 16;
constexpr int kSortiesPerWeek = 8;
constexpr int kPoundsPerAirman = 25;
constexpr int kAmmoPerSupportSquad = 20'000;
constexpr int kSupportPerGroup = 12;
// Size classes from this one on need no support.
constexpr int kAirSizeSection = 4;

// Planes in reserve do not count, and more engines mean fewer sorties. 1,000 pounds per sortie, 20
// planes and 2 engines need 1000 * 20 * 8 / 2 = 80,000 pounds.
int WeeklyNeed(AirGroupId id, int perSortie) {
  const airGroup_s& group = gAirGroups[id];
  const int planes = std::min(group.ready + group.damaged, AuthorisedPlanes(id));
  return perSortie * planes * kSortiesPerWeek / std::max<int>(gAircraft.get(group.airType).engineNum, 1);
}

bool NeedsSupport(const airGroup_s& group) { return group.delay < 1 && group.type < kAirSizeSection; }

// The groups that are marked would come to the base or, when they are there, leave it.
int PlannedLoadChange(UnitId base) {
  const hexUnitList_s& plan = gGame.transportStack;
  int change = 0;
  for (int i = 0; i < plan.Size(); ++i) {
    const AirGroupId id = plan.ids[i];
    if (!plan.flags[i] || !AirGroupIds().contains(id) || gAirGroups[id].type == kAirSizeSection) continue;
    const int load = AirGroupLoad(id) - gAirGroups[id].flying;
    // A marked group that is not at this base counts as coming to it, whatever its own transfer
    // target says.
    change += gAirGroups[id].base == base ? -load : load;
  }
  return change;
}

}  // namespace

int AuthorisedPlanes(AirGroupId group) {
  const int size = GetAirGroupToeSize(group);
  return size > 0 ? size : kUsualGroupSize;
}

int AirGroupAmmoNeed(AirGroupId group) { return WeeklyNeed(group, AirGroupSortieAmmo(group)); }

int AirGroupFuelNeed(AirGroupId group) { return WeeklyNeed(group, AirGroupSortieFuel(group)); }

int AirGroupCrewSupply(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return gAircraft.get(group.airType).crew * std::min<int>(group.pilotNum, AuthorisedPlanes(id)) * kPoundsPerAirman;
}

int AirGroupLoad(AirGroupId group) {
  // A weekly need of 80,000 pounds and an aircraft count of 20 give 4 + 20 + 12 = 36.
  return AirGroupAmmoNeed(group) / kAmmoPerSupportSquad + AirGroupAircraftCount(group) + kSupportPerGroup;
}

int AirBaseSupportLoad(UnitId base, bool planning, AirGroupId counted) {
  if (base < 1) return 0;
  // Answers before the resizing below, so asking about a plan leaves the base as it is.
  if (planning) return PlannedLoadChange(base);
  int load = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    const bool incoming = counted == kBasedAndIncomingAirGroups ? group.transferTo == base : id == counted;
    if ((group.base == base || incoming) && NeedsSupport(group)) load += AirGroupLoad(id);
  }
  ResizeAutomaticAirBase(base, load);
  return load;
}

Vector<int> AirBaseSupportLoads(AirGroupId counted) {
  Vector<int> loads(kUnitSlots);
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (!NeedsSupport(group)) continue;
    const auto addTo = [&](UnitId base) {
      if (UnitIds().contains(base)) loads[base] += AirGroupLoad(id);
    };
    addTo(group.base);
    // Without the second test, a group whose transfer target is its own base would be counted
    // twice.
    if (counted == kBasedAndIncomingAirGroups && group.transferTo != group.base) addTo(group.transferTo);
  }
  return loads;
}

void ResizeAutomaticAirBase(UnitId id, int load) {
  unit_s& base = gUnits[id];
  // The added 1 keeps the limit above zero: load 0 gives 1, which the replacement run treats as a
  // base with nothing to fill, and load 36 gives 37.
  if (base.autoAvSupport) base.maxTOE = Saturate<std::uint8_t>(std::min(load + 1, 100));
}

void SetAirBaseTargetPercent(UnitId id, int load) {
  unit_s& base = gUnits[id];
  const oblist_s& toe = ToeOf(base);
  const ElementId crews = FindAircraftElementKind(base.nat);
  base.maxTOE = 0;
  for (int line = 0; line < kElementSlots; ++line) {
    if (toe.sqd[line] != crews || toe.sqdNum[line] < 1) continue;
    // The first line with the nation's crews decides: a load of 36 on a line of 120 gives 30
    // percent. Without such a line the limit stays 0.
    base.maxTOE = Saturate<std::uint8_t>(std::min(load * 100 / toe.sqdNum[line], 100));
    return;
  }
}

int CountUnitAircraftElements(UnitId base, bool weighted, bool withDamaged) {
  int count = 0;
  for (const elementSlot_s& slot : gUnits[base].sqd) {
    if (ElementClass(slot.u) != kClassAirSupport) continue;
    const int squads = withDamaged ? ElementsInSlot(slot) : slot.num;
    // 50 squads with 5 disrupted and a fatigue of 20 count as 80 * 45 / 100 = 36.
    count += weighted ? (100 - std::min<int>(slot.fat, 100)) * (squads - slot.dis) / 100 : squads;
  }
  return count;
}

ElementId FindAircraftElementKind(NationId nation) {
  for (ElementId element : ElementsOfClass(kClassAirSupport)) {
    if (gGroundElements[element].nat == nation) return element;
  }
  return 0;
}

}  // namespace qv
