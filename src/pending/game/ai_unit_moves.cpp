// Stands in for the operations' ways of moving a unit: they always march.
#include "game/ai/core/unit_movement.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

void AIMoveUnitTowardHex(UnitId unit, Hex hex) { AIAdvanceUnitTo(unit, hex); }
void AIMoveUnitByPath(UnitId unit, Hex hex) { AIAdvanceUnitTo(unit, hex); }

}  // namespace qv
