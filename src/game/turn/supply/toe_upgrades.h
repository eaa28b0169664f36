#pragma once

#include "game/data/ids.h"

// Moving units to a newer TOE, and keeping their element slots in step with it.

namespace qv {

// Gives each of the side's units whose TOE has a successor its chance to change to it.
void UpgradeUnitsToe(Side side);
// Gives the side's units an empty slot for each TOE line that none serves.
void AddMissingToeSlots(Side side);
// Whether the unit changed TOE: to `toe` when forced or in the editor, otherwise to its successor by the usual rules.
bool UpgradeUnitOb(UnitId unit, ToeId toe, bool force);
// Changes the unit's TOE and reorganises it; unless `quiet`, logs it and renumbers the unit.
void ApplyToeUpgrade(UnitId unit, ToeId toe, bool quiet);
// Lays the unit's elements out along its TOE lines and sends what does not fit to the pools.
void ReorganizeSlotsToToe(UnitId unit);
// Clears empty duplicate slots; with `retireOld` also retires obsolete elements and merges slots.
void TidyUnitSlots(UnitId unit, bool retireOld);

}  // namespace qv
