/*
 * Works out how units belong together: which can hold attachments, how a counter relates to the
 * selection, which spare units can fill a new formation, and how supply priority passes down. It
 * mostly reads the HQ link, the divided-unit link and the corps link of the shared unit table.
 * Only the priority function writes to it. Relations on the map and in theatre boxes follow
 * separate rules, chosen by where the first unit of the selected stack is.
 */
#include "game/orders/unit_relations.h"

#include <algorithm>

#include "game/air/aog/selection.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/unit_commands.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/joined_name.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"

namespace qv {
namespace {

constexpr int kCorpsSizeClass = 2;
constexpr int kCommandRange = 5;
constexpr int kPriorityDepth = 5;

// Forts other than city forts always qualify. Otherwise the answer depends on nation, and on words
// in the unit's name as much as on its size.
bool IsLargeEnoughForAttachments(UnitId id) {
  const unit_s& unit = gUnits[id];
  const oblist_s& toe = ToeOf(unit);
  if (toe.type == kToeTypeFort && toe.obClass != kToeClassCityFort) return true;

  const JoinedName name(unit);
  // For the Axis, and for non-Soviet nations numbered after kNationCzech, either a fitting name or
  // at least regiment size is enough.
  if (unit.player == kSideAxis || (unit.nat > kNationCzech && unit.nat != kNationSovietUnion)) {
    if (name.contains("Division") || name.contains("Brigade") || name.contains("Regiment")) return true;
    if (UnitSizeValueAdjusted(id) >= kRegimentSizeValue) return true;
  }
  if (unit.nat != kNationSovietUnion) return false;
  if (name.contains("Rifle Division") || name.contains("Motorized Division")) return true;
  // A Soviet corps must also be part of a divided unit or have a size class of at most 2.
  return name.contains("Corps") && (unit.subTo > 0 || UnitSizeClass(id) <= kCorpsSizeClass);
}

// Within a box there is no command range and no Commander relation, so the superior of the
// selected unit gets no mark of its own as such.
SelectionRelation RelationInBox(UnitId selected, UnitId id) {
  if (id == selected) return SelectionRelation::Selected;
  if (gUnits[id].hhq == selected) return SelectionRelation::Subordinate;
  return gUnits[id].hhq == gUnits[selected].hhq ? SelectionRelation::SameHq : SelectionRelation::None;
}

bool ArePartsOfOneFormation(UnitId firstId, UnitId secondId) {
  const unit_s& first = gUnits[firstId];
  const unit_s& second = gUnits[secondId];
  // The shared values are compared only when above 0; otherwise two undivided units, both with 0,
  // would pass for parts of one formation.
  return first.subTo == secondId || second.subTo == firstId || (first.subTo > 0 && first.subTo == second.subTo) ||
         (first.corps > 0 && first.corps == second.corps);
}

// Applies to combat units, air bases and construction units; other HQs and support units are never
// out of range. A distance of 5 is still in range, 6 is not.
bool IsOutOfCommandRange(UnitId id, UnitId hq) {
  const int kind = gUnits[id].hq;
  return (kind <= kHqNone || kind == kHqAirBase || kind == kHqConstruction) && !IsSupportUnit(id) &&
         DistanceUnitToUnit(id, hq) > kCommandRange;
}

// The order of tests sets precedence: a direct subordinate is judged by range before the formation
// link is considered, and sharing an HQ counts last.
SelectionRelation RelationOnMap(UnitId selected, UnitId id) {
  if (gUnits[id].hhq == selected) {
    return IsOutOfCommandRange(id, selected) ? SelectionRelation::OutOfCommandRange : SelectionRelation::Subordinate;
  }
  if (ArePartsOfOneFormation(selected, id)) return SelectionRelation::Subordinate;
  if (gUnits[selected].hhq == id) return SelectionRelation::Commander;
  return gUnits[selected].hhq == gUnits[id].hhq ? SelectionRelation::SameHq : SelectionRelation::None;
}

// The units that wait at the supreme HQ or in the reserve.
std::vector<UnitId> SpareUnitsOf(Side side) {
  const UnitId supremeHq = side == kSideSoviet ? FindUnitOfNationByName(kNationSovietUnion, "STAVKA", false)
                                               : FindUnitOfNationByName(kNationGermany, "OKH", false);
  std::vector<UnitId> spare;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Units with a scheduled transfer or a delay are left out, so a formation does not use up
    // units that are already committed.
    if (unit.type < 1 || unit.renameUnit > 0 || unit.withTurn[0] > 0 || unit.delay > 0 || unit.player != side) continue;
    // At the supreme HQ just support units on the map count, while in the reserve box the kind
    // does not matter here.
    if ((unit.hhq == supremeHq && IsSupportUnit(id) && IsUnitOnMap(id)) || IsUnitInReserveBox(id)) spare.push_back(id);
  }
  return spare;
}

}  // namespace

bool CanHaveAttachedUnits(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  return unit.hq <= kHqNone && (unit.x > 0 || unit.attachedToFort > 0) && IsLargeEnoughForAttachments(id);
}

SelectionRelation SelectionRelationCode(const hexUnitList_s& selection, UnitId id, Hex hex) {
  if (FocusedAirDiv() != 0) return SelectionRelation::None;
  // The box comes from the game's selected stack, not from the selection passed in, and in a box
  // only its first unit is compared.
  const UnitId first = gGame.selectedStack.ids[0];
  const BoxId box = first > 0 ? gUnits.get(first).theaterBox : kBoxMap;
  if (box > kBoxMap && gUnits[id].theaterBox == box) return RelationInBox(first, id);
  if (ListUnitsInHex(hex, SideFilter::Current) < 1) return SelectionRelation::None;

  SelectionRelation result = SelectionRelation::None;
  for (int place : IdRange(0, selection.Size())) {
    const UnitId selected = selection.ids[place];
    if (selection.flags[place] == 0 || !gUnits.contains(selected)) continue;
    if (selected == id) return SelectionRelation::Selected;
    const SelectionRelation relation = RelationOnMap(selected, id);
    // With several marked units the last one that has a relation decides, while a unit that is
    // itself marked returns Selected at once.
    if (relation != SelectionRelation::None) result = relation;
  }
  return result;
}

std::vector<std::array<UnitId, 3>> FillBuildSlots(ToeId toe, int count) {
  // Slots start at 0, meaning a part built new, and a negative count gives an empty list.
  std::vector<std::array<UnitId, 3>> formations(std::max(count, 0));
  if (gObList.get(toe).obClass != kToeClassCombat || gObList.get(GetObUpgradeTarget(toe)).buildFrom[0] < 1) {
    return formations;
  }
  std::vector<UnitId> spare = SpareUnitsOf(NationSide(gObList[toe].nat));
  for (auto& components : formations) {
    for (int slot = 0; slot < std::ssize(components); ++slot) {
      const auto match =
          std::ranges::find_if(spare, [&](UnitId id) { return IsSourceCompatible(toe, gUnits[id].type, slot); });
      if (match == spare.end()) continue;
      components[slot] = *match;
      // Each spare unit is offered once. If all three slots want the same type and three such
      // units exist, the first formation takes them all and the second keeps three zeros.
      spare.erase(match);
    }
  }
  return formations;
}

// Copies the HQ's priority to the units of its side below it, level by level. Each level reads the
// value just written to its superior, so the top HQ must be set first. The depth limit ends the
// recursion even if the HQ links formed a circle.
void PropagateSupplyPriority(UnitId hqId, int depth) {
  const unit_s& hq = gUnits[hqId];
  for (UnitId id : UnitsUnder(hqId)) {
    if (gUnits[id].player != hq.player) continue;
    gUnits[id].priority = hq.priority;
    if (IsHqLevel(hq.hq) && depth < kPriorityDepth) PropagateSupplyPriority(id, depth + 1);
  }
}

}  // namespace qv
