#include "game/info/ob_tree.h"

#include <algorithm>
#include <map>

#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/unit.h"
#include "game/orders/unit_relations.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kLastPass = 5;

using PlacedUnits = std::vector<bool>;

std::map<int, bool>& ExpandStates() {
  static std::map<int, bool> states;
  return states;
}

bool IsInBox(const unit_s& unit) { return unit.theaterBox > kBoxMap; }

ObItem MakeItem(ObItemKind kind, int id, std::u16string name, int value = 0) {
  ObItem item;
  item.kind = kind;
  item.id = id;
  item.name = std::move(name);
  item.value = value;
  return item;
}

// A unit that is no HQ, with the units attached to it on the map.
ObItem GroundItem(UnitId unit, int id, PlacedUnits& placed) {
  ObItem item = MakeItem(ObItemKind::Ground, id, FormatUnitName(unit), unit);
  item.ground = {CountUnitMen(unit, true, true), CountUnitGuns(unit, true, true), CountUnitAfv(unit, true, true)};
  if (!CanHaveAttachedUnits(unit)) return item;
  for (UnitId attached : UnitsUnder(unit)) {
    if (gUnits[attached].type <= 0 || !IsUnitOnMap(attached)) continue;
    // Or it would be shown a second time, at the top of the section.
    placed[attached] = true;
    item.children.push_back(GroundItem(attached, kObMapUnitsId + attached, placed));
  }
  return item;
}

// An AOG with the AOGs below it. Its rows take the id of the HQ above. Parent links that run in a circle, as a
// damaged save may hold, end once every AOG could have been listed.
ObItem AogItem(AirDivId aog, int id, int depth = 0) {
  const airDiv_c& div = gAirDivs.divs[aog];
  ObItem item = MakeItem(ObItemKind::Aog, id, div.name, aog);
  const airDivStrength_s strength = div.GetStrength();
  item.air = {strength.fighters, strength.bombers, strength.others};
  if (depth >= gAirDivs.Count()) return item;
  for (AirDivId lower = 1; lower < gAirDivs.Count(); ++lower) {
    if (lower != aog && gAirDivs.divs[lower].parent == aog) item.children.push_back(AogItem(lower, id, depth + 1));
  }
  return item;
}

bool BelongsToFormation(UnitId id, UnitId hq) {
  const unit_s& unit = gUnits[id];
  return id != hq && unit.hqChain > 0 && !IsInBox(unit) && unit.hq != kHqAirBase && IsUnitOnMap(id);
}

// An HQ and what it commands on the map. A closed HQ claims its whole formation, which keeps it out of the rest of
// the tree.
ObItem HqItem(UnitId hq, int level, PlacedUnits& placed) {
  ObItem item = MakeItem(ObItemKind::Hq, kObMapUnitsId + hq, FormatUnitName(hq), hq);
  item.level = level;
  const FormationStrength strength = SumFormationStrength(hq, /*markChain=*/true);
  item.ground = {strength.men, strength.guns, strength.afv};
  item.air = {strength.fighters, strength.bombers, strength.utility};

  const bool open = IsObItemExpanded(item.id);
  std::vector<UnitId> lowerHqs;
  for (UnitId id : UnitIds()) {
    if (!BelongsToFormation(id, hq)) continue;
    const unit_s& unit = gUnits[id];
    if (!open || placed[id]) {
      placed[id] = true;
      if (unit.hq > kHqNone) IsObItemExpanded(kObMapUnitsId + id);
    } else if (unit.hhq == hq) {
      if (unit.hq <= kHqNone) {
        placed[id] = true;
        item.children.push_back(GroundItem(id, kObMapUnitsId + id, placed));
      } else {
        lowerHqs.push_back(id);
      }
    }
  }
  if (const AirDivId aog = gUnits[hq].airDivIndex; aog >= 1 && aog < gAirDivs.Count()) {
    item.children.push_back(AogItem(aog, item.id));
  }
  for (UnitId lower : lowerHqs) {
    item.children.push_back(HqItem(lower, level + 1, placed));
    placed[lower] = true;
  }
  return item;
}

// The three air totals by the role of the group's aircraft.
std::array<int, 3> AirGroupTotals(AirGroupId id) {
  constexpr int kClassOfRole[] = {0, 0, 0, 1, 1, 2, 0, 4, 3, 2, 2, 0, 1};
  const int role = AirGroupAircraftRole(id);
  const airGroup_s& group = gAirGroups[id];
  // What the group holds in the box: none of it is flying there.
  const int aircraft = group.ready + group.reserve + group.damaged;
  const int roleClass = role >= 0 && role < std::ssize(kClassOfRole) ? kClassOfRole[role] : 2;
  std::array<int, 3> totals{};
  totals[std::min(roleClass, 2)] += aircraft;
  // A fighter-bomber flying as a bomber counts among the bombers as well.
  if (role == kAircraftFighterBomber && group.mission == kAirMissionBomber) totals[1] += aircraft;
  return totals;
}

ObItem* BoxItemOf(ObItem& boxes, BoxId box) {
  const auto found = std::ranges::find(boxes.children, kObTheaterBoxesId + box, &ObItem::id);
  return found == boxes.children.end() ? nullptr : &*found;
}

// Each section takes the units that it shows, and answers the item it has added; null when it refuses the unit.

const ObItem* AddToMapUnits(ObItem& section, UnitId id, PlacedUnits& placed) {
  const unit_s& unit = gUnits[id];
  if (IsInBox(unit) || unit.hq == kHqAirBase || !IsUnitOnMap(id)) return nullptr;
  placed[id] = true;
  section.children.push_back(unit.hq <= kHqNone ? GroundItem(id, kObMapUnitsId + id, placed) : HqItem(id, 0, placed));
  return &section.children.back();
}

const ObItem* AddToAirBases(ObItem& section, UnitId id, PlacedUnits& placed) {
  const unit_s& unit = gUnits[id];
  if (unit.hq != kHqAirBase || IsInBox(unit) || !IsUnitOnMap(id) || CountUnitMen(id, true, true) <= 0) return nullptr;
  section.children.push_back(GroundItem(id, id + kObAirBasesId, placed));
  return &section.children.back();
}

const ObItem* AddToTransfer(ObItem& section, UnitId id, PlacedUnits& placed) {
  const unit_s& unit = gUnits[id];
  if (unit.delay < 1 || unit.transferFromBox == 0) return nullptr;
  section.children.push_back(GroundItem(id, id + kObTransferId, placed));
  return &section.children.back();
}

const ObItem* AddToBoxes(ObItem& section, UnitId id, PlacedUnits& placed) {
  if (!IsUnitInTheaterBox(id)) return nullptr;
  ObItem* box = BoxItemOf(section, gUnits[id].theaterBox);
  if (box == nullptr) return nullptr;
  box->children.push_back(GroundItem(id, id + box->id, placed));
  box->AddTotals(box->children.back());
  return &box->children.back();
}

void OfferUnit(obTree_s& tree, UnitId id, PlacedUnits& placed) {
  constexpr const ObItem* (*kTakers[])(ObItem&, UnitId, PlacedUnits&) = {AddToMapUnits, AddToAirBases, AddToTransfer,
                                                                         AddToBoxes};
  for (int section = 0; section < std::ssize(kTakers); ++section) {
    if (const ObItem* added = kTakers[section](tree.sections[section], id, placed)) {
      placed[id] = true;
      tree.sections[section].AddTotals(*added);
      return;
    }
  }
}

// Only the theatre boxes list air groups.
void OfferAirGroup(obTree_s& tree, AirGroupId id) {
  if (!IsAirGroupInTheaterBox(id)) return;
  ObItem& boxes = tree.sections.back();
  ObItem* box = BoxItemOf(boxes, gAirGroups[id].theaterBox);
  if (box == nullptr) return;
  ObItem item = MakeItem(ObItemKind::AirGroup, id + box->id, FormatAirGroupName(id), id);
  item.air = AirGroupTotals(id);
  box->AddTotals(item);
  boxes.AddTotals(item);
  box->children.push_back(std::move(item));
}

void AddBoxesOfSide(ObItem& boxes, Side side) {
  for (BoxId id : TheaterBoxIds()) {
    const thBox_s& box = gTheaterBoxes[id];
    if (box.active && box.player == side) {
      boxes.children.push_back(MakeItem(ObItemKind::TheaterBox, kObTheaterBoxesId + id, box.name, id));
    }
  }
}

// By size class, the larger number first, so that the smaller units stand above the lower HQs; among equals the
// smaller hq field first. An AOG row's value, its AOG index, is read as a unit's id here too.
void SortBySize(std::vector<ObItem>& items) {
  const auto rank = [](const ObItem& item) {
    const UnitId unit = item.value;
    return std::pair{-UnitSizeClass(unit), int{gUnits.get(unit).hq}};
  };
  std::ranges::stable_sort(items, {}, rank);
}

// Only an open HQ orders what it lists.
void Finish(ObItem& item) {
  if (item.kind == ObItemKind::Hq) {
    if (!IsObItemExpanded(item.id)) return;
    SortBySize(item.children);
  }
  for (ObItem& child : item.children) Finish(child);
}

bool IsAmphibiousUnit(int unit) { return gUnits.get(unit).hq == kHqNavalTaskForce; }
bool IsAirBaseUnit(int unit) { return gUnits.get(unit).hq == kHqAirBase; }
bool IsConstructionUnit(int unit) { return IsUnitObType15Or16(unit); }
bool IsSupport(int unit) { return IsSupportUnit(unit); }
bool IsCombat(int unit) { return IsCombatUnit(unit); }
bool Every(int) { return true; }

obTree_s BuildObTree() {
  obTree_s tree;
  tree.sections = {MakeItem(ObItemKind::MapUnits, kObMapUnitsId, u"OnMap Units"),
                   MakeItem(ObItemKind::Section, kObAirBasesId, u"Air Bases"),
                   MakeItem(ObItemKind::Section, kObTransferId, u"In Transfer"),
                   MakeItem(ObItemKind::Section, kObTheaterBoxesId, u"Theater Boxes")};
  using enum obCategory_s::Kind;
  tree.categories = {
      {u"Support", true, IsSupport, kUnits},
      {u"Combat", true, IsCombat, kUnits},
      {u"Construct", true, IsConstructionUnit, kUnits},
      {u"Amphib", true, IsAmphibiousUnit, kUnits},
      {u"Air Base", true, IsAirBaseUnit, kUnits},
      {u"Air Group", true, Every, kAirGroups},
      {u"AOG", true, Every, kAirDivs},
  };
  return tree;
}

obCategory_s::Kind CategoryKindOf(ObItemKind kind) {
  switch (kind) {
    case ObItemKind::AirGroup: return obCategory_s::kAirGroups;
    case ObItemKind::Aog: return obCategory_s::kAirDivs;
    default: return obCategory_s::kUnits;
  }
}

}  // namespace

bool ObItem::FoldsOpen() const {
  switch (kind) {
    case ObItemKind::Section:
    case ObItemKind::TheaterBox:
    case ObItemKind::Hq: return IsObItemExpanded(id);
    default: return true;
  }
}

void ObItem::AddTotals(const ObItem& item) {
  for (int i = 0; i < 3; ++i) {
    ground[i] += item.ground[i];
    air[i] += item.air[i];
  }
}

obTree_s& ObTree() {
  static obTree_s tree = BuildObTree();
  return tree;
}

void RefreshObTree(Side side) {
  obTree_s& tree = ObTree();
  for (ObItem& section : tree.sections) {
    section.children.clear();
    section.ground = section.air = {};
  }
  AddBoxesOfSide(tree.sections.back(), side);

  PlacedUnits placed(kUnitSlots, false);
  // The high commands first, so that each HQ gathers its formation before a lower HQ is looked at by itself.
  for (int pass = 1; pass <= kLastPass; ++pass) {
    for (UnitId id : UnitIds()) {
      const unit_s& unit = gUnits[id];
      if (unit.type <= 0 || unit.renameUnit > 0 || unit.player != side || placed[id]) continue;
      if (unit.hq == pass || pass == kLastPass) OfferUnit(tree, id, placed);
    }
  }
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.nat >= 1 && group.player == side) OfferAirGroup(tree, id);
  }
  for (ObItem& section : tree.sections) Finish(section);
}

bool IsObItemExpanded(int id) { return ExpandStates().try_emplace(id, false).first->second; }

void ToggleObItemExpanded(int id) { ExpandStates()[id] = !IsObItemExpanded(id); }

void SetAllObItemsExpanded(bool expanded) {
  for (auto& [id, state] : ExpandStates()) state = expanded;
}

bool IsObItemFiltered(const ObItem& item) {
  if (item.kind != ObItemKind::Ground && item.kind != ObItemKind::Hq && item.kind != ObItemKind::AirGroup &&
      item.kind != ObItemKind::Aog) {
    return false;
  }
  const obCategory_s::Kind kind = CategoryKindOf(item.kind);
  return std::ranges::any_of(ObTree().categories, [&](const obCategory_s& category) {
    return !category.shown && category.kind == kind && category.test(item.value);
  });
}

}  // namespace qv
