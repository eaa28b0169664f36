// Stands in for the move costs that the attack planners read: none is filled.
#include "game/ai/front/reach_searches.h"

namespace qv {

MapGrid<AIMoveFloodCell> gAIMoveFlood;

}  // namespace qv
