/*
 * Gives elements, men and trucks back to the pools when a unit loses part of a slot or is cleared.
 * Both public functions go slot by slot through ReturnElements for the elements and men, and
 * ReturnElementTrucks for the classes that bring trucks. Trucks also bring freight to a city, if
 * there is one. ReturnSlotElementsToPool lowers the slot's counts as it goes, but
 * ReturnUnitToPools leaves the unit as it was, so the caller must clear it afterwards or a second
 * call would credit everything twice.
 */
#include "game/rules/lifecycle/surplus_elements.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// The men of damaged elements who are unfit to serve again.
constexpr int kDisabledPercent = 40;
constexpr int kTrucksPerDamagedElement = 1;
constexpr int kTrucksPerReadyElement = 2;
constexpr int kFreightPerTruck = 4;

// The two classes of element that come with trucks of their own.
bool HasOwnTrucks(const ground_s& element) { return element.type == 7 || element.type == 19; }

void ReturnTrucks(const unit_s& unit, CityId city, int trucks) {
  ReturnTrucksToPool(trucks, unit.player);
  // Without a city no freight is credited or entered in the ledger.
  if (city <= 0) return;
  gCities[city].freight += trucks * kFreightPerTruck;
  AddToLocationLedger(city, trucks * kFreightPerTruck, LedgerColumn::Received);
}

void ReturnElements(const unit_s& unit, ElementId id, int count, bool damaged) {
  if (count <= 0) return;
  const ground_s& element = gGroundElements[id];
  int men = count * element.men;
  if (damaged) {
    // Rounds down in the men's favour: 3 damaged elements of 9 men make 27, of whom 10 are
    // disabled and 17 go back.
    const int disabled = men * kDisabledPercent / 100;
    gGame.menLosses[unit.player].disabled += disabled;
    AddStatCounter(StatKind::MenDisabled, 0, disabled, unit.player);
    men -= disabled;
  }
  // The elements go to the pool of their own nation and the men to that of the unit, which differ
  // when a unit uses foreign equipment.
  gGroundPools[element.nat][id] += count;
  gGroundPools[unit.nat][FindGroundElementKindOfType(kClassManpower)] += men;
}

void ReturnElementTrucks(const unit_s& unit, CityId city, ElementId element, int trucks) {
  if (trucks > 0 && HasOwnTrucks(gGroundElements[element])) ReturnTrucks(unit, city, trucks);
}

}  // namespace

void ReturnSlotElementsToPool(UnitId id, int slotIndex, int count) {
  unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone) return;
  elementSlot_s& slot = unit.sqd[slotIndex];

  // The damaged go first and the ready only make up the rest: with a count of 5, 3 damaged and 10
  // ready, 3 damaged and 2 ready leave. The lower bound of 0 turns a negative count into no
  // change.
  const int damaged = std::max(0, std::min<int>(count, slot.dam));
  ReturnElements(unit, slot.u, damaged, true);
  ReturnElementTrucks(unit, unit.supplyDumpCity, slot.u, damaged * kTrucksPerDamagedElement);
  slot.dam -= damaged;

  const int ready = std::max(0, std::min<int>(count - damaged, slot.num));
  ReturnElements(unit, slot.u, ready, false);
  ReturnElementTrucks(unit, unit.supplyDumpCity, slot.u, ready * kTrucksPerReadyElement);
  slot.num -= ready;
}

void ReturnUnitToPools(UnitId id, CityId city) {
  const unit_s& unit = gUnits[id];
  if (unit.truck > 0) ReturnTrucks(unit, city, unit.truck);
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u <= 0) continue;
    const int ready = std::max<int>(0, slot.num);
    const int damaged = std::max<int>(0, slot.dam);
    ReturnElements(unit, slot.u, ready, false);
    ReturnElements(unit, slot.u, damaged, true);
    ReturnElementTrucks(unit, city, slot.u, (ready + damaged) * kTrucksPerReadyElement);
  }
}

}  // namespace qv
