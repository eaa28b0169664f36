// Stands in for the operations' choice of a way to move a unit: it always marches.
#include "game/ai/core/unit_movement.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

void AIMoveUnitTowardHex(UnitId unit, Hex hex) { AIAdvanceUnitTo(unit, hex); }

}  // namespace qv
