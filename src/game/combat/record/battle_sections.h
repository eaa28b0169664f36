#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/data/ids.h"

// The report of who took part in a battle: sections, each a tree of rows. A row keeps the names that it shows, since
// the unit may be gone by the time it is read.

namespace qv {

struct BattleItemGroundUnit {
  UnitId unit = 0;
  std::u16string name;
  std::int32_t combatValue = 0;
  bool present = false;  // on the map or in a fort, rather than attached
  bool inReserve = false;
};

struct BattleItemAirUnit {
  AircraftId model = 0;
  std::int32_t count = 0;
};

struct BattleItemHQ {
  UnitId hq = 0;
  std::u16string name;
  std::int16_t leader = 0;
  std::int16_t nation = 0;
};

struct BattleItemGroundHQ : BattleItemHQ {
  std::uint8_t commandPercent = 0;
  bool designated = false;  // it commands its side in this battle
};

struct BattleItemAirHQ : BattleItemHQ {};

struct BattleItemFlak {
  ElementId element = 0;
  std::int32_t count = 0;
};

struct BattleItemAircraftOnGround {
  AircraftId model = 0;
  std::int32_t count = 0;
  std::int32_t destroyed = 0;
};

struct BattleItemFactory {
  std::uint8_t slot = 0;
  std::int32_t product = 0;  // an element id, or an aircraft id negated
  std::int16_t size = 0;
  std::int16_t damageBefore = 0;
  std::int16_t damageAdded = 0;
};

struct BattleItem {
  // The saved kind is the alternative's position, from 1.
  std::variant<BattleItemGroundUnit, BattleItemAirUnit, BattleItemGroundHQ, BattleItemAirHQ, BattleItemFlak,
               BattleItemAircraftOnGround, BattleItemFactory>
      detail;
  std::vector<BattleItem> children;

  // The unit, model, element or factory slot that the row is about.
  int GetId() const;
  // Rows are listed from the largest key down.
  int SortKey() const;
  // An HQ row's nation; 0 for other rows.
  NationId GetNation() const;
  // The unit's name as this row, or one under a ground HQ, holds it; null when none does.
  const std::u16string* FindName(UnitId unit) const;
  // Whether the two rows are about the same thing.
  bool Equals(const BattleItem& other) const;
  // Adds the count or the children of an equal row to this one.
  void MergeFrom(BattleItem&& other);
};

// Puts the rows in the order in which they are listed.
void SortBattleItems(std::vector<BattleItem>& items);

// Moves the rows of `from` into `items`, merging those that are about the same thing.
void MergeBattleItems(std::vector<BattleItem>& items, std::vector<BattleItem>&& from);

struct GroundUnitSection {};
struct AirUnitSection {};
struct FlakSection {};
struct AircraftOnGroundSection {};

struct CityBombSection {
  CityId city = 0;
};

struct SurrenderedUnitSection {
  std::u16string name;
  std::int16_t nation = 0;
};

struct BattleSection {
  // The saved kind is the alternative's position, from 1.
  using Detail = std::variant<GroundUnitSection, AirUnitSection, FlakSection, AircraftOnGroundSection, CityBombSection,
                              SurrenderedUnitSection>;

  Detail detail;
  Side side = 0;
  std::vector<BattleItem> items;

  // Brings the rows up to date with the running battle.
  void BuildItems();
  // The unit's name as the section holds it; null when it does not.
  const std::u16string* FindName(UnitId unit) const;
  // The nation whose flag stands for the section.
  NationId GetNation() const;
};

}  // namespace qv
