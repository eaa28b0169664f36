// The list of a human side's first-turn orders, which the computer opponent can replay as an opening.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// True while entries are taken: on the first turn of a human side, until the list is full.
bool IsRecordingScript();
// True on the first turn while a recorded opening is waiting to be replayed, or being replayed.
bool IsOpeningScriptRunning();
// Records that the unit was broken down.
void RecordScriptValue(UnitId unit);
// Records that the unit was put under the HQ.
void RecordScriptEntry(UnitId unit, UnitId hq);
// Records an attack on the hex by the attackers of the running battle.
void RecordScriptAttack(Hex target);
// Writes the unit in a slot (0 to 2) of the order into the open entry, which the move order closes.
void RecordScriptMove(UnitId unit, int slot, Hex target);

// Closes the open entry, after an order that moved a unit.
void CloseRecordedMove();

}  // namespace qv
