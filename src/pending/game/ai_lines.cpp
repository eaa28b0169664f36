// Stands in for the attack executor's single-unit battle, the overland march of the operations' unit moves and the
// turn driver's panzer battalions.
#include "game/ai/forces/panzer_battalions.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

bool AIFightBattleWithUnit(UnitId /*unit*/, Hex /*hex*/, Side /*side*/) { return false; }
int AIMoveUnitOverland(UnitId /*unit*/, Hex /*hex*/) { return 0; }
void AttachPanzerBattalionToDivision(UnitId /*division*/) {}

}  // namespace qv
