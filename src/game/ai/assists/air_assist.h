// The player's air AI assist, and what it shares with the computer's own air planning.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// Set while the assist runs.
inline bool gAirAIBusy = false;

// The building blocks of the air planning that the assist runs for the player and the computer for itself: the air
// commands tidied and regrouped, the groups handed out by pass, the AOGs moved after their HQs and the missions set.
// Each stage is announced with its text and percentage, when `announce` is given.
void PlanAIAirForces(Side side, void (*announce)(std::u16string_view text, int percent) = nullptr);

// Every Soviet air HQ on the map without a ground HQ above it comes under "STAVKA".
void ReattachSovietAirHqsToStavka();

}  // namespace qv
