// Stands in for what the computer's attacks ask of the planners that are not built yet: no odds are found, no hex
// is defended or weighed, nobody is found near a front point, no point's ground is fit for an operation, no unit is
// readied for an attack, no quiet rail is found, no fallback target is kept and the plans stay as they are.
#include "game/ai/front/replanning.h"
#include "game/ai/operations/attack_preparation.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/odds_rail_placement.h"
#include "game/ai/operations/weak_point_pincers.h"

namespace qv {

Array<Hex, 20> gFallbackTargetSlots{};

int AttackListOddsAgainstHex(Hex /*hex*/) { return 0; }
int CountQuietRailNeighbours(Hex /*hex*/, Side /*side*/, int /*mode*/) { return 1; }
int HexDefenceStrengthSum(Hex /*hex*/) { return 0; }
int HexStackValue(Hex /*hex*/) { return 0; }
void RefreshAIPlanB(int /*mode*/) {}
void RefreshAIPlanA(int /*mode*/) {}
UnitId FindUnitNearFrontPoint(int /*point*/) { return 0; }
bool IsFrontPointGroundFit(int /*point*/) { return false; }
int PrepareHexUnitsForAttack(Hex /*hex*/, int /*front*/) { return 0; }

}  // namespace qv
