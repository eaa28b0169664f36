#pragma once

#include <string_view>

#include "game/data/ids.h"

// The tests and steps that the Soviet side's formation passes share.
namespace qv {

// The period of the historical build-up: the years from 1941, with one more from July 1943 (0 to 5).
int SovietFormationPeriod();
// The rifle brigades that the side keeps on the map before it turns the rest into other units.
int SpareRifleBrigadeThreshold();
// Percent of the unit's TOE in ready elements, plus its morale.
int SovietUnitStrength(UnitId unit);
// On the map with a template, not leaving, in supply (when asked), not touching the enemy and not cut off.
bool IsSovietUnitFitForReform(UnitId unit, bool withSupply = true);
// Off to the reserve box to refit at 55 percent.
void SendSovietUnitToRefit(UnitId unit);
// Gives the unit the Soviet template of that name, keeping its elements where the new one has them; false when the
// side has no such template in service.
bool UpgradeSovietUnitToToe(UnitId unit, std::string_view name);

}  // namespace qv
