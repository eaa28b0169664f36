#pragma once

// Lets a campaign run to its last turn whatever the players hold.

namespace qv::soak {

// Sets aside the dated levels that end a campaign early: each side's sudden victory levels and the Axis's sudden loss
// levels. The Soviet test of 1945, the fall of Berlin and the last turn still end the game.
void SetAsideDatedSuddenEnds();

}  // namespace qv::soak
