#pragma once

namespace qv {

// Closes the combat screen, if it is open, and returns to the map.
void CloseCombatScreen();

}  // namespace qv
