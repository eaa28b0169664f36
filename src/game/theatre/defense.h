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

// The values, in hundredths, of one unit or air group in its box.
struct ThBoxDefenseItem {
  int id = 0;
  bool isAirGroup = false;
  Array<int, kDefenseKinds> base{};
  Array<Array<int, kDefenseCategories>, kDefenseKinds> contribution{};
  Array<int, kDefenseCategories> raw{};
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
// What has arrived in a box.
int BoxMenCount(BoxId box);
int BoxGunCount(BoxId box);
int BoxAfvCount(BoxId box);
int BoxAircraftCount(BoxId box);

}  // namespace qv
