#pragma once

namespace qv {

// Adds the forces of the current battle to the combat screen, the Axis on the left.
void DrawBattleSections();

}  // namespace qv
