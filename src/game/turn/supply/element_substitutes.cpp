// Which other elements may fill a slot: better-stocked relatives, and hiwis.
#include <algorithm>

#include "game/data/unit_codes.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"

namespace qv {
namespace {

constexpr int kMaxHiwisOfAType = 250;

// Counts how many slots, not how many elements, the side to move has for each element.
struct Census {
  Side side = kSideNone;  // none while it is out of date
  Table<int, kGroundElementSlots> slots;
};
Census gCensus;

void CountInCensus(ElementId element, int change) {
  if (ElementIds().contains(element)) gCensus.slots[element] += change;
}

// The starting value of 0 means that a candidate needs a positive value to win.
struct Substitute {
  ElementId element = 0;
  int value = 0;
};

// A unit may have several slots of one armoured vehicle, but of nothing else.
bool MayTakeAnotherSlotOf(const unit_s& unit, ElementId element) {
  const int category = GroundElementCategory(element);
  return category == kCategorySpArtillery || category == kCategoryAfv || !HasSlotFor(unit, element);
}

// `discount` divides the value of the pools of this type.
void ConsiderType(Substitute& best, int typeCode, int discount, ElementId replaced, const unit_s& unit) {
  const NationId nation = gGroundElements[replaced].nat;
  for (ElementId candidate : ElementsOfClass(typeCode)) {
    if (gGroundElements[candidate].nat != nation || candidate == replaced) continue;
    int value = PoolOf(candidate) / discount;
    // Value can only fall from here, so a candidate that is already no better is dropped early.
    if (value <= best.value) continue;
    if (HasProductionEnded(candidate)) value /= 4;
    if (value > best.value && MayTakeAnotherSlotOf(unit, candidate)) best = {candidate, value};
  }
}

// Whether there is twice as much of it for each slot that uses it as there is of the element that it replaces.
bool IsPlentiful(const Substitute& substitute, ElementId replaced) {
  const int users = ElementCensus(substitute.element);
  // With 100 in the pool for 10 slots, the old element scores 20; a substitute worth 300 with 12
  // users scores 25 and is plentiful. An unused substitute always is.
  return users == 0 ||
         std::int64_t{PoolOf(replaced)} * 2 / std::max(ElementCensus(replaced), 1) <= substitute.value / users;
}

}  // namespace

int ElementCensus(ElementId element) {
  // A change of side triggers the recount by itself. Units with a delay are left out.
  if (gCensus.side != gGame.side) {
    gCensus = {gGame.side, {}};
    for (UnitId id : UnitsOfSide(gGame.side)) {
      if (gUnits[id].delay > 0) continue;
      for (const elementSlot_s& slot : gUnits[id].sqd) CountInCensus(slot.u, 1);
    }
  }
  return gCensus.slots.get(element);
}

void InvalidateElementCensus() { gCensus.side = kSideNone; }

// Keeps the census right after a slot changes its element, without a recount. If the census is out
// of date, the next recount replaces these changes.
void MoveSlotInCensus(ElementId from, ElementId to) {
  CountInCensus(from, -1);
  CountInCensus(to, 1);
}

ElementId FindSubstituteElement(ElementId element, int typeCode, UnitId id) {
  Substitute best;
  ConsiderType(best, typeCode, 1, element, gUnits[id]);
  // Other types are tried only once the element's own type has offered a candidate, and not for a
  // unit that is refitting.
  if (best.element == 0 || IsRefitting(id)) return best.element;
  for (int compatibleType : gGroundTypes.get(typeCode).substitutes) {
    // The list ends at its first entry below 1. The search also stops as soon as the best find is
    // plentiful, so the order of the list is an order of preference.
    if (compatibleType < 1 || IsPlentiful(best, element)) break;
    ConsiderType(best, compatibleType, 4, element, gUnits[id]);
  }
  return best.element;
}

int HiwiShare(UnitId unit, int typeCode) {
  int hiwis = 0;
  int others = 0;
  for (const elementSlot_s& slot : gUnits[unit].sqd) {
    if (ElementClass(slot.u) == typeCode) (IsHiwi(slot.u) ? hiwis : others) += ElementsInSlot(slot);
  }
  // Higher than any limit in HiwiLimit, so the unit asks for no more.
  if (hiwis > kMaxHiwisOfAType) return 999;
  // Measured against the other men's elements, not the whole: 30 hiwi elements beside 120 others
  // give 25. With no others the share reads 0.
  return others < 1 ? 0 : hiwis * 100 / others;
}

int HiwiLimit(UnitId unit, int typeCode) {
  if (typeCode == kClassSupportSquad) return gUnits[unit].guards == kEliteSsElite ? 10 : 30;
  return typeCode == kClassLaborSquad ? 70 : 100;
}

// Applies to German units from 1942 on, except the three highest kinds of headquarters named here,
// and only to support and labour squads.
bool NeedsMoreHiwis(UnitId id, int typeCode) {
  const unit_s& unit = gUnits[id];
  if (gGame.year <= 1941 || unit.nat != kNationGermany) return false;
  if (unit.hq == kHqHighCommand || unit.hq == kHqArmyGroup || unit.hq == kHqNavalTaskForce) return false;
  if (typeCode != kClassSupportSquad && typeCode != kClassLaborSquad) return false;
  return HiwiShare(id, typeCode) < HiwiLimit(id, typeCode);
}

}  // namespace qv
