#pragma once

// Lets a campaign run to its last turn whatever the players hold.

namespace qv::soak {

// Sets aside the checks that end a campaign early on a date: each side's sudden victory levels, the Axis's sudden
// loss levels and the Soviet sudden loss test of 1945. The fall of Berlin and the last turn still end the game.
void SetAsideDatedSuddenEnds();

}  // namespace qv::soak
