// Stands in for the front targets, the assault fronts, the line discipline, the front-line slots and the rail yards:
// no front has a hex to push toward or a point with room, no ground is a marsh, nobody is pulled back or claimed for
// the line, and no city has a rail yard.
#include "game/ai/assists/depots_and_rail.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/city_fronts.h"

namespace qv {

Hex FrontAdvanceHex(int /*front*/) { return {0, 0}; }
int FindFrontPointWithRoom(Hex /*hex*/, UnitId /*hq*/, int /*limit*/) { return -1; }
bool IsSwampOrForestCluster(Hex /*hex*/) { return false; }
int PullExposedUnitsBack(Side /*side*/) { return 0; }
bool ClaimFrontPointForUnit(UnitId /*unit*/) { return false; }
int CityRailYardSize(CityId /*city*/) { return 0; }
int CityRailYardSizeTotal(CityId /*city*/) { return 0; }

}  // namespace qv
