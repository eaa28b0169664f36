/*
 * Small tests and lookups that the replacement code shares: finding slots in a unit, reaching a
 * nation's stock of a commodity, and judging where an element stands in its production life. The
 * production tests combine the type set for the element's class with the element's own dates, so a
 * change to either table alters their answers.
 */
#include "game/turn/supply/element_stocks.h"

#include <algorithm>

#include "game/data/dates.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kTruckBorneClasses[] = {7, 19};
constexpr int kLightWeaponProductionTypes[] = {1, 4, 6};

int ProductionTypeOf(ElementId element) { return gGroundTypes.get(ElementClass(element)).productionType; }

}  // namespace

bool HasSlotFor(const unit_s& unit, ElementId element) {
  return std::ranges::find(unit.sqd, element, &elementSlot_s::u) != unit.sqd.end();
}

// A slot that names an element is taken even when it holds none, so it is passed over.
elementSlot_s* FirstUnusedSlot(unit_s& unit) {
  elementSlot_s* slot = std::ranges::find_if(unit.sqd, [](const elementSlot_s& each) { return each.u <= 0; });
  return slot == unit.sqd.end() ? nullptr : slot;
}

// Callers get a reference that they may write through, so there has to be an entry even when no
// element of the type exists; pool -1 is used then.
std::int32_t& CommodityIn(GroundPoolTable& table, NationId nation, int typeCode) {
  constexpr PoolId kNoPool = -1;
  const ElementId commodity = FindGroundElementKindOfType(typeCode);
  return table[commodity > 0 ? nation : kNoPool][commodity];
}

// This range overlaps the light weapon types above: type 1 is in both, so an element can pass both
// tests.
bool IsBuiltOnDemand(ElementId element) {
  const int type = ProductionTypeOf(element);
  return type >= 1 && type <= 3;
}

bool IsSupersededLightWeapon(ElementId element) {
  return std::ranges::count(kLightWeaponProductionTypes, ProductionTypeOf(element)) > 0 &&
         !IsElementTypeAvailable(gGroundElements[element]);
}

bool IsSuccessorDue(ElementId element, ElementId successor) {
  // The id is checked first so that no year is read for a successor outside the table.
  return successor != element && ElementIds().contains(successor) &&
         !DateIsBefore(gGroundElements[successor].year, gGroundElements[element].month, 1);
}

bool HasProductionEnded(ElementId element) {
  return !YearMonthNotPassed(gGroundElements[element].lastMonth, gGroundElements[element].last);
}

bool IsTruckBorneClass(int typeCode) { return std::ranges::count(kTruckBorneClasses, typeCode) > 0; }

}  // namespace qv
