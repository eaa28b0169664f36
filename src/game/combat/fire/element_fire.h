#pragma once

#include "game/data/ids.h"

// One round of the enemy's fire at a unit. Ranges are in the unit of a weapon's `rg`.

namespace qv {

// The enemy's armour-piercing fire at the unit's vehicles.
void ResolveAntiArmourFireAtUnit(UnitId unit, int range);
// The enemy's general fire at all of the unit's elements.
void ResolveFireAtUnit(UnitId unit, int range);
// Its form in towns and ports, where all fire is at close range. ResolveFireAtUnit chooses it by itself.
void ResolveFireAtUnitInTown(UnitId unit, int range);
// The summed size of the attackers who crowd the front.
int AttackFrontage();
// The element's reliability, less while it is new: the higher, the rarer its breakdowns.
int ElementBreakdownValue(ElementId element);
// Whether the element's armour is open-topped or thin for the year.
bool IsLightlyArmoured(ElementId element);

}  // namespace qv
