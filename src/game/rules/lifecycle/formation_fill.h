// The editor's commands for all units down to two levels under an HQ. A cancelled prompt changes nothing.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Asks for strength and experience, and refills the units from their templates.
void RebuildFormation(UnitId hq);
// Asks for supply, ammunition, fuel and vehicles in percent of need, and sets the units' stocks.
void SetFormationSupplyLevels(UnitId hq);

}  // namespace qv
