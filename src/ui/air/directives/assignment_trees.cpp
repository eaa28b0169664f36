// The trees of AOGs and air groups that the directive panel lists for the directive shown.

#include <algorithm>
#include <vector>

#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/no_fly.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "ui/air/directives/assignment_panel.h"

namespace qv {
namespace {

// Walks down the AOG hierarchy from the AOG found for the owner HQ, sorts each air group into a
// category for one directive, and leaves the result in gAdPanelTrees. BuildDirectiveAogTrees
// resets that global first, because ClassifyGroup appends to its slotted list while
// BuildAirDivNode recurses. Assigned AOGs outside the main tree get trees of their own in extra.
// gAdListSwitches is read during the walk, so a changed switch shows only after a rebuild. The
// searches up the HQ and parent links are bounded by table size, so a loop in those links ends
// them.
bool IsIncompatible(const airGroup_s& group) {
  if (gAircraft.get(group.airType).type == kAircraftFighter) return false;
  return std::ranges::find(group.noFlyMission, kNoFlyIncompatibleType) != group.noFlyMission.end();
}

// An aircraft type met for the first time gets a row even when its ready count is zero.
void AddTypeCount(adAogNode_s& node, AircraftId aircraft, int category, int ready) {
  auto entry = std::ranges::find(node.types, aircraft, &adTypeCount_s::aircraft);
  if (entry == node.types.end()) entry = node.types.insert(node.types.end(), {.aircraft = aircraft});
  entry->count[category] += ready;
}

void ClassifyGroup(adAogNode_s& node, AirGroupId id) {
  const DirectiveId directive = node.directive;
  const airGroup_s& group = gAirGroups.get(id);
  // In a superiority directive no group counts as escort, so a suitable fighter group there falls
  // into the mission category.
  const bool escort = gAirTask.get(directive).type != kDirectiveSuperiority && IsFighterGroup(id);
  const bool suitable = AirGroupPassesAdFilter(directive, id, DirectiveRole::Mission) ||
                        (escort && AirGroupPassesAdFilter(directive, id, DirectiveRole::Escort));
  const bool elsewhere = group.airTask != 0 && group.airTask != directive;
  const bool incompatible = IsIncompatible(group);
  // A group dropped here is missing from the ready counts, the type counts and the slotted list,
  // not only from the rows.
  if ((gAdListSwitches.hideInactive && !suitable) || (!gAdListSwitches.incompatibleTypes && incompatible)) return;

  // The order of the tests sets the precedence: incompatible beats unusable, which beats escort. A
  // suitable fighter group tied to directive 7 is therefore unusable while directive 3 is shown.
  int category = kAdMission;
  if (incompatible) {
    category = kAdIncompatible;
  } else if (!suitable || elsewhere) {
    category = kAdUnusable;
  } else if (escort) {
    category = kAdEscort;
  }
  node.ready[category] += group.ready;
  AddTypeCount(node, group.airType, category, group.ready);
  const adGroupEntry_s entry{id, category, DistanceGroupToDirectiveBase(directive, id), suitable};
  node.groups.push_back(entry);
  if (group.airTask == directive) gAdPanelTrees.slotted.push_back(entry);
}

adAogNode_s BuildAirDivNode(const airDiv_c& div, DirectiveId directive) {
  adAogNode_s node{.aogIndex = div.Id(), .directive = directive};
  for (const AirGroupId group : div.groups) ClassifyGroup(node, group);
  for (const AirDivId child : div.children) {
    const airDiv_c* below = gAirDivs.Find(child);
    if (!below) continue;
    adAogNode_s built = BuildAirDivNode(*below, directive);
    // The child is complete before it is added, so ready covers the whole subtree: 10 mission
    // aircraft of its own and children with 6 and 4 give 20. The type counts are not summed and
    // stay those of the node's own groups.
    for (int category = 0; category < kAdCategories; ++category) node.ready[category] += built.ready[category];
    node.children.push_back(std::move(built));
  }
  // Stable, so the order of div.groups survives within the suitable and within the rest.
  std::ranges::stable_partition(node.groups, &adGroupEntry_s::suitable);
  return node;
}

// The strongest in mission aircraft first, then in escorts.
void OrderByStrength(std::vector<adAogNode_s>& nodes) {
  std::ranges::stable_sort(nodes, [](const adAogNode_s& a, const adAogNode_s& b) {
    if (a.ready[kAdMission] != b.ready[kAdMission]) return a.ready[kAdMission] > b.ready[kAdMission];
    return a.ready[kAdEscort] > b.ready[kAdEscort];
  });
  for (adAogNode_s& node : nodes) OrderByStrength(node.children);
}

// The AOG of the owner HQ, or of the nearest higher HQ that has one.
const airDiv_c* FindAttachedAirDiv(UnitId hq) {
  for (int steps = 0; steps < gUnits.size(); ++steps) {
    const unit_s& unit = gUnits.get(hq);
    // Index 0 counts as no AOG, whatever the lookup returns for it.
    if (const airDiv_c* div = gAirDivs.Find(unit.airDivIndex); div && unit.airDivIndex >= 1) return div;
    const int higher = unit.hhq;
    // The chain ends at an HQ with no superior, with itself as superior, or with one beyond the
    // table.
    if (higher < 1 || higher == hq || higher >= gUnits.size()) return nullptr;
    hq = higher;
  }
  return nullptr;
}

// Whether the AOG, or one of the AOGs above it, passes the test.
template <class Test>
bool IsAtOrUnder(AirDivId div, const Test& passes) {
  for (int steps = 0; steps < gAirDivs.Count(); ++steps) {
    // Tested before the step upward, so the starting AOG counts as well.
    if (passes(div)) return true;
    const airDiv_c* aog = gAirDivs.Find(div);
    if (!aog) return false;
    div = aog->parent;
  }
  return false;
}

bool LiesInTree(const airDiv_c& root, AirDivId div) {
  return IsAtOrUnder(div, [&root](AirDivId id) { return id == root.Id(); });
}

// An AOG assigned with the AOG above it is listed in that one's tree, not in a tree of its own.
bool ListedUnderAnotherItem(AirDivId div, const std::vector<adAssignmentItem_s>& items) {
  const airDiv_c* aog = gAirDivs.Find(div);
  // The search starts at the parent; from the AOG itself each item would find itself in the list.
  return aog && IsAtOrUnder(aog->parent, [&items](AirDivId id) {
           return std::ranges::find(items, id, &adAssignmentItem_s::aog) != items.end();
         });
}

}  // namespace

bool ServesUnderOwnerHq(AirDivId div, DirectiveId directive) {
  const airDiv_c* aog = gAirDivs.Find(div);
  if (!aog) return false;
  const UnitId owner = gAirTask.get(directive).airHq;
  if (aog->GetHq() == owner) return true;
  // When the owner has no AOG this is one of a higher HQ, and then whatever lies below that AOG
  // passes too.
  const airDiv_c* root = FindAttachedAirDiv(owner);
  return root && LiesInTree(*root, div);
}

void BuildDirectiveAogTrees(DirectiveId directive) {
  // Replacing the whole struct also empties the slotted list, and a failed search below leaves no
  // trees of the directive shown before.
  gAdPanelTrees = {.directive = directive};
  const airDiv_c* root = FindAttachedAirDiv(gAirTask.get(directive).airHq);
  if (!root) return ShowTimedMessage(u"Error: unable to find attached AOG");
  gAdPanelTrees.root = BuildAirDivNode(*root, directive);
  const std::vector<adAssignmentItem_s> items = DirectiveAogItems(directive);
  for (const adAssignmentItem_s& item : items) {
    const airDiv_c* div = gAirDivs.Find(item.aog);
    // A corps AOG has an HQ of its own, and still belongs to the tree of the army AOG above it.
    if (!div || div->GetHq() == root->GetHq() || LiesInTree(*root, item.aog)) continue;
    // With AOGs 12 and 15 both assigned and 15 below 12, only 12 gets a tree, and 15 appears
    // inside it.
    if (!ListedUnderAnotherItem(item.aog, items)) gAdPanelTrees.extra.push_back(BuildAirDivNode(*div, directive));
  }
  OrderByStrength(gAdPanelTrees.extra);
}

}  // namespace qv
