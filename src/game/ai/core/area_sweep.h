#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The computer's sweep of a rectangle of the front: hex by hex it takes empty enemy hexes and attacks held ones.
namespace qv {

// What the marks of the map mean to a sweep.
inline constexpr int kKeepMarks = 1;
// Keeps the marks and sweeps only the marked hexes.
inline constexpr int kSweepMarkedOnly = 78;

// Sweeps the rectangle between the corners, by columns or by rows and in the direction that the corners give, twice:
// the second time with the motorized units too. With a unit, its front's route from its target city to its target
// point is marked first. `keepMarks` above 0 keeps the mark grid as it is.
void AIAreaOperation(Hex corner1, Hex corner2, bool byColumns, UnitId unit, int keepMarks);

}  // namespace qv
