#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scoped_value.h"

#include "game/data/air_group.h"
#include "game/data/hex_map.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

Table<Hex, kUnitSlots> gUnitPositionTable;
Table<bool, kUnitSlots> gUnitOffMapMarks;

namespace {

constexpr Hex kUnknownPosition{-1, -1};
// Past this, a sweep of the whole map costs less than the list.
constexpr std::size_t kMostStackHexes = 4 * kUnitSlots;

// Every hex that has been given a first unit since the last rebuild, so that the next need not sweep the map.
constinit std::vector<Hex> gStackHexes;
bool gStackHexesKnown = false;

constinit std::vector<UnitId> gCounterDrawList;
bool gCounterDrawListKnown = false;

// Most records have nothing to clear, and are cheaper to read than to write.
template <class Field>
void ClearField(Field& field) {
  if (field != 0) field = 0;
}

void ClearStackHeads() {
  if (gStackHexesKnown) {
    for (Hex hex : gStackHexes) gHexes[hex].firstUnit = 0;
  } else {
    for (hexData_s& hex : gHexes) ClearField(hex.firstUnit);
  }
  gStackHexes.clear();
  gStackHexesKnown = true;
}

void RefreshPosition(UnitId id, unit_s& unit) {
  Hex& position = gUnitPositionTable[id];
  if (unit.type <= 0 || unit.delay > 0 || unit.theaterBox != 0) {
    ClearField(unit.x);
    ClearField(unit.y);
    position = {};
  } else if (unit.x > 0 && unit.y > 0) {
    position = unit.hex();
  } else {
    position = kUnknownPosition;  // or GetUnitHex would answer from it
    position = GetUnitHex(id);
  }
}

void PushOnStack(UnitId id, unit_s& unit) {
  std::int32_t& first = gHexes[unit.hex()].firstUnit;
  // A head that this rebuild did not push would close the chain into a loop.
  if (first != 0 && (first >= id || gUnits.get(first).hex() != unit.hex())) first = 0;
  unit.next = static_cast<std::int16_t>(first);
  SetHexFirstUnit(unit.hex(), id);
}

// Whether the unit belongs in a chain: it is in play, by itself on the map.
bool IsPlaced(const unit_s& unit) {
  return unit.type > 0 && unit.delay <= 0 && unit.x > 0 && MapGrid<int>::contains(unit.hex());
}

// A rebuild reads a few fields of every slot. They lie a record apart, too far for the processor to see a pattern and
// fetch them ahead, so each read would wait for memory; the fields of a slot a few places ahead are asked for early.
// It only fetches: nothing read or written changes. Always inlined: as a call it would look free of effects, and the
// compiler would leave it out.
[[gnu::always_inline]] inline void FetchSlotAhead(UnitId id) {
  constexpr int kDistance = 8;  // slots
  if (!UnitIds().contains(id + kDistance)) return;
  const unit_s& unit = gUnits[id + kDistance];
  __builtin_prefetch(&unit.x);
  __builtin_prefetch(&unit.sym);
  __builtin_prefetch(&unit.type);
  __builtin_prefetch(&unit.delay);
  __builtin_prefetch(&unit.theaterBox);
}

// What every slot needs at a rebuild, whether or not it has moved.
void RefreshSlot(UnitId id, unit_s& unit) {
  ClearField(unit.sym);
  RefreshPosition(id, unit);
  if (unit.type > 0 && unit.delay <= 0) gUnitCount = id + 1;
}

// What the last rebuild left, so that the next need relink only the hexes where something has changed: each slot's
// place and link, and each hex's head. Heads change only through SetHexFirstUnit, which notes the hexes it touches.
struct Placement {
  Hex hex;
  std::int16_t next = 0;
  bool placed = false;
};

class StackMemory {
 public:
  bool Known() const { return known_; }
  void Forget() { known_ = false; }

  void NoteTouchedHead(Hex hex) {
    if (!known_) return;
    if (touched_.size() == kMostTouchedHeads) return Forget();
    touched_.push_back(hex);
  }

  // After a rebuild of every stack.
  void RememberAll() {
    places_.assign(kUnitSlots, {});
    heads_->clear();
    for (UnitId id : UnitIds()) {
      const unit_s& unit = gUnits[id];
      if (!IsPlaced(unit)) continue;
      places_[id] = {unit.hex(), unit.next, true};
      if (gHexes[unit.hex()].firstUnit == id) (*heads_)[unit.hex()] = static_cast<std::int16_t>(id);
    }
    touched_.clear();
    known_ = true;
  }

  // Relinks the hexes that a unit has left or entered, or whose chain was changed, since the last rebuild.
  void RelinkChanged() {
    HexMarks dirty;
    for (Hex hex : touched_) dirty.Add(hex);
    touched_.clear();
    const std::vector<UnitId> moved = RefreshAndFindMoved(dirty);
    if (moved.empty() && dirty.Hexes().empty()) return;

    // The old chains are read before any is relinked, since a unit that moved is in two of them.
    std::vector<std::vector<UnitId>> staying;
    for (Hex hex : dirty.Hexes()) staying.push_back(StayingMembers(hex, moved));
    for (std::size_t i = 0; i < staying.size(); ++i) Relink(dirty.Hexes()[i], staying[i], moved);
    RememberPlaces(moved);
  }

 private:
  static constexpr std::size_t kMostTouchedHeads = 512;

  // Each hex once, in the order first marked.
  class HexMarks {
   public:
    void Add(Hex hex) {
      if (std::ranges::find(hexes_, hex) == hexes_.end()) hexes_.push_back(hex);
    }
    const std::vector<Hex>& Hexes() const { return hexes_; }

   private:
    std::vector<Hex> hexes_;
  };

  // Refreshes every slot and lists, by rising id, the units whose place or link is not the one remembered; the hexes
  // they left and entered are marked.
  std::vector<UnitId> RefreshAndFindMoved(HexMarks& dirty) {
    std::vector<UnitId> moved;
    for (UnitId id : UnitIds()) {
      FetchSlotAhead(id);
      unit_s& unit = gUnits[id];
      RefreshSlot(id, unit);
      const bool placed = IsPlaced(unit);
      if (!placed) ClearField(unit.next);
      const Placement& was = places_[id];
      if (placed == was.placed && (!placed || (unit.hex() == was.hex && unit.next == was.next))) continue;
      moved.push_back(id);
      if (was.placed) dirty.Add(was.hex);
      if (placed) dirty.Add(unit.hex());
    }
    return moved;
  }

  void RememberPlaces(const std::vector<UnitId>& moved) {
    for (UnitId id : moved) {
      const unit_s& unit = gUnits[id];
      const bool placed = IsPlaced(unit);
      places_[id] = {placed ? unit.hex() : Hex{}, unit.next, placed};
    }
  }

  // The units that the last rebuild linked on the hex and that have not moved since.
  std::vector<UnitId> StayingMembers(Hex hex, const std::vector<UnitId>& moved) const {
    std::vector<UnitId> members;
    int links = 0;
    for (UnitId id = heads_->get(hex); id > 0 && links < kUnitSlots; id = places_[id].next, ++links) {
      if (!std::ranges::binary_search(moved, id)) members.push_back(id);
    }
    return members;
  }

  // Links the units on the hex highest id first, as a rebuild of every stack would.
  void Relink(Hex hex, std::vector<UnitId> members, const std::vector<UnitId>& moved) {
    for (UnitId id : moved) {
      if (IsPlaced(gUnits[id]) && gUnits[id].hex() == hex) members.push_back(id);
    }
    std::ranges::sort(members, std::greater{});
    for (std::size_t i = 0; i < members.size(); ++i) {
      const auto next = static_cast<std::int16_t>(i + 1 < members.size() ? members[i + 1] : 0);
      gUnits[members[i]].next = next;
      places_[members[i]].next = next;
    }
    const UnitId head = members.empty() ? 0 : members.front();
    (*heads_)[hex] = static_cast<std::int16_t>(head);
    SetHexFirstUnit(hex, head);
  }

  bool known_ = false;
  std::vector<Placement> places_;
  std::unique_ptr<MapGrid<std::int16_t>> heads_ = std::make_unique<MapGrid<std::int16_t>>();
  std::vector<Hex> touched_;
};

StackMemory& Memory() {
  static StackMemory memory;
  return memory;
}

bool gRebuilding = false;

void RebuildEveryStack() {
  ClearStackHeads();
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    ClearField(unit.next);
    RefreshSlot(id, unit);
    if (unit.type > 0 && unit.delay <= 0 && unit.x > 0 && MapGrid<int>::contains(unit.hex())) PushOnStack(id, unit);
  }
  Memory().RememberAll();
}

#ifdef QUORVANE_CHECKED
// Stops when relinking only what changed has not left every chain as a rebuild of every stack does.
void CheckAgainstEveryStack() {
  std::vector<std::int16_t> links;
  std::vector<Hex> places;
  for (UnitId id : UnitIds()) {
    links.push_back(gUnits[id].next);
    places.push_back(gUnits[id].hex());
  }
  std::vector<std::pair<Hex, std::int32_t>> heads;
  for (Hex hex : gStackHexes) heads.emplace_back(hex, gHexes[hex].firstUnit);
  const UnitId count = gUnitCount;

  RebuildEveryStack();
  bool same = count == gUnitCount;
  for (std::size_t i = 0; UnitId id : UnitIds()) {
    same = same && links[i] == gUnits[id].next && places[i] == gUnits[id].hex();
    ++i;
  }
  for (const auto& [hex, head] : heads) same = same && gHexes[hex].firstUnit == head;
  for (Hex hex : gStackHexes) {
    same = same && std::ranges::find(heads, std::pair{hex, gHexes[hex].firstUnit}) != heads.end();
  }
  if (!same) {
    std::fputs("The stacks relinked after a change differ from a rebuild of every stack\n", stderr);
    std::abort();
  }
}
#endif

}  // namespace

void SetHexFirstUnit(Hex hex, UnitId unit) {
  std::int32_t& first = gHexes[hex].firstUnit;
  if (first == 0 && unit != 0) gStackHexes.push_back(hex);
  first = unit;
  if (!gRebuilding) Memory().NoteTouchedHead(hex);
}

void RebuildHexStacks() {
  WaitForPendingFloods();
  const ScopedValue rebuilding(gRebuilding, true);
  gUnitOffMapMarks.clear();
  // Each stack that empties and fills again adds a hex to the list.
  if (!Memory().Known() || !gStackHexesKnown || gStackHexes.size() > kMostStackHexes) {
    RebuildEveryStack();
  } else {
    Memory().RelinkChanged();
#ifdef QUORVANE_CHECKED
    CheckAgainstEveryStack();
#endif
  }
  for (AirGroupId id : AirGroupIds()) ClearField(gAirGroups[id].airSym);
  RebuildUnitIndexLists();
}

void ResetHexStackCaches() {
  Memory().Forget();
  gUnitPositionTable.fill(kUnknownPosition);
  gUnitOffMapMarks.clear();
  gStackHexesKnown = false;
  RebuildUnitIndexLists();
}

void ForgetUnitPosition(UnitId unit) {
  gUnitPositionTable[unit] = kUnknownPosition;
  gUnitOffMapMarks[unit] = false;
}

// The stacks are rebuilt many times between two frames, so the list is made when it is next asked for.
void RebuildUnitIndexLists() { gCounterDrawListKnown = false; }

std::span<const UnitId> CounterDrawList() {
  if (!gCounterDrawListKnown) {
    gCounterDrawList.clear();
    for (UnitId id : UnitIds()) {
      if (gUnits[id].x > 0 && IsUnitOnMap(id)) gCounterDrawList.push_back(id);
    }
    gCounterDrawListKnown = true;
  }
  return gCounterDrawList;
}

}  // namespace qv
