// Stands in for routines of the computer opponent that are built elsewhere: the front targets, order and sub-HQs, the
// objective rows, the pickers, the defence line and its line filling, the assault fronts, the line discipline, the
// front-line slots, the city forts, the unit moves, the front concentration, single battles, the rail yards and a few
// hex tests. Each finds nothing, does nothing and answers no.
#include "game/ai/assists/depots_and_rail.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_sub_hqs.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/city_fort_garrisons.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/opening_moves.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_cleanups.h"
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
UnitId AIBringUnitToHex(UnitId /*hq*/, Hex /*hex*/, bool /*direct*/) { return 0; }
void AIGrabNearestEnemyHex(UnitId /*unit*/) {}
int AIFillLineAroundHex(Hex /*hex*/, UnitId /*hq*/, int /*rings*/, int /*markFilter*/) { return 0; }
int AIMoveUnitOverland(UnitId /*unit*/, Hex /*hex*/) { return 0; }
void ConcentrateFrontOnHex(UnitId /*unit*/, Hex /*hex*/) {}
bool AIFightBattleWithUnit(UnitId /*unit*/, Hex /*hex*/, Side /*side*/) { return false; }
void AIAttackNeighboursOfHex(Hex /*hex*/, UnitId /*hq*/, Side /*side*/, int /*mode*/) {}
int HexReachableAttackRatio(UnitId /*attacker*/, Hex /*hex*/, int /*battleKind*/) { return 0; }
bool AIBuildUpAndStrikeHex(Hex /*stage*/, Hex /*target*/, UnitId /*lead*/) { return false; }
bool AIStageUnitsAndStrikeHex(Hex /*stage*/, Hex /*target*/, UnitId /*lead*/) { return false; }
bool AIPickLineTargetForHQ(Hex /*hex*/, UnitId /*hq*/) { return false; }
Hex PickFlankHex(Hex /*first*/, Hex /*second*/, int /*mode*/) { return {0, 0}; }
int SumEnemySizeToPoints(int /*first*/, int /*end*/) { return 0; }
int RateAttackRoute(Hex /*from*/, Hex /*to*/, bool /*useSafeMiddle*/, bool /*discountInfluence*/) { return 0; }
void RefreshAIPlanA(int /*mode*/) {}
void RefreshAIPlanB(int /*mode*/) {}
void AttackAlongPathMarks(Hex /*from*/, Hex /*to*/, UnitId /*command*/) {}
void RebaseNavalTaskForces(Side /*side*/) {}
void ReturnNavalTaskForcesToPort() {}
bool IsUnitReservedForOperation(UnitId /*unit*/) { return false; }
void ClearHexOfUnits(Hex /*hex*/, Side /*side*/, UnitId /*keep*/) {}

}  // namespace qv
