// Stands in for the attack and advance operations: no attack is made and no ground is consolidated.
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/hex_attack.h"

namespace qv {

void AIAttackHexIfAble(Hex /*hex*/, int /*spare*/, int /*front*/, bool /*pressOn*/) {}
bool AIConsolidateAroundHex(Hex /*hex*/, Hex /*centre*/, UnitId /*hq*/) { return false; }

}  // namespace qv
