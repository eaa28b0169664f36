#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
// The attacks of the Soviet fronts toward their targets: the 1941-42 form and the later one.
namespace qv {

void RunFrontAttacks();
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
