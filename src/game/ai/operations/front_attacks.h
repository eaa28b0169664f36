#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The Soviet side's attacks along its whole front, once a turn, and the path-driven attacks of its fronts.
namespace qv {

// Walks the front-point list twice, launching area operations where the balance of force allows.
void RunFrontAttacks();
// The single, simpler walk used before April 1942 and by the defensive phase set.
void RunFrontAttacksEarly();
// Attacks along the path from the front's target point to its target city.
void AttackAlongFrontPath(UnitId commandUnit);
// An area attack along the path from the front point nearest the city to it.
void AttackTowardFrontTarget(CityId city);
// Sweeps the marked enemy hexes around the middle of the path between the hexes until a sweep takes none.
void AttackAlongPathMarks(Hex from, Hex to, UnitId commandUnit);
// Whether a combat unit of the command unit has the move points left to attack (`extra`: the weather's price too).
bool HasReadyUnitOfFront(UnitId commandUnit, int extra);
// Whether a combat unit under the HQ has the move points to reach the hex and attack.
bool HasFrontUnitInRange(UnitId hq, Hex hex);
// The side's fighting strength on the hex, / 100: for defence, or for attack with 1 for a spent unit.
int HexSideStrengthValue(Hex hex, Side side, bool defence);
// The side to move's strength on the hex and its neighbours against the enemy's around it, at least 0.
int FrontPointAttackRatio(Hex hex);
// Stores the attack ratio of every front point in the enemy's zone of control, 0 for the others.
void RateFrontPoints();

}  // namespace qv
