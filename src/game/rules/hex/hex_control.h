// Who holds each hex, zones of control, and what happens when a hex changes hands.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Which hexes SetHexControl may change besides land in play.
struct HexControlScope {
  bool offMap = false;
  bool water = false;
};

// The side's bit in hexControl_s::zocBits.
constexpr int ZocBit(Side side) { return side >= 0 && side < 8 ? 1 << side : 0; }

// Set when a hex changes hands during a move order, which then traces the whole supply network anew.
extern bool gHexControlChanged;

// Makes the side the hex's controller: takes its city and its rail, levels its fort and drops its supply trace.
void SetHexControl(Hex hex, Side side, HexControlScope scope = {});
// The side's units enter the hex and take it; unless `hexOnly`, also the neighbours that the enemy does not cover.
void OccupyHex(Hex hex, Side side, bool hexOnly);
// After the side entered the hex: spots the enemy combat units next to it and drives off the others.
void ContactAdjacentEnemyUnits(Hex hex, Side side);
// Whether the rail of a hex just taken is wrecked. May draw a random number.
bool IsRailDamagedOnCapture(Hex hex);

// True when the enemy of `side` has combat units on the hex or next to it across a passable hexside.
bool HexInEnemyZoc(Hex hex, Side side);
// Recomputes the hex's zone-of-control bits; may evict non-combat units, and then answers true.
bool UpdateHexZoc(Hex hex);
// Rebuilds the stacks, then updates every hex whose zone-of-control bits no longer hold.
void RefreshStaleZoc(Side side);
// The same within so many columns and rows of a hex.
void RefreshStaleZocAround(Hex centre, int radius);

// Gives every sea and ferry hex to the side that dominates it.
void UpdateSeaControl(Side side);
// To be called after any write of a hex's terrain: UpdateSeaControl then looks for the sea and ferry hexes anew.
void NoteTerrainChanged();
// At the start of the side's turn the enemy takes its unguarded, untraced rear hexes.
void RearAreaCapture(Side side);
// Gives the Western Allies the cities whose date has come, with the land around them.
void WesternAlliesAdvance();
// Makes each hex's controller its owner, and clears both at sea.
void ResetHexOwnership();

}  // namespace qv
