#pragma once

namespace qv {

void BuildCombatWindow(int window);
void DrawCombatWindow(int window);

// Shows the battle that is being fought, if the combat display preferences ask for it.
void OpenCombatScreen();
// Keeps it on view for the close delay and for as long as it is paused, then takes it away.
void HoldCombatScreen();
// Shows a recorded battle, from which the player can browse through the others of its hex.
void ReviewBattle(int battle);
// Shows or hides the detail pages under the strip.
void ToggleCombatDetails();
// Closes the combat screen, if it is open, and returns to the map.
void CloseCombatScreen();

}  // namespace qv
