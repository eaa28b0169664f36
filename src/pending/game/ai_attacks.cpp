// Stands in for what the computer's attacks ask of the planners that are not built yet: no odds are found, no hex
// is defended, no siege, assault or prepared attack is made, no distant unit is picked, nobody steps along a cost
// path, leaves the reserve box or is found near a front point, no line target is kept, no quiet rail is found and no
// HQ's units are reassigned; the front's
// targets, ground and re-planning stay as they are, and no unit is readied for an attack.
#include "game/ai/front/front_targets.h"
#include "game/ai/front/replanning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/attack_preparation.h"
#include "game/ai/operations/concentrated_assault.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_concentration.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/odds_rail_placement.h"
#include "game/ai/operations/reserve_box.h"
#include "game/ai/operations/siege_operations.h"
#include "game/ai/operations/weak_point_pincers.h"

namespace qv {

Array<Hex, 20> gFallbackTargetSlots{};

int AttackListOddsAgainstHex(Hex /*hex*/) { return 0; }
int CountQuietRailNeighbours(Hex /*hex*/, Side /*side*/, int /*mode*/) { return 1; }
UnitId PullUnitFromReserveBox(Hex /*hex*/, UnitId /*hq*/, int /*kind*/) { return 0; }
void RefreshAIPlanB(int /*mode*/) {}
void RefreshAIPlanA(int /*mode*/) {}

}  // namespace qv
