#pragma once

#include <string>

#include "game/data/ids.h"
#include "game/data/table.h"

// The computer's table of armies and fronts: per row the names of the command that leads it, the dates between
// which it is used and its objective cities in order. Rows 1 to 40 are Axis armies, rows 42 to 99 Soviet fronts and
// military districts. The turn drivers' command tables fill it before the phases read it; it is not saved.
namespace qv {

inline constexpr int kObjectiveListRows = 100;
inline constexpr int kObjectiveCities = 100;
inline constexpr int kObjectiveRowUnits = 24;
inline constexpr int kFirstAxisArmyRow = 1;
inline constexpr int kLastAxisArmyRow = 40;
inline constexpr int kFirstSovietFrontRow = 42;
inline constexpr int kLastSovietFrontRow = 99;

struct ObjectiveListRow {
  std::string name;         // of the leading HQ
  std::string alternative;  // another name it may go by
  int firstMonth = 0;       // used from the first day of this month
  int firstYear = 0;
  int lastMonth = 0;  // until the end of this one
  int lastYear = 0;
  Array<CityId, kObjectiveCities> cities{};           // in order; 0 ends the list
  Array<std::string, kObjectiveRowUnits, 1> units{};  // the units that serve under it, by name; empty for none
};
extern Table<ObjectiveListRow, kObjectiveListRows> gAIObjectiveLists;

}  // namespace qv
