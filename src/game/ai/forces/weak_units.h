#pragma once

#include "game/data/ids.h"

// Keeping the computer's order of battle lean: worn units of one template merge, spent ones are disbanded, weak ones
// go to the side's refit box, and the TOE target follows the replacement pool. All work for the side to move.
namespace qv {

// In the refit box, foot units of one template merge in three passes; a worn unit whose template may not be built
// again may be disbanded on a draw against its morale.
void MergeFootUnitsInRefitBox();
// Support units at half strength or less go to refit, empty ones are disbanded, and like ones merge (at most 900).
void MergeWeakSupportUnits();
// The computer's weekly care of worn units: line units merge (from 1943 for the Axis), spent support units go, the
// TOE target follows the pool, weak units refit or are set aside, and units without a higher HQ go under the top
// command.
void ManageWeakUnits();
// Disbands the Romanian army and corps HQs beyond what the size of the Romanian forces calls for.
void TrimRomanianHQs();
// Disbands line units below 11 percent that stand away from a stocked depot, and support units at 10 percent or less.
void DisbandSpentUnits();
// The HQ's off-map units that are not airborne go to the HQ's own higher HQ.
void DetachNonAirborneUnits(UnitId hq);

}  // namespace qv
