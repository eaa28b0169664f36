#pragma once

#include "engine/hex.h"

namespace qv {

// Units are selected in move mode, and the map waits for their order.
bool IsAimingAttack();
// Over a hex that they can attack, shows at the pointer the kind of attack that a click would order and the map's
// indicator of its cost. Leaves that kind in the game record.
void DrawAttackCursor(Hex hex);

}  // namespace qv
