#pragma once

// The two orders that the selected stack can be given, without the screens that lead up to them.

#include "engine/hex.h"
#include "game/data/game_codes.h"

namespace qv {

// Whether the hex holds enemy units that the selection may attack.
bool CanOrderAttack(Hex target);

// Fights the battle. Nothing is selected while it runs; afterwards the selection is back, without its planned path.
void OrderAttack(Hex target, AttackKind kind);

// Moves the marked units towards the hex in the current map mode, so that the move can be undone. False when they
// stayed, or ran into a battle; the selection is then as it was.
bool OrderMove(Hex target);

}  // namespace qv
