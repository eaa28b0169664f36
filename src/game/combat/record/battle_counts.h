#pragma once

// Entering the forces and losses of the running battle in its record.

namespace qv {

// Enters each side's men, guns and AFVs.
void WriteBattleForcesLines();
// Enters those that each side lost.
void WriteBattleLossLines();
// Enters the turn and the date.
void StampBattleDate();

}  // namespace qv
