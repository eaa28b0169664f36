#pragma once

// A pincer of two neighbouring fronts across the enemy ground between them.
namespace qv {

// Looks along the line for a neighbouring front whose target point lies across enemy ground within 21 hexes (for an
// armoured command) or 11 of where the front touches the enemy, and drives both fronts toward each other there; true
// when it did.
bool AITryPincerWithNeighbourFront(int front);

}  // namespace qv
