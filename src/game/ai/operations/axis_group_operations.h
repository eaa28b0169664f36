#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Scripted operations of named Axis corps and rear-area commands: each gathers its listed units under its HQ while
// its dates allow and works down a fixed list of cities, attacking the first not yet in Axis hands.

namespace qv {

// With `flag` 1 runs the nine operations (security commands, allied corps, then the German corps); otherwise nothing.
void RunAxisGroupOperations(int flag);

void RunIICorpsOps();
void RunXXCorpsOps();
void RunXXVICorpsOps();
void RunXXXXIICorpsOps();
void RunIXRumCorpsOps();
void RunRHG101Ops();
void RunRHG102Ops();
void RunRHG103Ops();
void RunVIIIHunCorpsOps();

// The first combat unit of the side's enemy on enemy-held or water ground off the side's network within `radius`
// rings of the hex, not beside a city fort; 0 for none.
UnitId FindEnemyInUntracedHexNear(Hex hex, Side side, int radius);
// Sends the unit against the hex: a lone German division is broken down first, an enemy off the network near the
// hex is approached, and the unit fights whenever it stands next to the hex.
void AIAttackTowardsHex(UnitId unit, Hex target);

}  // namespace qv
