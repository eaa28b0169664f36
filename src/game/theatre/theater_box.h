#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hex.h"
#include "game/data/box_ids.h"
#include "game/data/ids.h"
#include "game/data/table.h"
#include "game/theatre/defense.h"

namespace qv {

class ByteReader;
class ByteWriter;

// A box's state in one turn.
struct thBoxHistory_s {
  std::int32_t turn = 0;
  Array<std::int32_t, 4> scenarioValues{};
  Array<std::int32_t, 4> reserved1{};
  Array<std::int32_t, 3> historyValues{};
  std::int32_t reserved2 = 0;
  std::uint8_t groundIntensity = 0;
  std::uint8_t airIntensity = 0;
  std::int32_t men = 0;
  std::int32_t guns = 0;
  std::int32_t afv = 0;
  std::int32_t aircraft = 0;
  std::int32_t trucks = 0;
  std::int32_t trucksUsed = 0;
  std::int32_t freight = 0;
  std::int32_t freightUsed = 0;
  std::int32_t menLost = 0;
  std::int32_t gunsLost = 0;
  std::int32_t afvLost = 0;
  std::int32_t aircraftLost = 0;
  std::int32_t groundReplacements = 0;
  std::int32_t airReplacements = 0;
  Array<std::int32_t, kDefenseKinds> defenseTotal{};        // hundredths
  Array<std::int32_t, kDefenseKinds> defenseRequirement{};  // points

  friend bool operator==(const thBoxHistory_s&, const thBoxHistory_s&) = default;
};

// An off-map front, or a side's strategic reserve.
struct thBox_s {
  using ByAircraft = Array<std::int32_t, 1024>;
  using ByElement = Array<std::int32_t, 4096>;

  // The hexes over which the box is drawn, edges included.
  struct Area {
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;

    bool Contains(Hex hex) const { return hex.x >= x0 && hex.x <= x1 && hex.y >= y0 && hex.y <= y1; }
    Hex Centre() const { return {x0 + (x1 - x0) / 2, y0 + (y1 - y0) / 2}; }
  };

  std::u16string name;
  std::u16string shortName;
  BoxId number = 0;
  Side player = 0;
  Array<std::int32_t, 4> scenarioValues{};  // for scenario events to use
  Array<std::int32_t, 3> historyValues{};
  Array<std::int32_t, 7> reserved1{};
  Area mapRect;
  bool highlight = false;
  bool active = false;
  std::vector<RegionId> regions;
  Array<std::int32_t, 2> reserved2{};
  std::int32_t transferDelay = 0;  // turns
  std::int32_t reserved3 = 0;
  std::int32_t freight = 0;  // loads in stock
  std::int32_t freightPerTurn = 0;
  // The seven logistics counters, in their saved order.
  std::int32_t freightReceived = 0;
  std::int32_t freightUsed = 0;
  std::int32_t freightLost = 0;
  std::int32_t replacementFreight = 0;
  std::int32_t trucks = 0;
  std::int32_t trucksUsed = 0;
  std::int32_t trucksDemanded = 0;
  std::uint8_t groundIntensity = 0;  // 0 none .. 5 very high
  std::uint8_t airIntensity = 0;
  ByAircraft aircraftReceived{};  // this turn
  ByElement elementsReceived{};
  std::vector<thBoxHistory_s> history;
  ByAircraft aircraftLostTurn{};
  ByAircraft aircraftLostTotal{};
  ByElement elementsLostTurn{};
  ByElement elementsLostTotal{};
  ByElement elementsDamaged{};
  std::int32_t menLost = 0;
  std::int32_t menCaptured = 0;
  std::int32_t menDamaged = 0;
  Hex arrival;  // where units that leave this reserve box enter the map
  Array<thBoxDefenseKind_s, kDefenseKinds> defenseKinds{};

  // Not saved.
  int revision = 0;  // whoever lays out the box's contents does so again when this has changed
  std::vector<ThBoxDefenseItem> defenseItems;  // the units, then the air groups, by rising id
  DefenseValues defenseSums;                   // of all the items
  int defenseRevision = -1;                    // `revision` when they were valued

  // Lost, captured and wounded.
  std::int64_t MenCasualties() const { return std::int64_t{menLost} + menCaptured + menDamaged; }
  // Notes that the box's contents have changed.
  void ResetSettings() { ++revision; }
  // Adds a map region; in the editor its hexes go to the box's side.
  void AddMember(RegionId region);
  // Removes a map region.
  void EraseMember(RegionId region);

  // Values every arrived unit and air group afresh. The sums below read the result.
  void RebuildDefenseItems();
  // The defence of one kind in hundredths, leaving out one item if given.
  int DefenseTotal(int kind, const ThBoxDefenseItem* excluded = nullptr) const;
  // The same in percent of the requirement; 0 without one.
  int SumDefense(int kind, const ThBoxDefenseItem* excluded = nullptr) const;
  // What a capped category adds to a kind. A negative `baseSum` is worked out.
  int CategoryContribution(int kind, int category, int baseSum, const ThBoxDefenseItem* excluded = nullptr) const;
  // The raw value of all items in one category, in hundredths.
  int SumItemRawValue(int category) const;
  // The kinds that the item helps with and that would be below 90 percent without it.
  std::vector<int> NeededKinds(const ThBoxDefenseItem& item) const;
  // Those of a unit or group; none while the option is off. Values the box afresh if its contents have changed.
  std::vector<int> FindUnitDefense(UnitId unit);
  std::vector<int> FindGroupDefense(AirGroupId group);
  // Gives a box from an old file the standard settings and requirements that it just meets.
  void ApplyDefaultDefenseSettings();

  // One element of the save block, its spare bytes included. Reading takes every format.
  void WriteSaveRecord(ByteWriter& out) const;
  void ReadSaveRecord(ByteReader& in);
};

// Record 0 stands for the map. A scenario may bring fewer boxes than the rules name.
extern Vector<thBox_s> gTheaterBoxes;

// The boxes that take part in the war.
inline IdRange TheaterBoxIds() { return {1, gTheaterBoxes.size() < kBoxSlots ? gTheaterBoxes.size() : kBoxSlots}; }
// The box of a number; null when there is no such record.
inline thBox_s* FindTheaterBox(BoxId box) { return gTheaterBoxes.contains(box) ? &gTheaterBoxes[box] : nullptr; }
// ResetSettings for every box.
void ResetAllTheaterBoxSettings();

}  // namespace qv
