// Stands in for the measures of the attack planners (nothing reaches, is ranked or struck, and the reserve and stack
// strengths are 0), the best defender of a hex (none), the choice of a safer air base (none is found) and the pincer
// assaults' ground tests (no point's or hex's ground is fit). A front is always taken to have a unit ready to go on, no
// line target is kept, and neither a push along a path nor a build-up on a staging hex moves anything.
#include "game/ai/air/air_basing.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/path_push.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/weak_point_pincers.h"

namespace qv {

bool IsFrontPointGroundFit(int /*point*/) { return false; }
bool IsHexGroundFitForAI(Hex /*hex*/) { return false; }
bool HasReadyUnitOfFront(UnitId /*commandUnit*/, int /*extra*/) { return true; }
Hex NearestFallbackTargetHex(Hex /*hex*/) { return {}; }
void AIPushToTargetAlongPath(Hex /*start*/, Hex /*target*/, UnitId /*hq*/, Hex /*secondTarget*/) {}
int ReserveStrengthNearHex(Hex /*hex*/, Side /*side*/) { return 0; }
int HexStackStrength(Hex /*hex*/) { return 0; }
int ComputeAttackValueAtHex(Hex /*from*/, Hex /*target*/, Side /*side*/) { return 0; }
MapGrid<AIMoveFloodCell> gAIMoveFlood;
int SumReachableStrengthAtHex(Hex /*hex*/, bool /*motorized*/) { return 0; }
int HexStackValue(Hex /*hex*/) { return 0; }
int HexReadyAttackStrength(Hex /*hex*/, int /*threshold*/) { return 0; }
bool EnemyReserveCanReachHex(Hex /*hex*/) { return false; }
void RankAttackCandidates(int /*count*/, int /*mode*/) {}
void AIBuildUpAndStrikeHex(Hex /*staging*/, Hex /*target*/, UnitId /*lead*/) {}
void AddHQSupportToAttack(Hex /*hex*/) {}
void AIPressAttackAroundHex(Hex /*hex*/, UnitId /*hq*/) {}
void AIAttackOutwardFromHex(Hex /*hex*/, UnitId /*hq*/) {}
bool AIHoldAndStrikeHex(Hex /*hex*/, UnitId /*unit*/) { return false; }
int HexDefenderScore(Hex /*hex*/) { return 0; }
void AIFightBattleWithUnit(UnitId /*unit*/, Hex /*hex*/, Side /*side*/) {}
UnitId PickBestDefenderInHex(Hex /*hex*/, int /*mode*/) { return 0; }
UnitId FindAirBaseNear(Hex /*hex*/, Side /*side*/, int /*radius*/, bool /*transport*/) { return 0; }

}  // namespace qv
