#pragma once

#include <array>
#include <vector>

#include "game/data/ids.h"

namespace qv {

// What the unit build display is about to form.
struct BuildSelection {
  ToeId toe = 0;
  int count = 1;
  std::vector<std::array<UnitId, 3>> sources;  // for each new unit, those merged into it; 0 is built new
  int editedUnit = -1;                         // the source slot whose candidates are listed
  int editedSlot = -1;
};
inline BuildSelection gBuildSelection;

// Adds the column that details it: the new names, their sources, the template and the units of that kind.
void BuildNewUnitsList();

}  // namespace qv
