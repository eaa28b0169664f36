/*
 * Counts the men, guns or armoured vehicles of a unit by summing its element slots, each weighted
 * by WeightOf. Count chooses the scope: an ordinary unit counts itself and, if asked, its attached
 * support units, while a city fort stands for the units it holds.
 */
#include "game/combat/record/combat_predicates.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

enum class Counted { Men, Guns, Afv };

// What one element adds to the count.
int WeightOf(ElementId element, Counted counted, UnitId owner) {
  const int men = gGroundElements[element].men;
  // An element without men adds nothing to any of the three counts, guns and vehicles included.
  if (men <= 0) return 0;
  if (counted == Counted::Men) return men;
  const int category = GroundElementCategory(element);
  if (counted == Counted::Guns) return category == kCategoryArtillery ? 1 : 0;
  // A self-propelled weapon counts as a vehicle only in an anti-aircraft unit, which is why the
  // owner is passed down.
  const bool armoured = category == kCategorySpArtillery || category == kCategoryAfv ||
                        (category == kCategorySpWeapon && IsAntiAircraftUnit(owner));
  return armoured ? 1 : 0;
}

int CountSlots(UnitId id, Counted counted, bool withDamaged) {
  int total = 0;
  for (const elementSlot_s& slot : gUnits[id].sqd) {
    // With 10 ready, 2 damaged and 8 men per element, the slot adds 96 men, or 80 without the
    // damaged.
    const int number = slot.num + (withDamaged ? slot.dam : 0);
    if (slot.u > 0 && number > 0) total += number * WeightOf(slot.u, counted, id);
  }
  return total;
}

int CountFormation(UnitId id, Counted counted, bool withAttached, bool withDamaged) {
  int total = CountSlots(id, counted, withDamaged);
  if (!withAttached) return total;
  for (UnitId attached : UnitsUnder(id)) {
    // An attached support unit is left out while it is off the map.
    if (IsUnitOnMap(attached) && IsSupportUnit(attached)) total += CountSlots(attached, counted, true);
  }
  return total;
}

int Count(UnitId id, Counted counted, bool withAttached, bool withDamaged) {
  // The fort's own slots are not counted. The units it holds go to CountFormation rather than back
  // here, so the search stays one level deep.
  if (ToeOf(id).obClass != kToeClassCityFort) return CountFormation(id, counted, withAttached, withDamaged);
  int total = 0;
  for (UnitId held : UnitIds()) {
    if (gUnits[held].attachedToFort == id) total += CountFormation(held, counted, withAttached, withDamaged);
  }
  return total;
}

}  // namespace

int CountUnitMen(UnitId unit, bool withAttached, bool withDamaged) {
  return Count(unit, Counted::Men, withAttached, withDamaged);
}

int CountUnitGuns(UnitId unit, bool withAttached, bool withDamaged) {
  return Count(unit, Counted::Guns, withAttached, withDamaged);
}

int CountUnitAfv(UnitId unit, bool withAttached, bool withDamaged) {
  return Count(unit, Counted::Afv, withAttached, withDamaged);
}

}  // namespace qv
