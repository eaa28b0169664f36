// Stands in for the computer's route ratings: the side's network stays as its last flood left it.
#include "game/ai/front/route_ratings.h"

namespace qv {

void FloodFromSafestSourceCity(Side /*side*/) {}

}  // namespace qv
