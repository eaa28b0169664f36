#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The computer's choice of a unit for a hex. Each scans every unit in id order and returns a unit, 0 for none.
namespace qv {

// The strongest attacker of the side to move and of the front (a front record) that can reach the hex this turn:
// marked as in reach, fresh, of at least the size and, with `noMotorized`, on foot. The callers pass anyFront 0.
UnitId PickStrongestFreeUnitForHex(Hex hex, int front, int leastSize, bool noMotorized, bool anyFront);
// The strongest combat unit of the side with moves left in Kurland, away from the port of its coast, that is not
// cut off.
UnitId PickKurlandUnitOfSide(Side side);
// The unit of the front, or standing next to the hex off the line, that is nearest the line hex, weighted toward
// those that are free to leave and those needed at a threatened hex. The winner gets at least 1 move point.
UnitId PickNearestUnitForLineHex(Hex hex, int front);
// The free unit of the HQ (of the side to move for HQ 0) with the most steps and move points to spend on a front
// point that it can reach by sea or landing, and more by sea transport. The callers pass mode 0.
UnitId PickUnitForFrontPoint(Hex hex, UnitId hq, int mode);
// The free unit of the HQ (of the side to move for HQ 0) that is nearest the front hex, weighted against leaving
// the enemy's reach or a thin stack and toward the attackers' own and the stacked. The callers pass mode 0.
UnitId PickFrontUnitForHex(Hex hex, UnitId hq, int mode);
// The nearest fresh unit of the HQ, after `firstId` in id order and within `maxSteps` of the hex, that sea transport
// takes there with enough move points left to attack, and that does not stand next to `fromUnit`.
UnitId PickSeaTransportUnit(UnitId fromUnit, UnitId firstId, Hex hex, UnitId hq, int maxSteps);

}  // namespace qv
