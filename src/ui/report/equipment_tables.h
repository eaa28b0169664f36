#pragma once

#include <string>

#include "game/data/ids.h"

// The Equipment tab of the Commander's Report: the scenario's ground elements, aircraft models and weapons.

namespace qv {

// A date kept as year × 100 + month, as "month-year less 1900": 6-41.
std::u16string FormatEquipDate(int key);
// "-" for an id of 0 or less.
std::u16string FormatGroundElementName(int element);
std::u16string FormatAirProfileName(int profile);
// The side of the element's or the model's nation.
int GroundElementSide(int element);
int AircraftSide(int model);

// The name and upgrade cells: open the compare window with the element or model on the left and, for the upgrade,
// its successor on the right.
int ShowGroundCompare(int element);
int ShowGroundUpgradeCompare(int element);
int ShowAircraftCompare(int model);
int ShowAircraftUpgradeCompare(int model);

}  // namespace qv
