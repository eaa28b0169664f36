// Stands in for the computer's route ratings and the front-line passes: the side's network stays as its last flood
// left it and no unit is held for a point.
#include "game/ai/front/front_line.h"
#include "game/ai/front/route_ratings.h"

namespace qv {

void FloodFromSafestSourceCity(Side /*side*/) {}
bool ClaimFrontPointSlot(UnitId /*unit*/) { return false; }

}  // namespace qv
