// Stands in for the front targets, the front order and sub-HQs, the objective rows, the city forts, the band
// reinforcement, the pickers, the assault fronts, the defence line, the line discipline, the front-line slots, the rail
// yards and a few hex tests: no front has a hex to push toward, a point with room or a contact hex, no picker finds a
// unit, no point needs one, no ground is a marsh, nobody is pulled back or claimed for the line, and no city has a rail
// yard.
#include "game/ai/assists/depots_and_rail.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_sub_hqs.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/city_fort_garrisons.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

Hex FrontAdvanceHex(int /*front*/) { return {0, 0}; }
int FindFrontPointWithRoom(Hex /*hex*/, UnitId /*hq*/, int /*limit*/) { return -1; }
bool IsSwampOrForestCluster(Hex /*hex*/) { return false; }
int PullExposedUnitsBack(Side /*side*/) { return 0; }
bool ClaimFrontPointForUnit(UnitId /*unit*/) { return false; }
int CityRailYardSize(CityId /*city*/) { return 0; }
int CityRailYardSizeTotal(CityId /*city*/) { return 0; }
int NearestFrontTargetHex(int /*point*/) { return 0; }
UnitId PickDefenderAboveValue(Hex /*hex*/, int /*floor*/) { return 0; }
bool IsFrontPointWorthHolding(int /*point*/, int /*loose*/) { return false; }
UnitId PickBestDefenderInHex(Hex /*hex*/, int /*frontKey*/) { return 0; }
bool IsWaterHexWithOwnWaterNeighbours(Hex /*hex*/) { return false; }
int CountNeighboursWithOwnUnits(Hex /*hex*/, Side /*side*/) { return 0; }
void SetFrontObjectiveTarget(int /*front*/) {}
void BuildFrontPointList() {}
bool IsObjectiveRowActive(int /*row*/) { return false; }
int CountFrontSubHqs(UnitId /*frontHq*/) { return 0; }
int CountAllFrontSubHqs(Side /*side*/) { return 0; }
void SplitFrontSegmentAmongHqs(int /*front*/) {}
void OrderFrontsAlongLine() {}
UnitId AIOrganizeCityHQ(CityId /*city*/, int /*weight*/, int /*hqCount*/, UnitId /*hq*/) { return 0; }
void ReinforceBandHexes(Hex /*northWest*/, Hex /*southEast*/, int /*pattern*/) {}

}  // namespace qv
