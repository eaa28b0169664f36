#include "game/data/renumber.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <type_traits>

#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/clear.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/ship_class.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/rules/unit/hex_stacks.h"

namespace qv {
namespace {

// A file has room for this many templates.
constexpr int kStoredToeSlots = 4096;

// Slots being opened, or one being closed, at `id` in a table whose references run below `end`.
//
// Opening `count` slots at once leaves the game as `count` single inserts at the same id would. Each single insert
// moves every reference at or above the id up by one, and one that would run past the table's end becomes 0; as ids
// start at 1, a 0 is never moved again. So after `count` inserts a reference r at or above the id is r + count while
// that is still inside the table, and 0 otherwise. The records likewise move `count` places in one go, and the slots
// at id .. id + count - 1 are left blank, as each insert blanks the slot that the next one moves up. A table that
// grows with each insert ends `count` slots further on, which the end of the change includes.
class SlotChange {
 public:
  static SlotChange Insert(int id, int count, int end) { return {id, count, end}; }
  static SlotChange Delete(int id, int end) { return {id, -1, end}; }

  int id() const { return id_; }
  bool isInsert() const { return shift_ > 0; }
  // How many slots are opened.
  int count() const { return isInsert() ? shift_ : 0; }
  bool Affects(int reference) const { return reference >= id_ && reference < end_; }

  // What a reference becomes. Values beyond the table, such as a city in a unit's place, are no references into it.
  int Shifted(int reference) const {
    if (!Affects(reference)) return reference;
    if (isInsert()) return reference < end_ - shift_ ? reference + shift_ : 0;
    return reference == id_ ? 0 : reference - 1;
  }

  template <class... Integers>
  void Shift(Integers&... references) const {
    ((references = static_cast<Integers>(Shifted(references))), ...);
  }

  template <class References>
  void ShiftAll(References& references) const {
    for (auto& reference : references) Shift(reference);
  }

  // Moves the entries of the table, or of one that runs parallel to it, and blanks the slots left vacant. An insert
  // loses the entries that it pushes off the end.
  template <class Entries>
  void Move(Entries& entries) const {
    auto* const first = std::data(entries) + id_;
    static_assert(std::is_trivially_copyable_v<std::remove_pointer_t<decltype(first)>>);
    const std::ptrdiff_t after = std::ssize(entries) - id_;
    if (isInsert()) {
      const std::ptrdiff_t opened = std::min<std::ptrdiff_t>(shift_, after);
      std::memmove(static_cast<void*>(first + opened), first, (after - opened) * sizeof *first);
      std::memset(static_cast<void*>(first), 0, opened * sizeof *first);
    } else {
      std::memmove(static_cast<void*>(first), first + 1, (after - 1) * sizeof *first);
      std::memset(static_cast<void*>(first + after - 1), 0, sizeof *first);
    }
  }

  // The same for each row of tables that have a column for every record.
  template <class... Tables>
  void MoveColumns(Tables&... tables) const {
    const auto moveRows = [this](auto& table) {
      for (auto& row : table) Move(row);
    };
    (moveRows(tables), ...);
  }

 private:
  SlotChange(int id, int shift, int end) : id_(id), shift_(shift), end_(end) {}

  int id_;
  int shift_;  // the opened slots, or -1 for a closed one
  int end_;
};

// A factory's product is an element id, or minus an aircraft id; `sign` says which of the two are renumbered.
void ShiftProducts(const SlotChange& change, int sign) {
  const auto shift = [&](auto& product) {
    product = static_cast<std::remove_reference_t<decltype(product)>>(sign * change.Shifted(sign * product));
  };
  for (city_s& city : gCities.cities) {
    for (int16_t& product : city.factory) shift(product);
  }
  for (factory_s& factory : gFactories) {
    shift(factory.product);
    for (factoryChange_s& planned : factory.changes) shift(planned.newProduct);
  }
}

void RenumberDevices(const SlotChange& change) {
  for (ground_s& element : gGroundElements) change.ShiftAll(element.wpn);
  for (aircraft_s& model : gAircraft) {
    change.ShiftAll(model.wpn);
    for (weaponSet_s& loadOut : model.ws) change.ShiftAll(loadOut.wpn);
  }
  for (shipClass_s& shipClass : gShipClasses) change.ShiftAll(shipClass.wpn);
  for (device_s& device : gDevices) change.Shift(device.counterDev);
  for (city_s& city : gCities.cities) change.Shift(city.radarDev);
  change.Move(gDevices);
}

void RenumberAircraft(const SlotChange& change) {
  for (airGroup_s& group : gAirGroups) change.Shift(group.airType);
  for (plane_s& plane : gPlanes) change.Shift(plane.aircraft);
  ShiftProducts(change, -1);
  for (AircraftId id : AircraftIds()) {
    aircraft_s& model = gAircraft[id];
    change.Shift(model.upgrade, model.importFrom);
    if (model.nat <= 0) continue;
    // Art is found by the model's own id unless it names another, so the id is pinned before it changes.
    if (model.photo == 0) model.photo = static_cast<int16_t>(id);
    if (model.sym == 0) model.sym = static_cast<int16_t>(id);
  }
  change.Move(gAircraft);
  change.MoveColumns(gAircraftPools.rows, gAircraftReturns.rows, gAircraftBuilt.rows, gAircraftBuiltTurn.rows,
                     gReplacementCounts.air.turn, gReplacementCounts.air.total);
  change.MoveColumns(gGame.aircraftLosses.lastAction, gGame.aircraftLosses.turn, gGame.aircraftLosses.total);
}

void RenumberGroundElements(const SlotChange& change) {
  for (unit_s& unit : gUnits) {
    for (elementSlot_s& slot : unit.sqd) change.Shift(slot.u);
  }
  for (ground_s& element : gGroundElements) change.Shift(element.upgrade, element.importFrom);
  for (oblist_s& toe : gObList) change.ShiftAll(toe.sqd);
  ShiftProducts(change, +1);
  change.Move(gGroundElements);
  change.MoveColumns(gGroundPools.rows, gElementReturns.rows, gGroundBuilt.rows, gGroundBuiltTurn.rows,
                     gReplacementCounts.ground.turn, gReplacementCounts.ground.total);
  change.MoveColumns(gGame.elementLosses.lastAction, gGame.elementLosses.turn, gGame.elementLosses.total,
                     gGame.damagedElementLedger);
}

void ShiftUnitsOfAirGroups(const SlotChange& change) {
  for (AirGroupId id : IdRange(0, kAirGroupSlots)) {
    airGroup_s& group = gAirGroups[id];
    if (change.Affects(group.base)) group.transferTo = 0;
    if (const UnitId hq = GetAirGroupHq(id); change.Affects(hq)) group.airHQ = hq;
    change.Shift(group.prim, group.base, group.transferTo, group.airHQ);
  }
}

void ShiftUnitsOfAirCommands(const SlotChange& change) {
  for (int id : IdRange(1, gAirTask.size())) {
    airTask_s& directive = gAirTask[id];
    change.Shift(directive.airHq, directive.stagingBase);
    if (directive.type == kDirectiveGroundSupport) change.Shift(directive.targetId);
  }
  for (int id : IdRange(1, gAirDocs.size())) change.Shift(gAirDocs[id].owner);
  for (airDiv_c& div : gAirDivs.divs) {
    if (div.hq > 0) div.hqLink = static_cast<int16_t>(div.hq);
    // Not SetFollowHq: it writes to the lower groups too, which would then be shifted a second time.
    change.Shift(div.hq, div.hqLink, div.followHq);
  }
}

void RenumberUnits(const SlotChange& change) {
  for (UnitId id : IdRange(0, kUnitSlots)) {
    unit_s& unit = gUnits[id];
    change.Shift(unit.subTo, unit.renameUnit, unit.attachedToFort);
    if (change.Affects(unit.hhq)) SetUnitHq(id, change.Shifted(unit.hhq));
  }
  ShiftUnitsOfAirGroups(change);  // while their operational groups still have the old ids
  ShiftUnitsOfAirCommands(change);
  for (LeaderId id : LeaderIds()) change.Shift(gLeaders[id].unit);
  for (CityId id : CityIds()) change.Shift(gCities[id].abUnit, gCities[id].tempPortHq);
  for (AssaultHqEntry& entry : gGame.assaultHqs) change.Shift(entry.axis, entry.soviet);

  change.Move(gUnits);
  change.Move(gUnitSupply);
  change.Move(gGame.unitStatus);

  RebuildHqIndex();
  RebuildTagIndex(kObjectUnit);
  RebuildHexStacks();
  gAirDivs.Refresh();
}

void RenumberTemplates(const SlotChange& change) {
  for (unit_s& unit : gUnits) change.Shift(unit.type);
  for (dunit_s& destroyed : gDunits) change.Shift(destroyed.type);
  for (oblist_s& toe : gObList) {
    change.Shift(toe.upgrade, toe.chainId, toe.chainLink);
    change.ShiftAll(toe.buildFrom);
  }
  const auto slot = gObList.begin() + change.id();
  if (change.isInsert()) {
    gObList.insert(slot, change.count(), oblist_s{});
  } else {
    gObList.erase(slot);
  }
}

void RenumberAirGroups(const SlotChange& change) {
  for (airGroup_s& group : gAirGroups) change.Shift(group.subTo, group.renameGroup);
  for (plane_s& plane : gPlanes) change.Shift(plane.group);
  for (pilot_s& pilot : gPilots) change.Shift(pilot.group);
  for (int id : IdRange(1, gAirTask.size())) {
    change.ShiftAll(gAirTask[id].groups);
    gAirTask[id].CountGroups();  // closes the gap that a deleted group leaves
  }
  for (airDiv_c& div : gAirDivs.divs) div.ShiftGroupIds(change.id(), change.isInsert() ? change.count() : -1);
  change.Move(gAirGroups);
}

void RenumberLeaders(const SlotChange& change) {
  for (unit_s& unit : gUnits) change.Shift(unit.leader);
  for (airGroup_s& group : gAirGroups) change.Shift(group.leader);
  for (pilot_s& pilot : gPilots) change.Shift(pilot.leader);
  change.Move(gLeaders);
}

void RenumberShipClasses(const SlotChange& change) {
  for (shipClass_s& shipClass : gShipClasses) change.Shift(shipClass.upgrade);
  change.Move(gShipClasses);
}

struct EditableTable {
  int slots = 0;
  bool grows = false;  // each insert adds a slot
  int lastSlot = 0;    // an insert is refused while this one is in use
  std::function<bool(int id)> inUse;
  void (*renumber)(const SlotChange&) = nullptr;

  // The highest id that an insert or a delete accepts, plus one.
  int Limit(bool insert) const { return grows && insert ? slots + 1 : slots; }

  // How many of `count` single inserts at `id` succeed: they stop once the record that the next one would push into
  // the last slot, or past the end, is in use. Below the id the records stay where they are, and from the id on the
  // last slot sees each earlier record in turn, and then the blank ones that the inserts made.
  int Room(int id, int count) const {
    if (lastSlot < id) return inUse(lastSlot) ? 0 : count;
    for (int opened = 0; opened < count; ++opened) {
      const int source = lastSlot - opened;
      if (source < id) break;
      if (inUse(source)) return opened;
    }
    return count;
  }
};

template <class Record>
bool IsInUse(const Record& record) {
  if constexpr (std::is_same_v<Record, unit_s>) return record.type > 0;
  if constexpr (requires { record.nat; }) return record.nat > 0 || !record.name.empty();
  return !record.name.empty();
}

template <class Record, int Slots>
EditableTable Describe(const Table<Record, Slots>& table, void (*renumber)(const SlotChange&)) {
  return {Slots, false, Slots - 1, [&table](int id) { return IsInUse(table[id]); }, renumber};
}

EditableTable TableOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::Device: return Describe(gDevices, RenumberDevices);
    case RecordKind::Aircraft: return Describe(gAircraft, RenumberAircraft);
    case RecordKind::GroundElement: return Describe(gGroundElements, RenumberGroundElements);
    case RecordKind::Unit: return Describe(gUnits, RenumberUnits);
    case RecordKind::ObList:
      // The list grows, for as long as a file can hold all that are in use.
      return {gObList.size(), true, kStoredToeSlots - 1, [](int id) { return IsInUse(gObList.get(id)); },
              RenumberTemplates};
    case RecordKind::AirGroup: return Describe(gAirGroups, RenumberAirGroups);
    case RecordKind::Leader: return Describe(gLeaders, RenumberLeaders);
    case RecordKind::ShipClass: return Describe(gShipClasses, RenumberShipClasses);
    case RecordKind::Ship: break;
  }
  return {};
}

int InsertSlots(RecordKind kind, int id, int count) {
  const EditableTable table = TableOf(kind);
  if (count < 1 || id < 1 || id >= table.Limit(true)) return 0;
  const int opened = table.Room(id, count);
  if (opened == 0) return 0;
  // Past the end of a fixed table the inserts only move blank slots, so the change stops there.
  const int end = table.grows ? table.slots + opened : table.slots;
  table.renumber(SlotChange::Insert(id, std::min(opened, end - id), end));
  DropGameCaches();
  return opened;
}

bool DeleteSlot(RecordKind kind, int id) {
  const EditableTable table = TableOf(kind);
  if (id < 1 || id >= table.Limit(false)) return false;
  table.renumber(SlotChange::Delete(id, table.slots));
  DropGameCaches();
  return true;
}

}  // namespace

bool InsertRecordRenumber(RecordKind kind, int id) { return InsertSlots(kind, id, 1) == 1; }

int InsertRecordsRenumber(RecordKind kind, int id, int count) { return InsertSlots(kind, id, count); }

bool DeleteRecordRenumber(RecordKind kind, int id) { return DeleteSlot(kind, id); }

}  // namespace qv
