#pragma once

#include "engine/hex.h"

// Forming up the two sides of a battle, before any support joins them.

namespace qv {

// Lists the hex's defenders and marks them as fighting. Answers how many of them can put up a fight.
int MusterDefenders(Hex hex);
// Marks those of the listed attackers that can attack the hex, and charges them for it; an undefended hex costs no
// move points. Answers how many there are, HQs and task forces aside.
int MusterAttackers(Hex hex, bool defended);

}  // namespace qv
