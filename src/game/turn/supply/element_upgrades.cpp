/*
 * Changes the elements in a side's unit slots in two separate passes. The upgrade pass takes the
 * successor named in the element table, or has FindElementUpgrade look for one, then tests whether
 * the unit wants it, ships it, pays for it and rewrites the slot. The swap pass trades a slot's
 * element for one with a much fuller pool; sub-units copy their parent's slot instead of
 * searching. Both work directly on gUnits and the shared pools, so units handled early affect what
 * is left for later ones.
 */
#include "game/turn/supply/element_upgrades.h"

#include <algorithm>

#include "game/data/dates.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/toe_upgrades.h"

namespace qv {
namespace {

// Elements of this class are never swapped.
constexpr int kUnswappedClass = 32;

bool IsInProduction(ElementId element) {
  return DateIsBefore(gGroundElements[element].last, gGroundElements[element].lastMonth, 1);
}

// Whether what is left in the pool of an element at the end of its run still covers half of a TOE line.
bool HasEnoughLeftOver(ElementId element, int authorised) {
  // The half is rounded down, so 7 authorised need 3 in the pool. The date test waits for December
  // of the last year, whatever lastMonth says.
  return !DateIsBefore(gGroundElements[element].last, 12, 1) && PoolOf(element) >= authorised / 2;
}

bool IsRestingBehindTheFront(UnitId unit) { return IsRefitting(unit) && !IsUnitAtTheFront(unit); }

// The men that `count` elements need beyond those that they replace; negative when they need fewer.
int ExtraMen(ElementId old, ElementId replacement, int count) {
  return (gGroundElements[replacement].men - gGroundElements[old].men) * count;
}

bool CanMan(const unit_s& unit, int extraMen) { return extraMen <= 0 || extraMen <= ManpowerOf(unit.nat); }

// The range check must come before the successor's record is read. A unit resting behind the front
// needs no shortage to qualify, but any other must be running out of the old element: with 10
// authorised and 4 in the slot, a pool of 5 lets the upgrade through (10 > 9) and a pool of 6 does
// not.
bool WantsUpgrade(UnitId id, int index, ElementId successor) {
  const unit_s& unit = gUnits[id];
  const ElementId old = unit.sqd[index].u;
  const int count = ElementsInSlot(unit.sqd[index]);
  if (!ElementIds().contains(successor) || successor == old) return false;
  const ground_s& kind = gGroundElements[successor];
  if (!YearMonthReached(kind.month, kind.year) || ToeLinesOfClass(unit.type, kind.type) < 1) return false;
  if (!CanMan(unit, ExtraMen(old, successor, count))) return false;
  if (IsRestingBehindTheFront(id)) return true;
  const int authorised = ToeOf(unit).sqdNum[index];
  return authorised > PoolOf(old) + count && !HasEnoughLeftOver(old, authorised);
}

// Takes the new elements from an ample pool, or else builds them from armament points.
bool PayForUpgrade(UnitId id, ElementId old, ElementId successor, int count) {
  // Asking for twice the count leaves at least as many again in the pool: 10 elements need 20.
  if (PoolOf(successor) >= 2 * count) {
    PoolOf(successor) -= count;
    ReturnsOf(old) += count;
    return true;
  }
  const unit_s& unit = gUnits[id];
  const ground_s& kind = gGroundElements[successor];
  const int cost = kind.buildCost * count;
  // An old element that is built on demand opens the first way to build, where a weapon must also
  // pass a roll over twice its build cost, so dearer weapons fail more often. Otherwise a
  // truck-borne successor can still be built if the Type 108 pool holds two for each element.
  if (IsBuiltOnDemand(old) && ArmamentsOf(kind.nat) >= cost) {
    const int category = GroundElementCategory(old);
    const bool isWeapon = category == kCategoryArtillery || category == kCategoryInfantryWeapon;
    if (isWeapon && StreamRandom1(id, kind.buildCost * 2) >= 6) return false;
  } else if (!IsTruckBorneClass(kind.type) || ArmamentsOf(unit.nat) < cost ||
             AdjustType108Pool(gGame.side, 0) < 2 * count) {
    return false;
  }
  Withdraw(ArmamentsOf(kind.nat), cost);
  gElementReturns[kind.nat][old] += count;
  return true;
}

void UpgradeSlot(UnitId id, int index) {
  unit_s& unit = gUnits[id];
  const ElementId old = unit.sqd[index].u;
  const int count = ElementsInSlot(unit.sqd[index]);
  const ElementId successor =
      gGroundElements[old].upgrade > 0 ? gGroundElements[old].upgrade : FindElementUpgrade(old, id);
  // Nothing is shipped for a slot that does not want the upgrade, and the slot changes only after
  // shipment and payment have both succeeded. The old element and count are read beforehand
  // because the men are worked out from them afterwards.
  if (!WantsUpgrade(id, index, successor) || TakeElementsFromPool(id, successor, count, true) <= 0) return;
  if (!PayForUpgrade(id, old, successor, count)) return;
  unit.sqd[index].u = successor;
  Withdraw(ManpowerOf(unit.nat), ExtraMen(old, successor, count));
  TidyUnitSlots(id, true);
}

// What the slot would like to hold in place of its element; 0 when it is content.
ElementId SwapCandidate(UnitId id, int index, int authorisedOfClass, int linesOfClass) {
  if (const UnitId parent = ParentUnitOf(id); parent > 0) return gUnits[parent].sqd[index].u;
  if (!IsRestingBehindTheFront(id)) return 0;
  const elementSlot_s& slot = gUnits[id].sqd[index];
  const oblist_s& toe = ToeOf(id);
  // A slot without a line of its own is measured by an even share: 30 authorised over 3 lines give
  // 10, and the slot is content once it and the pool together hold 50. ArrangeSwap has already
  // ruled out 0 lines.
  const bool hasOwnLine = slot.u == toe.sqd[index] || authorisedOfClass == toe.sqdNum[index];
  const int wanted = hasOwnLine ? toe.sqdNum[index] : authorisedOfClass / linesOfClass;
  if (ElementsInSlot(slot) + PoolOf(slot.u) >= 5 * wanted || HasEnoughLeftOver(slot.u, wanted)) return 0;
  return FindSubstituteElement(slot.u, ElementClass(slot.u), id);
}

// Ships the elements that the slot is to swap to and answers which they are; 0 for no swap.
ElementId ArrangeSwap(UnitId id, int index) {
  unit_s& unit = gUnits[id];
  elementSlot_s& slot = unit.sqd[index];
  const int typeCode = ElementClass(slot.u);
  const int lines = ToeLinesOfClass(unit.type, typeCode);
  if (typeCode == kUnswappedClass || lines < 1 || IsHiwi(slot.u)) return 0;
  const int count = ElementsInSlot(slot);
  if (count < 1 && lines < UnitSlotsOfClass(id, typeCode)) {
    slot = {};
    return 0;
  }

  const int authorised = ToeCountOfClass(unit.type, typeCode);
  const ElementId other = SwapCandidate(id, index, authorised, lines);
  // The exchange is one for one, so a slot above its share or a unit above its authorisation would
  // carry the surplus over into the new element.
  if (other <= 0 || other == slot.u || count > authorised / lines || UnitCountOfClass(id, typeCode) > authorised)
    return 0;
  // To swap 10 elements while 30 of the old kind are in the pool, the other pool needs at least 20
  // and more than 120, so 121.
  if (PoolOf(other) < 2 * count || PoolOf(other) <= 4 * PoolOf(slot.u)) return 0;
  return CanMan(unit, ExtraMen(slot.u, other, count)) && TakeElementsFromPool(id, other, count, true) > 0 ? other : 0;
}

// Relies on ArrangeSwap for the checks and the shipment. The old elements go straight back into
// the pool, not to the returns as in an upgrade.
void SwapSlot(UnitId id, elementSlot_s& slot, ElementId other) {
  unit_s& unit = gUnits[id];
  const ElementId old = slot.u;
  const int count = ElementsInSlot(slot);
  Withdraw(PoolOf(other), count);
  PoolOf(old) += count;
  Withdraw(ManpowerOf(unit.nat), ExtraMen(old, other, count));
  slot.u = other;
  AddGameEvent(LogCategory::Debug, u"   (%d) %s type %s ==> (%d): %s type %s.", old, gGroundElements[old].name,
               gGroundTypes.get(ElementClass(old)).name, other, gGroundElements[other].name,
               gGroundTypes.get(ElementClass(other)).name);

  // An empty slot keeps the old class in the unit, so that it can come back.
  if (elementSlot_s* spare = FirstUnusedSlot(unit); spare && ElementClass(old) != ElementClass(other)) {
    *spare = {};
    spare->u = old;
    spare->exp = slot.exp;
  }
  TidyUnitSlots(id, false);
}

void SwapUnitElements(UnitId id) {
  unit_s& unit = gUnits[id];
  bool announced = false;
  for (int index : IdRange(0, kElementSlots)) {
    const ElementId other = unit.sqd[index].u > 0 ? ArrangeSwap(id, index) : 0;
    if (other == 0) continue;
    if (!announced) AddGameEvent(LogCategory::Debug, u"%s %s: GE swaps.", unit.name, ToeOf(unit).suffix);
    announced = true;
    SwapSlot(id, unit.sqd[index], other);
  }
}

// What the line authorises, if its element is of the type.
int AuthorisedOfClass(const oblist_s& toe, int line, int typeCode) {
  return toe.sqdNum[line] > 0 && ElementClass(toe.sqd[line]) == typeCode ? toe.sqdNum[line] : 0;
}

}  // namespace

// On the unit's TOE and among the direct upgrades of its elements, the first candidate that beats
// the own pool plus 50 wins, even if another is fuller. Failing that, the fullest pool from the
// nation of the element or the unit wins, but it must beat twice that mark. With 100 in the own
// pool the marks are 150 and 300.
ElementId FindElementUpgrade(ElementId element, UnitId id) {
  const unit_s& unit = gUnits[id];
  const ground_s& old = gGroundElements[element];
  const auto qualifies = [&](ElementId other, int poolToBeat) {
    return other != element && ElementIds().contains(other) && ElementClass(other) == old.type &&
           PoolOf(other) > poolToBeat && IsInProduction(other) && !HasSlotFor(unit, other);
  };
  const int ownPool = PoolOf(element) + 50;
  for (ElementId listed : ToeOf(unit).sqd) {
    if (qualifies(listed, ownPool)) return listed;
    if (const ElementId next = gGroundElements.get(listed).upgrade; qualifies(next, ownPool)) return next;
  }

  ElementId best = 0;
  for (ElementId other : ElementsOfClass(old.type)) {
    const NationId nation = gGroundElements[other].nat;
    if ((nation == old.nat || nation == unit.nat) && qualifies(other, best > 0 ? PoolOf(best) : 2 * ownPool))
      best = other;
  }
  return best;
}

void UpgradeGroundElements(Side side) {
  if (gGame.turn < 1) return;
  for (UnitId id : UnitsOfSide(side)) {
    if (!IsUnitInTheaterBox(id) && (gUnits[id].delay > 0 || !IsUnitOnMap(id))) continue;
    for (int index : IdRange(0, kElementSlots)) {
      if (gUnits[id].sqd[index].u > 0) UpgradeSlot(id, index);
    }
  }
}

void SwapGroundElements(Side side) {
  if (gGame.turn < 2) return;
  for (UnitId id : UnitsOfSide(side)) {
    if (IsUnitOnMap(id) || IsUnitInTheaterBox(id)) SwapUnitElements(id);
  }
}

// TOE lines of 20 and 10 count as 2 here and as 30 in ToeCountOfClass. The swap code divides the
// second by the first, so 0 has to be ruled out beforehand.
int ToeLinesOfClass(ToeId toe, int typeCode) {
  int lines = 0;
  for (int line : IdRange(0, kElementSlots)) lines += AuthorisedOfClass(gObList.get(toe), line, typeCode) > 0 ? 1 : 0;
  return lines;
}

int ToeCountOfClass(ToeId toe, int typeCode) {
  int count = 0;
  for (int line : IdRange(0, kElementSlots)) count += AuthorisedOfClass(gObList.get(toe), line, typeCode);
  return count;
}

int UnitSlotsOfClass(UnitId unit, int typeCode) {
  return static_cast<int>(std::ranges::count_if(
      gUnits[unit].sqd, [&](const elementSlot_s& slot) { return slot.u > 0 && ElementClass(slot.u) == typeCode; }));
}

int UnitCountOfClass(UnitId unit, int typeCode) {
  int count = 0;
  for (const elementSlot_s& slot : gUnits[unit].sqd) {
    if (slot.u > 0 && ElementClass(slot.u) == typeCode) count += ElementsInSlot(slot);
  }
  return count;
}

}  // namespace qv
