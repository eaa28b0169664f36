#pragma once

#include <cstdint>

#include "game/data/ids.h"

// What the units editor does to one unit record: slots opened, removed and cleared, a record moved or copied to an
// empty slot, its transfer schedule and rename entry. Each answers whether anything changed.

namespace qv {

// Opens an empty slot at `unit`, moving it and the later units up by one. False when the table refuses.
bool InsertUnitSlot(UnitId unit);
// Opens `count` empty slots there at once, as that many single inserts would; returns how many of them succeed.
int InsertUnitSlots(UnitId unit, int count);
// Removes the slot; the later units move down and every reference follows.
bool DeleteUnitSlot(UnitId unit);
// Zeroes the record and its status. References to it held elsewhere stay.
void ClearUnitSlot(UnitId unit);
// Takes the unit out of the scenario: arrives never, belongs to nobody, stands nowhere.
void DisableUnit(UnitId unit);

// Writes a copy of unit `from` into slot `to`, links and all.
void CopyUnitToSlot(UnitId to, UnitId from);
// Moves unit `from` into slot `to`: every reference to it follows, and the old slot is left empty.
void MoveUnitToSlot(UnitId to, UnitId from);

// The first unit that is a rename entry of `base`; 0 when none is.
UnitId FirstRenameEntryOf(UnitId base);

// The first unit after `unit` that is an HQ of levels 1 to 4; the last slot when there is none.
UnitId NextHqUnitAfter(UnitId unit);

// The transfer schedule: a turn for entry k must lie after the entry before and before the one after. 0 clears it.
enum class WithdrawalTurnCheck { Clear, AskDestination, Refused };
WithdrawalTurnCheck CheckWithdrawalTurn(UnitId unit, int entry, int turn);
// A box of the unit's side, the map (0), disbanding or removal; not the previous entry's box again.
bool WithdrawalDestinationFits(UnitId unit, int entry, int destination);

// The same rules for any schedule of five turns and destinations (units, air groups and AOGs). `bounded` keeps the
// turn above 0 and below kDelayDisabled as well.
WithdrawalTurnCheck CheckScheduleTurn(const int16_t* turns, int entry, int turn, bool bounded);
bool ScheduleDestinationFits(const int16_t* destinations, int side, int entry, int destination);

// A rename entry's motorization prompt. An HQ's support units that stay with it take the same value.
void SetEditorMotorization(UnitId unit, int value);
// Every unit broken down from `parent` forgets it, the parent itself too.
void ClearSubUnitLinks(UnitId parent);

// Whether the ground element is of the nation, so that the nation's templates may use it.
bool GroundTypeFitsRole(NationId nation, ElementId element);

}  // namespace qv
