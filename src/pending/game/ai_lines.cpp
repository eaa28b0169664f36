// Stands in for the attack executor's single-unit battle and the overland march of the operations' unit moves.
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

bool AIFightBattleWithUnit(UnitId /*unit*/, Hex /*hex*/, Side /*side*/) { return false; }
int AIMoveUnitOverland(UnitId /*unit*/, Hex /*hex*/) { return 0; }

}  // namespace qv
