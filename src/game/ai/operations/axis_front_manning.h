#pragma once

// Putting the Axis units that stand off the front line onto its free points at the end of the computer's turn.

namespace qv {

// Moves every Axis unit off the line onto a free front point near it, those with the most moves left first; the
// garrisons of port cities near the enemy stay. With `holdOnly`, only units on hexes the computer must leave move.
void AxisManFrontPoints(bool holdOnly);

}  // namespace qv
