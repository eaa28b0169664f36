#pragma once

// Clearing up units that may no longer stand where they are.

namespace qv {

// Lands, moves, evicts or eliminates such units of both sides.
void AutoOffsetMoves();

}  // namespace qv
