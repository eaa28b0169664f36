// Stands in for the sieges, the prepared attacks, the attack executor and the strikes from a hex, and for the
// placement tests of the line: no siege closes in, no attack is set up or fought, and no hex is yet fit for a front
// point.
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/placement_helpers.h"
#include "game/ai/operations/siege_operations.h"
#include "game/ai/operations/strikes.h"

namespace qv {

UnitId AISiegeEnemyHex(Hex /*hex*/) { return 0; }
bool AIPrepareHexAttack(Hex /*hex*/, UnitId /*hq*/, int /*oddsMultiplier*/, bool /*force*/) { return false; }
void AIAttackHex(UnitId /*hq*/, Hex /*hex*/, Side /*side*/, bool /*immediate*/) {}
void AIAttackHexFromHex(Hex /*target*/, Hex /*from*/, Side /*side*/, int /*mode*/) {}
bool IsHexFitForFrontPoint(Hex /*hex*/) { return false; }

}  // namespace qv
