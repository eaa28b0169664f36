#pragma once

#include "engine/gfx/geometry.h"
#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Rebuilds the lists of pending drops and landings. Leaves the map in air transport mode.
void RefreshTargetMarkerLists();
// Whether the map shows the air directive, by the target display and what is being edited.
bool IsAirDirectiveShown(DirectiveId directive);
// Whether the attack on the hex would cost preparation, drawn beside the pointer.
void DrawHoverHexIndicator(Side side, Point pointer, Hex hex, bool deliberate);

}  // namespace qv
