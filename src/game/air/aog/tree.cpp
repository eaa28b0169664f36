/*
 * Keeps the AOGs in a tree in which each record holds its parent's id and a list of its children.
 * SetParent moves an AOG: it refuses loops, updates both child lists and then settles assignments
 * and HQs. RebuildTree restores the child lists from the parent ids, or from the HQ links when the
 * data has no parents. Searches towards the top go through FindUpwards, and the remaining
 * functions tell who may join whom and which HQ or neighbour applies.
 */
#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/data/save_version.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

namespace {

constexpr int kFirstVersionWithParents = 1122;
constexpr int kFarthestNeighbour = 998;  // hexes

// The first AOG that passes the test on the way up from `id`; 0 when the chain ends, breaks or loops first.
template <class Test>
AirDivId FindUpwards(AirDivId id, const Test& passes) {
  // The starting AOG is tested as well, so an army-level AOG is its own top ancestor. The step
  // limit ends a climb that runs in a circle, which is possible until RebuildTree has cut the
  // loops.
  for (int steps = 0; steps < gAirDivs.Count() && gAirDivs.IsValid(id); ++steps) {
    if (passes(id)) return id;
    id = gAirDivs.divs[id].parent;
  }
  return 0;
}

AirDivId TopAncestorOf(AirDivId start) {
  return FindUpwards(start, [](AirDivId id) { return gAirDivs.divs[id].level == kAirDivArmyLevel; });
}

bool IsAtOrBelow(AirDivId start, AirDivId ancestor) {
  return FindUpwards(start, [=](AirDivId id) { return id == ancestor; }) > 0;
}

// Data that was built in memory has version 0, and has its parents.
bool DataLacksParents() { return gSaveVersion > 0 && gSaveVersion < kFirstVersionWithParents; }

bool IsLinkedThroughHq(const airDiv_c& lower, const airDiv_c& higher) {
  if (lower.LevelRank() >= higher.LevelRank() || lower.hqLink <= 0) return false;
  // The link may name the higher HQ itself or a unit directly under it. If the higher hq is 40, a
  // link to 40 fits, and so does a link to unit 52 whose hhq is 40, provided that the lower AOG
  // has an HQ of its own.
  return lower.hqLink == higher.hq || (lower.hq > 0 && gUnits.get(lower.hqLink).hhq == higher.hq);
}

void DeriveParentsFromHqs() {
  for (airDiv_c& div : gAirDivs.divs) div.SetParent(0);
  for (const airDiv_c& higher : gAirDivs.divs) {
    // Without this test, an hq of 0 would match a linked unit whose hhq is 0.
    if (higher.hq <= 0) continue;
    for (airDiv_c& lower : gAirDivs.divs) {
      if (IsLinkedThroughHq(lower, higher)) lower.SetParent(higher.Id());
    }
  }
}

}  // namespace

bool NationsIncompatible(NationId first, NationId second) {
  const auto isRivalOfHungary = [](NationId nation) { return nation == kNationRumania || nation == kNationSlovakia; };
  return (first == kNationHungary && isRivalOfHungary(second)) || (second == kNationHungary && isRivalOfHungary(first));
}

// CommandPointLimit uses the rank as an index into tables of three, so it must stay within 0 to 2.
int airDiv_c::LevelRank() const { return level == kAirDivArmyLevel ? 2 : level == kAirDivCorpsLevel ? 1 : 0; }

AirDivId airDiv_c::TopAncestor() const { return TopAncestorOf(Id()); }

// An AOG without an HQ takes that of the army-level AOG above it and passes over a corps in
// between. An army-level AOG answers its own hq, even if that is 0.
UnitId airDiv_c::GetHq() const {
  if (level == kAirDivArmyLevel || hq != 0) return hq;
  const airDiv_c* top = gAirDivs.Find(TopAncestor());
  return top ? top->hq : 0;
}

// An HQ, where there is one, must be on the map. Only an army-level AOG cannot do without.
bool airDiv_c::IsUsable() const { return delay <= 0 && (hq > 0 ? IsUnitOnMap(hq) : level != kAirDivArmyLevel); }

bool airDiv_c::IsUnnamed() const { return nat <= 0 && name.empty(); }

bool airDiv_c::CanJoin(const airDiv_c& target) const {
  return target.IsUsable() && target.Id() != parent && target.player == player && LevelRank() < target.LevelRank() &&
         !NationsIncompatible(nat, target.nat);
}

void airDiv_c::AddChild(AirDivId child) {
  if (std::ranges::find(children, child) == children.end()) children.push_back(child);
}

void airDiv_c::RemoveChild(AirDivId child) { std::erase(children, child); }

void airDiv_c::SetParent(AirDivId newParent) {
  if (newParent == parent) return;
  const AirDivId id = Id();
  airDiv_c* const from = gAirDivs.Find(parent);
  airDiv_c* const to = gAirDivs.Find(newParent);
  // A parent of 0 is accepted and detaches the AOG. Any other must exist and must not lie at or
  // below this AOG, or the link would close a loop.
  if (newParent != 0 && (!to || !gAirDivs.IsValid(id) || IsAtOrBelow(newParent, id))) return;

  // Has to be worked out while the old link still stands. A move under the same army-level AOG
  // keeps the assignments.
  const bool changesTree = TopAncestorOf(parent) != TopAncestorOf(newParent);
  parent = newParent;
  if (to) to->AddChild(id);
  if (from) {
    // The child must leave the list first, or DropIfEmpty would find the old parent still
    // occupied. As that calls SetParent in turn, empty parents can come loose over several levels.
    from->RemoveChild(id);
    from->DropIfEmpty();
  }
  if (changesTree) RemoveAirDivAssignments(id);
  // The new parent is already in place, so GetHq can find the HQ of the new tree.
  if (const UnitId commander = GetHq(); commander > 0) SetGroupsHq(commander);
}

void airDiv_c::DropIfEmpty() {
  // An AOG without a parent stays as it is even when empty, which also ends the chain of calls
  // between this and SetParent.
  if (parent == 0 || !groups.empty() || !children.empty()) return;
  SetParent(0);
  StepBackFromAirDiv(Id());
}

void airDivList_c::RebuildTree() {
  for (airDiv_c& div : divs) div.children.clear();
  if (DataLacksParents()) return DeriveParentsFromHqs();
  for (AirDivId id : IdRange(1, Count())) {
    airDiv_c& div = divs[id];
    // Cuts a loop at its lowest id. If 3 and 5 name each other, 3 loses its parent; when 5 is
    // reached, the climb from 3 ends at once, and 5 stays as a child of 3.
    if (IsAtOrBelow(div.parent, id)) div.parent = 0;
    if (airDiv_c* parent = Find(div.parent)) parent->children.push_back(id);
  }
}

AirDivId airDivList_c::NearestTopAirDiv(AirDivId from) const {
  if (!IsValid(from)) return 0;
  AirDivId nearest = 0;
  // One more than the limit, so that a neighbour at exactly 998 hexes is still accepted.
  int nearestDistance = kFarthestNeighbour + 1;
  for (AirDivId id : IdRange(1, Count())) {
    const airDiv_c& div = divs[id];
    if (id == from || div.level != kAirDivArmyLevel || div.player != divs[from].player || !div.IsUsable()) continue;
    const Hex centre = ComputeHexBounds(div.ListActiveBases(/*afterTransfers=*/false), /*widen=*/true).Centre();
    // An AOG without active bases has a box centred off the map and drops out here.
    if (!IsHexOnMap(centre)) continue;
    // The comparison is strict, so of two equally near AOGs the one with the lower id stays.
    if (const int distance = MapHexSteps(centre, GetAirDivCentre(from)); distance < nearestDistance) {
      nearest = id;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void TryReparentAirDiv(AirDivId parent, AirDivId child) {
  const airDiv_c* higher = gAirDivs.Find(parent);
  airDiv_c* lower = gAirDivs.Find(child);
  if (!higher || !lower || higher->delay > 0 || higher->player != lower->player) return;
  if (higher->LevelRank() > lower->LevelRank()) lower->SetParent(parent);
}

Hex GetAirDivCentre(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  return div ? div->hexBounds.Centre() : Hex{};
}

}  // namespace qv
