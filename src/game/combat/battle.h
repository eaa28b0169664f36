#pragma once

#include "engine/hex.h"
#include "game/data/game_codes.h"
#include "game/data/ids.h"

// A ground attack on one hex, from the order to the finished record.

namespace qv {

// The `mtzType` of a unit on foot in which all but the infantry ride.
inline constexpr int kPartlyMotorizedToe = 2;

// Fights the battle. The caller has put the attackers and the kind of attack in the game record.
void ResolveBattle(Side attackSide, Side defendSide, Hex hex);
// Whether the unit is fit, and has the move points, to attack the hex.
bool CanUnitJoinAttack(UnitId unit, Hex hex);
// Takes out of the listed attackers those that may not attack the hex; true when one is left to fight.
bool ValidateAttackListForHex(Hex hex);
// The move points that an attack of the kind costs before terrain; `motorized` is the unit's field.
int AttackMoveCost(AttackKind kind, int motorized);
// The same for the unit in the kind of attack that is ordered: one less for a well equipped unit on foot.
int UnitAttackCost(UnitId unit);
// Whether some attacker stands next to the battle hex or drops on it, rather than all bombarding from afar.
bool BattleHasAdjacentAttacker();

}  // namespace qv
