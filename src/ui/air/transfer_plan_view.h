#pragma once

#include "engine/gfx/geometry.h"

// What the map shows of an AOG's planned transfers.

namespace qv {

class airDiv_c;

// Whether the player is laying out the AOG's move with the mouse.
bool AirMoveModeActive();
// From each group's base to its destination.
void DrawAirTransferLines(const airDiv_c& div);
// The box that the move would fill.
void DrawAirMoveTool(const airDiv_c& div);
// An outline of dashes, `width` pixels thick, inside the map window.
void DrawDashedRect(const Rect& rect, Color color, int width);

}  // namespace qv
