// Stands in for what the computer's attacks ask of the planners that are not built yet: no odds are found, no hex
// is defended, no siege, assault or prepared attack is made, no distant unit is picked, no line is filled, no line
// target is kept, no quiet rail is found and no HQ's units are reassigned.
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/concentrated_assault.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/odds_rail_placement.h"
#include "game/ai/operations/siege_operations.h"

namespace qv {

Array<Hex, 20> gFallbackTargetSlots{};

int AttackOddsForHex(Hex /*hex*/, Side /*side*/) { return 0; }
int AttackListOddsAgainstHex(Hex /*hex*/) { return 0; }
int CountQuietRailNeighbours(Hex /*hex*/, Side /*side*/, int /*mode*/) { return 1; }
void ReassignMobileUnitsOfHQ(UnitId /*hq*/, int /*mode*/) {}
int HexDefenceStrengthSum(Hex /*hex*/) { return 0; }
int HexReadyAttackStrength(Hex /*hex*/, int /*battleKind*/) { return 0; }
int HexStackValue(Hex /*hex*/) { return 0; }
bool AIConcentratedAssaultEntry(Hex /*hex*/, UnitId /*hq*/, int /*force*/) { return false; }
bool AIPrepareHexAttackEntry(Hex /*hex*/, UnitId /*hq*/, int /*oddsMultiplier*/, int /*force*/) { return false; }
UnitId AISiegeEnemyHex(Hex /*hex*/) { return 0; }
UnitId PickUnitForDistantHex(Hex /*hex*/, Side /*side*/) { return 0; }
UnitId AIBringUnitToHex(UnitId /*unit*/, Hex /*hex*/, bool /*direct*/) { return 0; }
int AIFillLineAroundHex(Hex /*hex*/, UnitId /*unit*/, int /*rings*/, int /*filter*/) { return 0; }

}  // namespace qv
