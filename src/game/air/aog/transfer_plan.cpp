/*
 * Plans the moves of air groups between bases, using two records: the destinations in an AOG's
 * transferPlan and the transferTo of each group. CollectTargetBases fills targetBases from a box
 * of hexes; ApplyMovePlan turns these into destinations and has AssignAirGroup look for one for
 * each group on offer. Rebuild goes the other way and derives the destinations from transferTo.
 * Nothing flies here: the groups' own base is read but not changed.
 */
#include "game/air/aog/transfer_plan.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "game/air/aog/subtree.h"
#include "game/air/aog/transfers.h"
#include "game/data/air_group.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

namespace {

// Beyond the map, so that a box around no bases has its centre off the map.
constexpr int kFarCorner = 999;

// The owner's own groups are about to leave, so they take room only where they are bound.
int RoomFor(AirDivId owner, UnitId base, AirGroupId extraGroup = 0) {
  return gAirDivs.GetAirBase(base).FreeCapacity(/*countArriving=*/true, /*byToe=*/true, owner, extraGroup);
}

// Counts from the box's corner, so that places in two boxes can be compared wherever the boxes
// lie.
Hex PlaceInBox(UnitId base, const HexBox& box) { return {GetUnitX(base) - box.left, GetUnitY(base) - box.top}; }

void AddOnce(transferDest_s& destination, AirGroupId group) {
  if (std::ranges::count(destination.groups, group) == 0) destination.groups.push_back(group);
}

}  // namespace

// Bases at (10, 20) and (14, 22) give the box 10, 20, 14, 22, or 9, 19, 15, 23 when widened. The
// tests below keep widening from moving an edge into row or column 0, or into the last row or
// column.
HexBox ComputeHexBounds(std::span<const UnitId> bases, bool widen) {
  HexBox box{kFarCorner, kFarCorner, 0, 0};
  for (UnitId base : bases) {
    const Hex hex = GetUnitHex(base);
    box = {std::min(box.left, hex.x), std::min(box.top, hex.y), std::max(box.right, hex.x),
           std::max(box.bottom, hex.y)};
  }
  if (!widen) return box;
  if (box.left > 1) --box.left;
  if (box.top > 1) --box.top;
  if (box.right < kMapColumns - 2) ++box.right;
  if (box.bottom < kMapRows - 2) ++box.bottom;
  return box;
}

// Looks at the AOG's own groups, not at its children's. Destinations stand in the order in which
// the groups first name them.
void transferPlan_c::Rebuild(AirDivId owner) {
  destinations.clear();
  for (AirGroupId group : gAirDivs.divs.get(owner).groups) {
    const UnitId base = gAirGroups[group].transferTo;
    if (base <= 0) continue;
    if (const auto known = std::ranges::find(destinations, base, &transferDest_s::base); known != destinations.end()) {
      AddOnce(*known, group);
    } else {
      AddDestination({{group}, base});
    }
  }
  active = !destinations.empty();
}

void transferPlan_c::AddDestination(const transferDest_s& destination) { destinations.push_back(destination); }

int transferPlan_c::CollectTargetBases(AirDivId owner, const HexBox& box) {
  const Side side = gAirDivs.divs.get(owner).player;
  // Each call starts the list afresh, so a caller that goes over several boxes keeps only the last
  // one's bases and has to add up the answers itself.
  targetBases.clear();
  int room = 0;
  // The upper ends are exclusive, hence the + 1. The clamps allow a box that hangs over the map's
  // edges.
  for (const int x : IdRange(std::max(box.left, 0), std::min(box.right + 1, kMapColumns))) {
    for (const int y : IdRange(std::max(box.top, 0), std::min(box.bottom + 1, kMapRows))) {
      const UnitId base = IsHexOnMap({x, y}) ? FriendlyAirBaseAt({x, y}, side) : 0;
      if (base == 0) continue;
      // A base without room is still listed. Its negative room counts as zero below, so that it
      // cannot eat up the room of another base.
      targetBases.push_back(base);
      room += std::max(RoomFor(owner, base), 0);
    }
  }
  return room;
}

void transferPlan_c::AddTargetBases() {
  for (UnitId base : targetBases) AddDestination({{}, base});
  if (!targetBases.empty()) active = true;
}

bool transferPlan_c::AssignAirGroup(AirDivId owner, AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const Hex oldPlace = PlaceInBox(group.base, gAirDivs.divs.get(owner).hexBounds);
  transferDest_s* best = nullptr;
  std::tuple<int, int, int> bestScore;
  for (transferDest_s& destination : destinations) {
    const int room = RoomFor(owner, destination.base, id);
    if (room == airBase_c::kFull) return false;
    // Between bases with as much room, the group keeps its place in the formation.
    const Hex place = PlaceInBox(destination.base, targetRect);
    // Tuples compare from the left: room decides first, then the shift in x, then the shift in y.
    // With equal room and an old place of (2, 1), a base at (2, 3) scores 0, -2 after the room and
    // beats one at (3, 1), which scores -1, 0. On a full tie the earlier destination stays.
    const std::tuple score(room, -std::abs(place.x - oldPlace.x), -std::abs(place.y - oldPlace.y));
    if (!best || score > bestScore) {
      best = &destination;
      bestScore = score;
    }
  }
  // A group that already sits at the best base has nowhere to fly and does not count as assigned.
  if (!best || best->base == group.base) return false;
  AddOnce(*best, id);
  group.transferTo = static_cast<std::int16_t>(best->base);
  return true;
}

// Leaves the groups' transferTo alone; RemoveBaseFromPlans resets it for the AOG's own groups.
void transferPlan_c::RemoveBase(UnitId base) {
  std::erase_if(destinations, [=](const transferDest_s& destination) { return destination.base == base; });
  if (destinations.empty()) active = false;
}

// The destinations are the only guide to whose transferTo must be reset, so they are walked before
// they are dropped. targetBases and targetRect stay as they are.
void transferPlan_c::Clear() {
  for (const transferDest_s& destination : destinations) {
    for (AirGroupId group : destination.groups) gAirGroups[group].transferTo = 0;
  }
  destinations.clear();
  active = false;
}

int airDiv_c::AssignToPlan() {
  int assigned = 0;
  ForEachAirDiv(*this, [&](airDiv_c& div) {
    // A child's old plan must go before its groups are offered to this one. Done afterwards, Clear
    // would wipe the transferTo that AssignAirGroup had just set.
    if (&div != this) div.transferPlan.Clear();
    for (AirGroupId group : div.groups) assigned += transferPlan.AssignAirGroup(Id(), group);
  });
  return assigned;
}

// With nothing assigned, the destinations that AddTargetBases has just added are dropped again,
// and neither Recompute nor the map refresh runs.
void airDiv_c::FinishMovePlan(int assigned) {
  if (assigned == 0) return transferPlan.Clear();
  Recompute();
  RefreshAirDivMapData();
}

// Expects targetBases to have been filled by CollectTargetBases.
void airDiv_c::ApplyMovePlan() {
  transferPlan.AddTargetBases();
  FinishMovePlan(AssignToPlan());
}

bool airDiv_c::ApplyMovePlan(UnitId base, std::span<const AirGroupId> marked) {
  const auto offer = [this](std::span<const AirGroupId> offered) {
    int assigned = 0;
    for (AirGroupId group : offered) assigned += transferPlan.AssignAirGroup(Id(), group);
    return assigned;
  };
  transferPlan.AddTargetBases();
  int assigned = offer(marked);
  // The groups at the base stand in only if no marked group could be placed; a single success is
  // enough to leave them out.
  if (assigned == 0) assigned = offer(ListGroupsAtBase(base));
  FinishMovePlan(assigned);
  return assigned > 0;
}

void airDiv_c::CancelTransfers() {
  ForEachAirDiv(*this, [](airDiv_c& div) {
    if (div.transferPlan.active) div.transferPlan.Clear();
  });
  Recompute();
}

void airDivList_c::RemoveBaseFromPlans(UnitId base) {
  for (airDiv_c& div : divs) {
    if (div.player != gUnits.get(base).player || !div.transferPlan.active) continue;
    div.transferPlan.RemoveBase(base);
    // Or the next Recompute would plan the flight again.
    for (AirGroupId group : div.groups) {
      if (gAirGroups[group].transferTo == base) gAirGroups[group].transferTo = 0;
    }
  }
}

bool PlanTransferToHex(AirDivId id, std::span<const AirGroupId> groups, Hex hex) {
  airDiv_c* const div = gAirDivs.Find(id);
  const UnitId base = div ? FriendlyAirBaseAt(hex, div->player) : 0;
  if (base == 0 || groups.empty()) return false;
  div->transferPlan.AddDestination({{groups.begin(), groups.end()}, base});
  return true;
}

void CancelRebase(std::span<const AirGroupId> groups) {
  for (AirGroupId id : groups) {
    airGroup_s& group = gAirGroups[id];
    // Groups without a planned transfer are passed over, which spares a Recompute for each.
    if (group.transferTo <= 0) continue;
    group.transferTo = 0;
    // transferTo is already 0 at this point, so Recompute finds the transfer gone.
    if (airDiv_c* div = gAirDivs.Find(group.airDivIndex)) div->Recompute();
    RefreshAirDivMapData();
  }
}

}  // namespace qv
