#pragma once

#include "game/data/ids.h"
#include "ui/info/info_screens.h"

// The HQ table of the Commander's Report.

namespace qv {

// Opens the formation inventory of the HQ on one category, and narrows the unit tables to the HQ's chain.
void ShowFormationInventory(UnitId hq, InventoryCategory category);

}  // namespace qv
