#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

// Where the computer places units: the Soviet key city garrisons, the HQs' construction units at rail yards behind
// the front, the hexes fit for its line, and the rail routes it moves units along.
namespace qv {

// Garrisons the Soviet key cities whose time has come (by turn and enemy distance), and reinforces the bands of hexes
// around the cities of the north and the south.
void GarrisonSovietKeyCities();
// Brings the side's construction units (HQ kind 6) to rail-yard depots 2 to 10 hexes behind the enemy (6 to 15 on
// the defensive), with the HQ of the nearest front point; the number placed.
int PlaceHqKind6UnitsNearFront(Side side);

// Whether the hex may carry a point of the side to move's front line.
bool IsHexFitForFrontPoint(Hex hex);
// Whether every listed point within `radius` places of point `index` has a trace value (gSupplyTrace) of at least
// `threshold`.
bool IsFrontStretchTraced(int index, int threshold, int radius);
// The corner of the Black Sea coast (x 103 to 114, y 223 to 239) where no point is placed.
constexpr bool IsHexInBox103to114x223to239(Hex hex) {
  return hex.x >= 103 && hex.x <= 114 && hex.y >= 223 && hex.y <= 239;
}

// The side to move's rail route from the origin toward the goal within the budget of move points, spent by the
// state of the track (every step costs 1 up to a budget of 10,700). Fills `path` from the end back to the hex after
// the origin and returns its length; when the goal is out of reach the route ends at the hex nearest to it. -1 when
// no rail leads anywhere; 0 at the goal, or when the route is too long for the budget or the search.
int FindAIRailRoute(Hex origin, Hex goal, std::vector<Hex>& path, int budget);

}  // namespace qv
