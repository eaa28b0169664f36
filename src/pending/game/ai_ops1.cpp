// Stands in for the measures of the attack planners (nothing reaches, is ranked, held or struck), the raising of a
// Soviet rifle division for a fort (none is raised), the reserve and stack strengths of the attack planning (all 0),
// the choice of a safer air base (none is found), the front targets and the pincer assaults' ground test: no front has
// a target or a value, no point is worth an attack or allowed one, and no point's ground is fit.
#include "game/ai/air/air_basing.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/weak_point_pincers.h"

namespace qv {

MapGrid<AIMoveFloodCell> gAIMoveFlood;
int SumReachableStrengthAtHex(Hex /*hex*/, bool /*motorized*/) { return 0; }
UnitId PickBestDefenderInHex(Hex /*hex*/, int /*mode*/) { return 0; }
UnitId FindAirBaseNear(Hex /*hex*/, Side /*side*/, int /*radius*/, bool /*transport*/) { return 0; }

}  // namespace qv
