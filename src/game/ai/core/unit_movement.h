#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// How the computer moves single units: the tests that decide whether it may move a unit at all, and the moves that
// put a unit on a hex or near it. A refused move changes nothing; callers read the unit's position afterwards.
namespace qv {

// Moves the unit toward the hex along its best way, by rail, sea, ferry and road, as far as its moves allow. A unit
// that has no way out of a crowded rail hex steps aside onto quiet ground nearby.
void AIAdvanceUnitTo(UnitId unit, Hex hex);
// Whether the computer may move the unit now: not a fort, frozen, static, spent or kept back by the attack mode.
bool IsUnitFreeForAIMove(UnitId unit);
// Whether the computer may place the unit on the hex by a relocation.
bool CanAIMoveUnitToHex(UnitId unit, Hex hex);
// Puts the unit on the hex when the computer's rules allow; `adjacent` skips the test of a distant placement. Early
// in the war a distant hex only becomes the unit's move target. Sets the unit's encirclement mark where its side is
// too weak to leave a far-off pocket.
void AIRelocateUnit(UnitId unit, Hex hex, bool adjacent);
// The hex of the side within 10 rings of a centre that lies farthest from the enemy; (0, 0) when none.
Hex FindSafestHexNear(Hex centre, Side side);
// Sends the side's units that do not belong on the hex elsewhere: non-combat, spent or (with `leastSize`) too small
// units, and guns that the hex exposes. Some are disbanded instead.
void AIPullUnitsOutOfHex(Hex hex, Side side, int leastSize);
// Finds shipping for the unit to go by sea toward the hex and puts it to sea; false when it cannot go.
bool AIPaySeaLiftForUnit(UnitId unit, Hex hex);

}  // namespace qv
