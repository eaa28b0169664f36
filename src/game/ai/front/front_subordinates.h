#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The HQs that serve under each front, where a front's HQs stand along its stretch of the line, and which front
// takes the next air groups of a class.
namespace qv {

// Attaches the units named for the row of the army and front names to the front record under its HQ: the sub-HQs
// into its nine slots, its air HQ and AOG, its construction HQ, and AOGs found by name alone.
void AttachNamedUnitsToFront(int row, int front, UnitId hq, Side side);
// Whether the unit keeps the front it has, which it does when that front's row started no earlier than the row of
// `front`; otherwise it leaves the HQ slots of its old front and the answer is false.
bool UnitStaysInOtherFront(UnitId unit, int front);
// Moves an HQ of the front (or the front's own HQ) behind the middle of the front's stretch of the line.
void PlaceUnitAlongFront(UnitId unit, UnitId frontHq);
// A hex of the front HQ's side within five rings of the hex that is off the line and out of the enemy's reach; the
// hex (0, 0) when none is.
Hex FindFrontSupportHex(Hex hex, UnitId frontHq);
// A unit tied to a fort comes out onto a free hex beside it.
void PlaceFortAttachedUnit(UnitId unit);
// The front record (1 to 29) whose air command should take the next air groups of the aircraft class, `step`
// counting the calls of the pass and `nation` the nation of the front chosen before; 0 when none qualifies.
int ChooseFrontForAirClass(int aircraftClass, int step, NationId nation);

}  // namespace qv
