// Paths of the selected stack, the units of the order record. Results are as for the other searches.
#pragma once

#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/rules/move/path_search.h"

namespace qv {

// How many enemy hexes the last path of FindAmphibiousPath crosses.
extern int gPathEnemyHexCount;

// The stack's way overland with the move points that it has left.
int FindStackGroundPath(Hex from, Hex to, HexPath* path, int limit);
// The stack's way by rail, in an amphibious move or by naval transport, as the map mode says.
int FindAmphibiousPath(Hex from, Hex to, HexPath* path, int budgetFactor);
// Whichever of the two the map mode calls for.
int FindStackPath(Hex from, Hex to, HexPath* path);
// Plans the order's move path to the hex, and leaves the stack's whole range in the search grid.
void PlanStackMovePath(Hex target);
// Makes a search's result the move path of the order; an empty one clears it.
void SetOrderMovePath(std::span<const Hex> path);
// The order's move path in the searches' order: the destination first, the start left out.
HexPath OrderMovePath();

// True when the stack may sail to, land at or unload at the hex. `relaxed` overlooks enemy zones of control.
bool IsValidSeaTarget(Hex hex, bool relaxed);
// The shipping for units of the stack, those whose loading state is the flag's: 10 when the stack's sea zone has
// enough, plus 1 when the whole fleet has; from 1001 at sea. A stack that moves unit by unit passes the units that are
// still to leave (OrderedUnitsLeaving).
int StackTransportCheck(std::span<const UnitId> units, bool loading);

}  // namespace qv
