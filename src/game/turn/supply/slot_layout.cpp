// Keeping a unit's element slots in step with the lines of its TOE.
#include <algorithm>

#include "game/combat/record/losses.h"
#include "game/data/toe.h"
#include "game/operation_audit.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/element_upgrades.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/toe_matching.h"
#include "game/turn/supply/toe_upgrades.h"

namespace qv {
namespace {

using Slots = Array<elementSlot_s, kElementSlots>;

constexpr int kFirstUnaveragedCategory = 200;
// Tidying leaves the last slot alone.
constexpr int kTidiedSlots = kElementSlots - 1;
// With more slots than this in use, a unit makes room by retiring old equipment.
constexpr int kCrowdedSlots = 25;
constexpr int kClassMediumTank = 13;

// The condition in which elements of a new line start: that of the unit's others of their category.
void SetToCategoryAverage(elementSlot_s& line, const Slots& slots) {
  const int category = GroundElementCategory(line.u);
  int count = 0;
  int experience = 0;
  int fatigue = 0;
  for (const elementSlot_s& slot : slots) {
    const int elements = ElementsInSlot(slot);
    if (slot.u <= 0 || elements <= 0 || GroundElementCategory(slot.u) != category) continue;
    count += elements;
    experience += slot.exp * elements;
    fatigue += slot.fat * elements;
  }
  line.exp = line.fat = 0;
  if (count == 0 || category >= kFirstUnaveragedCategory) return;
  line.exp = experience / count >= 100 ? 80 : experience / count;
  line.fat = std::min(fatigue / count, 100);
}

// Moves the elements of each slot to the first line that takes them. A line without an element takes none.
template <class Takes>
void MoveToLines(Slots& slots, Slots& lines, Takes takes) {
  for (elementSlot_s& slot : slots) {
    if (ElementsInSlot(slot) < 1) continue;
    elementSlot_s* line =
        std::ranges::find_if(lines, [&](const auto& each) { return each.u > 0 && takes(each, slot.u); });
    if (line == lines.end()) continue;
    line->u = slot.u;
    line->num += slot.num;
    line->dam += slot.dam;
    line->exp = slot.exp;
    line->fat = slot.fat;
    slot.num = slot.dam = 0;
  }
}

void EmptyIntoPools(const unit_s& unit, elementSlot_s& slot) {
  gGroundPools[unit.nat][slot.u] += ElementsInSlot(slot);
  ManpowerOf(unit.nat) += gGroundElements[slot.u].men * ElementsInSlot(slot);
  ReduceSidePool(slot.u, unit.player, slot.dam);
  slot = {};
}

bool IsLineServed(UnitId id, int line) {
  for (int slot : IdRange(0, kElementSlots)) {
    if (gToeNeeds.slots[slot].line == line && UnitSlotToeIndex(id, slot, false) == line) return true;
  }
  return false;
}

void AddMissingSlots(UnitId id) {
  unit_s& unit = gUnits[id];
  TidyUnitSlots(id, false);
  ListUnitToeNeeds(id);
  for (int line : IdRange(0, kElementSlots)) {
    const ElementId element = ToeOf(unit).sqd[line];
    if (element <= 0 || HasSlotFor(unit, element) || IsLineServed(id, line)) continue;
    if (UnitSlotsOfClass(id, ElementClass(element)) >= ToeLinesOfClass(unit.type, ElementClass(element))) continue;
    elementSlot_s* slot = FirstUnusedSlot(unit);
    if (slot == nullptr) return;
    *slot = {};
    slot->u = element;
    ListUnitToeNeeds(id);
  }
}

void ClearEmptyDuplicates(std::span<elementSlot_s> slots) {
  for (elementSlot_s& slot : slots) {
    if (slot.u > 0 && ElementsInSlot(slot) < 1 && std::ranges::count(slots, slot.u, &elementSlot_s::u) > 1) slot = {};
  }
}

bool IsWorthRetiring(const elementSlot_s& slot) {
  const ground_s& kind = gGroundElements[slot.u];
  return kind.last > 0 && kind.last < gGame.year - 1 && (kind.type != kClassMediumTank || slot.num < 20);
}

void Retire(const unit_s& unit, elementSlot_s& slot, ElementId lineElement) {
  const int count = ElementsInSlot(slot);
  PoolOf(slot.u) += count;
  ManpowerOf(unit.nat) += gGroundElements[slot.u].men * count;
  if (IsTruckBorneClass(ElementClass(slot.u))) ReturnTrucksToPool(2 * count, unit.player);
  slot.num = slot.dam = 0;
  slot.u = lineElement;
}

void AbsorbLaterSlots(UnitId id, int index) {
  unit_s& unit = gUnits[id];
  elementSlot_s& slot = unit.sqd[index];
  for (int later : IdRange(index + 1, kTidiedSlots)) {
    elementSlot_s& other = unit.sqd[later];
    if (other.u != slot.u) continue;
    const int line = UnitSlotToeIndex(id, later, false);
    if (line == later || line != UnitSlotToeIndex(id, index, false)) continue;
    slot.num += other.num;
    slot.dam += other.dam;
    if (slot.exp == 0) slot.exp = other.exp != 0 ? other.exp : unit.morale;
    other.u = other.num = other.dam = 0;
  }
}

// An empty line for each element the TOE asks for, set to the condition of the unit's others of its category.
Slots EmptyToeLines(const unit_s& unit) {
  const oblist_s& toe = ToeOf(unit);
  Slots lines{};
  for (int index : IdRange(0, kElementSlots)) {
    if (toe.sqd[index] <= 0 || toe.sqdNum[index] <= 0) continue;
    lines[index].u = toe.sqd[index];
    SetToCategoryAverage(lines[index], unit.sqd);
  }
  return lines;
}

// Elements go to a line of their own kind if there is one, else to an empty line of what they upgrade to, else to an
// empty line of their class.
void SortElementsIntoLines(Slots& slots, Slots& lines) {
  MoveToLines(slots, lines, [](const elementSlot_s& line, ElementId element) { return line.u == element; });
  MoveToLines(slots, lines, [](const elementSlot_s& line, ElementId element) {
    return ElementsInSlot(line) < 1 && line.u == gGroundElements[element].upgrade;
  });
  MoveToLines(slots, lines, [](const elementSlot_s& line, ElementId element) {
    return ElementsInSlot(line) < 1 && ElementClass(line.u) == ElementClass(element);
  });
}

// Whatever no line took goes back to the pools, and the lines become the unit's slots.
void TakeUpLines(unit_s& unit, const Slots& lines) {
  for (int index : IdRange(0, kElementSlots)) {
    elementSlot_s& slot = unit.sqd[index];
    if (ElementsInSlot(slot) > 0) EmptyIntoPools(unit, slot);
    const elementSlot_s& line = lines[index];
    if (line.u <= 0) continue;
    slot.u = line.u;
    slot.num = line.num;
    slot.dam = line.dam;
    slot.exp = line.exp;
    slot.fat = line.fat;
  }
}

}  // namespace

void ReorganizeSlotsToToe(UnitId id) {
  const AuditedScope audit(AuditedOperation::SlotReorganization, id);
  unit_s& unit = gUnits[id];
  Slots lines = EmptyToeLines(unit);
  SortElementsIntoLines(unit.sqd, lines);
  TakeUpLines(unit, lines);
}

void AddMissingToeSlots(Side side) {
  for (UnitId id : UnitsOfSide(side)) {
    if (IsUnitOnMap(id) || IsUnitInTheaterBox(id)) AddMissingSlots(id);
  }
}

void TidyUnitSlots(UnitId id, bool retireOld) {
  unit_s& unit = gUnits[id];
  const std::span<elementSlot_s> slots(unit.sqd.data(), kTidiedSlots);
  ClearEmptyDuplicates(slots);
  if (!retireOld) return;

  const bool crowded =
      std::ranges::count_if(slots, [](const auto& slot) { return ElementsInSlot(slot) > 0; }) > kCrowdedSlots;
  ListUnitToeNeeds(id);
  for (int index : IdRange(0, kTidiedSlots)) {
    elementSlot_s& slot = slots[index];
    const ElementId lineElement = ToeOf(unit).sqd[index];
    if (slot.u <= 0) continue;
    if (crowded && slot.u != lineElement && IsWorthRetiring(slot)) {
      Retire(unit, slot, lineElement);
    } else {
      AbsorbLaterSlots(id, index);
    }
  }
}

}  // namespace qv
