#pragma once

#include "engine/gfx/geometry.h"

// What the map shows of an AOG's planned transfers.

namespace qv {

class airDiv_c;
struct transferPlan_c;

// Whether the player is laying out the AOG's move with the mouse.
bool MoveModeActive();
// From each group's base to its destination.
void DrawLines(const airDiv_c& div);
// The plan's target bases: a white dot, and the base's state when zoomed in.
void DrawTargetMarks(const transferPlan_c& plan);
// The box that the move would fill.
void DrawMoveTool(const airDiv_c& div);
// An outline, `width` pixels thick, clipped to the map window.
void DrawMapRectOutline(const Rect& rect, Color color, int width);
// The same in dashes.
void DrawDashedRect(const Rect& rect, Color color, int width);

}  // namespace qv
