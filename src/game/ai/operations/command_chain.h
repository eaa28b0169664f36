#pragma once

#include "game/data/ids.h"

// The turn drivers' own changes to the chain of command.
namespace qv {

// In the first winter, puts the Rumanian HQs whose higher HQ is not Rumanian under the allied army group.
void AttachArmiesToAlliedArmyGroup();
// Gives a division with few tanks a free panzer battalion, or readies one waiting in the refit box.
void AttachPanzerBattalionToDivision(UnitId division);
// The nearest HQ of the unit's side at the level, or failing that at a lower one down to army groups, that has room
// to command it; 0 when none.
UnitId PickHqOfLevelForUnit(UnitId unit, int level);

}  // namespace qv
