#pragma once

#include "engine/hex.h"

// The odds of the attack that is being gathered.
namespace qv {

// The base odds of the listed attackers against the hex: below 2 no attack is made, from 20 on it goes without
// support.
int AttackListOddsAgainstHex(Hex hex);

}  // namespace qv
