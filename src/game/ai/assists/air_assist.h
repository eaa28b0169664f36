// The player's air AI assist, and what it shares with the computer's own air planning.
#pragma once

namespace qv {

// Set while the assist runs.
inline bool gAirAIBusy = false;

// Every Soviet air HQ on the map without a ground HQ above it comes under "STAVKA".
void ReattachSovietAirHqsToStavka();

}  // namespace qv
