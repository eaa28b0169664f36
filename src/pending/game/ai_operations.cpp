// Stands in for the attack and advance operations: no attack is made and no ground is consolidated. The test of
// the northern rows is the real one.
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/hex_attack.h"

namespace qv {

void AIAttackHexIfAble(Hex /*hex*/, int /*spare*/, int /*front*/, bool /*pressOn*/) {}
bool AIConsolidateAroundHex(Hex /*hex*/, Hex /*centre*/, UnitId /*hq*/) { return false; }

bool IsHexBelowTargetRow(Hex hex) {
  if (hex.y < 10) return true;
  if (hex.x == 95 || hex.x == 94) return hex.y < 11;
  return hex.x >= 90 && hex.x <= 93 && hex.y < 12;
}

}  // namespace qv
