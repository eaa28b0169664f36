#include "game/data/renumber.h"

#include <cstring>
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

// One slot being opened or closed in a table of `slots` records.
class SlotChange {
 public:
  SlotChange(int id, bool insert, int slots) : id_(id), insert_(insert), slots_(slots) {}

  int id() const { return id_; }
  bool isInsert() const { return insert_; }
  bool Affects(int reference) const { return reference >= id_ && reference < slots_; }

  // What a reference becomes. Values beyond the table, such as a city in a unit's place, are no references into it.
  int Shifted(int reference) const {
    if (!Affects(reference)) return reference;
    if (insert_) return reference + 1 < slots_ ? reference + 1 : 0;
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

  // Moves the entries of the table, or of one that runs parallel to it, and blanks the slot left vacant.
  template <class Entries>
  void Move(Entries& entries) const {
    auto* const first = std::data(entries) + id_;
    auto* const last = std::data(entries) + std::size(entries) - 1;
    static_assert(std::is_trivially_copyable_v<std::remove_pointer_t<decltype(first)>>);
    const std::size_t bytes = (last - first) * sizeof *first;
    std::memmove(static_cast<void*>(insert_ ? first + 1 : first), insert_ ? first : first + 1, bytes);
    std::memset(static_cast<void*>(insert_ ? first : last), 0, sizeof *first);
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
  int id_;
  bool insert_;
  int slots_;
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
    gObList.insert(slot, oblist_s{});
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
  for (airDiv_c& div : gAirDivs.divs) div.ShiftGroupIds(change.id(), change.isInsert());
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
  bool full = false;  // its last slot is in use
  void (*renumber)(const SlotChange&) = nullptr;
};

template <class Record>
bool IsInUse(const Record& record) {
  if constexpr (std::is_same_v<Record, unit_s>) return record.type > 0;
  if constexpr (requires { record.nat; }) return record.nat > 0 || !record.name.empty();
  return !record.name.empty();
}

template <class Record, int Slots>
EditableTable Describe(const Table<Record, Slots>& table, void (*renumber)(const SlotChange&)) {
  return {Slots, IsInUse(table[Slots - 1]), renumber};
}

EditableTable TableOf(RecordKind kind, bool insert) {
  switch (kind) {
    case RecordKind::Device: return Describe(gDevices, RenumberDevices);
    case RecordKind::Aircraft: return Describe(gAircraft, RenumberAircraft);
    case RecordKind::GroundElement: return Describe(gGroundElements, RenumberGroundElements);
    case RecordKind::Unit: return Describe(gUnits, RenumberUnits);
    case RecordKind::ObList:
      // The list grows, for as long as a file can hold all that are in use.
      return {gObList.size() + (insert ? 1 : 0), IsInUse(gObList.get(kStoredToeSlots - 1)), RenumberTemplates};
    case RecordKind::AirGroup: return Describe(gAirGroups, RenumberAirGroups);
    case RecordKind::Leader: return Describe(gLeaders, RenumberLeaders);
    case RecordKind::ShipClass: return Describe(gShipClasses, RenumberShipClasses);
    case RecordKind::Ship: break;
  }
  return {};
}

bool ChangeSlot(RecordKind kind, int id, bool insert) {
  const EditableTable table = TableOf(kind, insert);
  if (id < 1 || id >= table.slots || (insert && table.full)) return false;
  table.renumber(SlotChange(id, insert, table.slots));
  DropGameCaches();
  return true;
}

}  // namespace

bool InsertRecordRenumber(RecordKind kind, int id) { return ChangeSlot(kind, id, true); }

bool DeleteRecordRenumber(RecordKind kind, int id) { return ChangeSlot(kind, id, false); }

}  // namespace qv
