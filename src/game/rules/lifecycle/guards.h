// Soviet units that fight well become Guards.
#pragma once

#include <span>

#include "game/data/ids.h"

namespace qv {

// The weekly round of promotions, from September 1941.
void SovietGuardsPromotions();
// Gives the unit Guards status, template, name and number, unless its kind has too many already.
void RenameToGuards(UnitId unit);
// The share of Guards, by size, among the Soviet units of the unit's type.
int GuardsPercentOfType(UnitId unit);
// True when a unit of the template built from these units is a Guards unit; `toe` then becomes its Guards version.
bool UseGuardsTemplate(ToeId& toe, std::span<const UnitId> sourceUnits);

}  // namespace qv
