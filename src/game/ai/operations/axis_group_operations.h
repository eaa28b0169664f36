#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
// The fixed operations of the Axis rear-area commands and corps; nothing unless `flag` is 1.
namespace qv {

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
