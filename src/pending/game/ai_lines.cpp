// Stands in for what the computer's lines, refits and placements call in parts of it not yet built: they do nothing
// and find nothing.
#include "game/ai/assists/depot_placement.h"
#include "game/ai/assists/opponent_services.h"
#include "game/ai/forces/panzer_battalions.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_segments.h"
#include "game/ai/front/front_stretches.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/city_forts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/fortified_units.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/path_push.h"
#include "game/ai/operations/port_services.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/reserve_box.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/operations/unit_clean_ups.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

bool AIFightBattleWithUnit(UnitId /*unit*/, Hex /*hex*/, Side /*side*/) { return false; }
int AIMoveUnitOverland(UnitId /*unit*/, Hex /*hex*/) { return 0; }
void AttachPanzerBattalionToDivision(UnitId /*division*/) {}
bool HasSafeNeighbourOfListedNation(Hex /*hex*/, Side /*side*/) { return false; }
int HexStackValue(Hex /*hex*/) { return 0; }
bool HasOwnRailNeighbour(Hex /*hex*/, Side /*side*/) { return false; }
void ReinforceBandHexes(Hex /*northWest*/, Hex /*southEast*/, int /*pattern*/) {}
int CityRailYardSize(CityId /*city*/) { return 0; }
CityId FindRailYardDepotCity(Hex /*hex*/, int /*minSize*/) { return 0; }
int CountHqKind6Units(Side /*side*/) { return 0; }
int FindFrontPointWithRoom(Hex /*hex*/, UnitId /*hq*/, int /*limit*/) { return -1; }
void MoveUnfitUnitsOffFrontPoint(Hex /*hex*/, Side /*side*/) {}
bool HasFrontPointNeighbour(Hex /*hex*/) { return false; }
void AssignFrontStretches(Side /*side*/) {}
void TallyFrontStrengths() {}
void AbsorbEmptyEnemyPockets(Side /*side*/) {}
bool RebuildFrontListIfSparse() { return true; }
bool MarkBalticWithdrawalNoGo() { return false; }
bool MarkCaucasusNoGo() { return false; }
void AssignFrontLineSegments(Side /*side*/) {}
void RefreshFrontPointList(Side /*side*/, bool /*considerEnemyHexes*/) {}
void BuildFrontRecords(Side /*side*/) {}
void PlaceFrontHqUnits() {}
void ApplyHistoricalAxisCommand() {}
void SetFrontOperationModes() {}
void RateFrontPoints() {}
void ClaimWaterHexesAtFrontPoints() {}
CityId FindDepotCityForHQ(Hex /*hex*/, int /*limit*/) { return 0; }
void AttachArmiesToAlliedArmyGroup() {}
bool IsHexNearThreatenedPort(Hex /*hex*/) { return false; }
void BuildFrontPointList() {}
UnitId PickReserveUnitForHex(Hex /*hex*/, UnitId /*commandUnit*/, int /*leastSize*/, bool /*fullStrength*/) {
  return 0;
}
UnitId PickLineUnitForHex(Hex /*hex*/, UnitId /*commandUnit*/, int /*leastSize*/) { return 0; }
UnitId PickMotorizedUnitForHex(Hex /*hex*/, UnitId /*commandUnit*/, int /*leastSize*/, bool /*relocate*/) { return 0; }
UnitId PullUnitFromReserveBox(Hex /*hex*/, UnitId /*hq*/, int /*kind*/) { return 0; }
int HexHeldDefenceStrength(Hex /*hex*/, Side /*side*/, bool /*withHexDefence*/) { return 0; }
UnitId FindUnitNearFrontPoint(int /*point*/) { return 0; }
bool IsSwampOrForestCluster(Hex /*hex*/) { return false; }
UnitId FindNearestTracedUnit(Hex /*hex*/, Side /*side*/, int /*limit*/) { return 0; }
int AIFillLineAroundHex(Hex /*hex*/, UnitId /*unit*/, int /*rings*/, int /*filter*/) { return 0; }
Hex FindNearestQuietTracedHex(Hex /*hex*/) { return {-1, -1}; }
void AIPushToTargetAlongPath(Hex /*start*/, Hex /*target*/, UnitId /*hq*/, Hex /*secondTarget*/) {}
UnitId AIOrganizeCityHQ(CityId /*city*/, int /*strength*/, int /*mode*/, UnitId /*hq*/) { return 0; }
UnitId AIBuildFortifiedUnit(Hex /*hex*/, Side /*side*/, NationId /*nation*/) { return 0; }
UnitId PickStrongUnitForHex(Hex /*hex*/, UnitId /*commandUnit*/, int /*leastSize*/) { return 0; }
int NearestObjectiveUnitDistance(int /*unitOrLocation*/) { return 99; }
int FindFrontPointNear(Hex /*hex*/, UnitId /*hq*/) { return -1; }
void AIGrantTrucksAndMovement(UnitId /*unit*/) {}

}  // namespace qv
