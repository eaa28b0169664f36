#pragma once

#include "engine/hex.h"

// The computer's estimate of a prepared attack before it is fought.
namespace qv {

// The odds of the flagged attackers of the game's attacker list (those within a hex of the target) against the
// enemy's combat units on the hex, weighed by terrain, forts, supply, weather and the computer's posture: attack
// total / (defence total + 1). 0 when the side to move holds the hex or no listed attacker qualifies.
int AttackListOddsAgainstHex(Hex target);

}  // namespace qv
