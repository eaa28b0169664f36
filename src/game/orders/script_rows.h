#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Editing the table of scripted moves and attacks, `gAiScripts`.
namespace qv {

// The first unused row from `first` on, other than `except`; -1 when there is none.
int FindFreeScriptRow(int first = 0, int except = -1);
// Opens a blank row of the same turn before this one. The table's last row is lost.
void InsertScriptRow(int row);
void DeleteScriptEntry(int row);
// Gives each marked unit of the selected stack a move to the target of `row`; the first takes that row itself.
void AddScriptMovesForSelection(int row, int turn);
// Replaces the table by the recorded opening moves.
void TranslateRecordedScript();
// The HQ other than `excluded` that is best placed to command the side's attack from the hex; 0 for none.
UnitId FindScriptOrderHq(Hex hex, Side side, UnitId excluded);

}  // namespace qv
