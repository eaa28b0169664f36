#pragma once

#include "engine/hex.h"

namespace qv {

// What the pointer has done over the map. With neither button it has only moved.
struct MapPress {
  Hex hex;
  bool left = false;
  bool right = false;

  bool Any() const { return left || right; }
};

// Drops the pending input and the pointer's position, so that no later handler acts on the same press.
void ConsumeMapPress();

// The handlers that HandleMapClick tries in turn. Each says whether it took the press.

// The wheel over a theatre box's list, and any input over a box.
bool TheaterBoxViewWheel();
bool TheaterBoxViewClick(const MapPress& press);
// The route, the staging base or the supported HQ of the air directive being edited.
bool AirDirectiveRouteClick(const MapPress& press);
// Whether a right click on the hex would pick a point of that directive's way back.
bool IsReturnRoutePoint(Hex hex);
// The editor's brushes, and the hexes that its screens ask for.
bool EditorMapClick(const MapPress& press);
// An attack, a move, or more units for the selection; without a press it plans the path.
bool PlanMoveOrder(const MapPress& press);
// The shading of the move range is read from the last search's grid. Searches anew after a battle, whose retreats
// overwrite that grid, or a change of the selection.
void RefreshMoveRange();

}  // namespace qv
