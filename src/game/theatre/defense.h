#pragma once

#include <cstdint>
#include <string>

#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

enum DefenseKind : int { kDefenseGround, kDefenseAirDay, kDefenseAirNight, kDefenseNaval };
inline constexpr int kDefenseKinds = 4;

// What a unit or air group brings to a box's defence.
enum DefenseCategory : std::uint8_t {
  kBoxValueNone,
  kBoxValueGround,
  kBoxValueArtillery,
  kBoxValueEngineer,
  kBoxValueConstruction,
  kBoxValueFighter,
  kBoxValueNightFighter,
  kBoxValueBomber,
  kBoxValueNightBomber,
  kBoxValuePatrol,
  kBoxValueTransport,
  kBoxValueLowFlak,
  kBoxValueHighFlak,
};
inline constexpr int kDefenseCategories = 16;

// How a box adds up one kind of defence. Saved as it lies in memory.
struct thBoxDefenseKind_s {
  std::uint8_t baseCategory = 0;                  // counts in full; 0: the kind is not used
  Array<std::uint8_t, kDefenseCategories> cap{};  // percent of the base sum; 0 nothing, 100 and up no limit
  std::uint8_t spare = 0;
  Array<std::int16_t, kDefenseCategories> modifier{};  // percent; 0 or less means 100
  std::int16_t requirement = 0;                        // points
};
static_assert(sizeof(thBoxDefenseKind_s) == 52);

// What some forces are worth to a box, in hundredths.
struct DefenseValues {
  using ByCategory = Array<std::int64_t, kDefenseCategories>;

  Array<std::int64_t, kDefenseKinds> base{};        // each kind's base category, modified
  Array<ByCategory, kDefenseKinds> contribution{};  // its capped categories, modified
  ByCategory raw{};
};

// Those of one unit or air group.
struct ThBoxDefenseItem : DefenseValues {
  int id = 0;
  bool isAirGroup = false;
};

// "GROUND", "AIR DAY", "AIR NIGHT" or "NAVAL".
std::u16string DefenseKindName(int kind);
// "None", "Ground", "Artillery" and so on.
std::u16string DefenseCategoryName(int category);

// The ground value of a unit in a box, in hundredths; at least 1.
int UnitCombatValue(UnitId unit);
// A unit's or air group's value in one category, in hundredths.
int UnitCategoryValue(UnitId unit, int category);
int AirGroupCategoryValue(AirGroupId group, int category);
// The points of a box's arrived units, or air groups, in one category.
int BoxUnitCategoryValue(BoxId box, int category);
int BoxAirCategoryValue(BoxId box, int category);

}  // namespace qv
