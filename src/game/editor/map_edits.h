#pragma once

#include "engine/hex.h"

// What the map's edit panel changes on the hexes of the scenario map.

namespace qv {

// The three kinds of river line that a hexside may carry, at most one at a time.
enum class RiverClass { Minor, Major, Impassable };

// Flips the rail on one side of the hex: in the Axis mask while it has any rail, else where the side's rail is, else
// it lays one for the hex's home side. Marks the hex edited.
void ToggleHexRail(Hex hex, int direction);
// Double track on or off; nothing else changes.
void ToggleDoubleRail(Hex hex);
// Puts a river of the class on the hexside, taking away the others there, or takes it off both hexes. Marks both hexes
// edited; at the edge of the grid only the hex itself, and nothing else changes.
void ToggleHexsideRiver(Hex hex, int direction, RiverClass river);
// The river mask of the hex for the class.
unsigned char& RiverMask(Hex hex, RiverClass river);

// Gives the hex a terrain code. Water and ferry hexes belong to no nation.
void ChangeHexTerrain(Hex hex, int terrain);

// Every hex is played again.
void ClearAllOffMapHexes();
// Each hex with a nation takes that nation's road system.
void CopyRoadsFromNations();

}  // namespace qv
