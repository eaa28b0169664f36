// Stands in for the rear depot rating and the Axis front depots: every city keeps the depot it has, and the Axis
// places none while it attacks.
#include "game/ai/operations/axis_depots.h"
#include "game/data/city.h"

namespace qv {

int RearDepotPriority(CityId city) { return gCities[city].depot > 0 ? gCities[city].priority : -1; }
void SetAxisFrontDepots() {}

}  // namespace qv
