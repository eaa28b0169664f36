#pragma once

#include <string>
#include <vector>

#include "game/data/ids.h"
#include "scenario/text_file.h"

namespace qv {

// One entry of a row's "troops".
struct Troop {
  std::string title;  // of its template
  std::string name;   // a number, a name, or empty for the next free number
};

// "Panzer Division: 7, 20; Rifle Division: 242-254; Fortified Region: Brest; Howitzer Battalion: 3 more"
std::vector<Troop> ParseTroops(std::string_view text, const SourcePlace& place);

// "3rd Rum." for a number; any other name as it is.
std::string UnitName(std::string_view name, NationId nation);
// Gives every unit that has no name the lowest number that is free among its kind.
void NumberUnnamedUnits();

}  // namespace qv
