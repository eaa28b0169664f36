#pragma once

#include "game/data/ids.h"
// Merging, refitting and disbanding the weak units of the side to move.
namespace qv {

void ManageWeakUnits();
void TrimRomanianHQs();
void DisbandSpentUnits();

// In the refit box, foot units of one template merge in three passes; a worn unit whose template may not be built
// again may be disbanded on a draw against its morale.
void MergeFootUnitsInRefitBox();
// Support units at half strength or less go to refit, empty ones are disbanded, and like ones merge (at most 900).
void MergeWeakSupportUnits();
// The HQ's off-map units that are not airborne go to the HQ's own higher HQ.
void DetachNonAirborneUnits(UnitId hq);

}  // namespace qv
