// Stands in for what the computer's lines, refits and placements call in parts of it not yet built: they do nothing
// and find nothing.
#include "game/ai/assists/depot_placement.h"
#include "game/ai/assists/opponent_services.h"

namespace qv {

bool HasOwnRailNeighbour(Hex /*hex*/, Side /*side*/) { return false; }
CityId FindRailYardDepotCity(Hex /*hex*/, int /*minSize*/) { return 0; }
int CountHqKind6Units(Side /*side*/) { return 0; }

}  // namespace qv
