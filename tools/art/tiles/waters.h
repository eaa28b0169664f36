#pragma once

#include "art/paint/canvas.h"

namespace qv::art {

enum class River { Minor, Major, Impassable };

// How far a coast's bay reaches into the water hex from its corner, and how far a river's mouth runs on from that
// corner through the bay's shore.
inline constexpr double kBayDepth = 9;
inline constexpr double kRiverMouth = kBayDepth - 0.5;

// Both paint around the centre of a hex and take the art indices of content/map/README.md.
// The coast of the land hex that has this water hex in `direction`.
void PaintCoast(Canvas& canvas, int direction, int index, int ground);
// `ice` is 0 for open water, 1 for floes and 2 for a frozen river.
void PaintRiver(Canvas& canvas, River river, int direction, int index, int ice);

}  // namespace qv::art
