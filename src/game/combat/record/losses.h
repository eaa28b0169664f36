#pragma once

#include "game/data/game_codes.h"
#include "game/data/ids.h"

// The books of ground losses. Every element lost or damaged anywhere in the game passes through here.

namespace qv {

// Books one lost element; the caller takes it from the unit, which may be 0. Without `countMen` its men go back to
// the manpower pool.
void RecordElementLoss(UnitId unit, int slot, ElementId element, Side side, Casualty fate, bool countMen);
// Books one element as damaged. A damaged Axis truck goes to the repair pool of `nation`, 0 meaning Germany.
void RecordElementDestroyed(ElementId element, Side side, NationId nation);
// Takes one element off the ledger of damaged ones and, in a battle, counts it as destroyed while damaged.
void RemoveDamagedElementRecord(ElementId element, Side side);
// Takes `amount` elements off the ledger of damaged ones. No pool changes.
void ReduceSidePool(ElementId element, Side side, int amount);
// Counts one element in each of the three loss tables, and nowhere else.
void CountElementInLossTables(ElementId element, Side side);
// Empties the tables of the last action, always together: the elements lost, the elements damaged and the aircraft
// lost. A battle or an air mission that begins clears them so that they hold its own figures; the end of a logistics
// phase and the end of a side's turn clear them so that the side that moves next starts with none.
void ClearLastActionTables();
// Clears the loss tables and counters that cover one turn, and with them those of the last action.
void ClearTurnLossTables();

}  // namespace qv
