// Stands in for the move costs that the attack planners read (none is filled), the best defender of a hex (none is
// picked) and the choice of a safer air base (none is found).
#include "game/ai/air/air_basing.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/operations/defence_line.h"

namespace qv {

MapGrid<AIMoveFloodCell> gAIMoveFlood;
UnitId PickBestDefenderInHex(Hex /*hex*/, int /*mode*/) { return 0; }
UnitId FindAirBaseNear(Hex /*hex*/, Side /*side*/, int /*radius*/, bool /*transport*/) { return 0; }

}  // namespace qv
