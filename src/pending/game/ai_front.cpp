// Stands in for the front-line passes and the strikes from a hex: no unit is held for a point, the line is not
// carried on and no strike is made.
#include "game/ai/front/front_line.h"
#include "game/ai/operations/strikes.h"

namespace qv {

UnitId gAICurrentAttacker = 0;

bool ClaimFrontPointSlot(UnitId /*unit*/) { return false; }
void AIExtendLineFromUnitHex(UnitId /*unit*/) {}
void AIStrikeFromHex(Hex /*hex*/, Side /*side*/, UnitId /*hq*/) {}

}  // namespace qv
