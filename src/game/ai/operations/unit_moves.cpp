/*
 * Carries a unit toward a hex in several ways, and puts an HQ near the units it leads.
 * AIMoveUnitTowardHex chooses between strategic, sea and ordinary movement. AIMoveUnitByPath plans
 * and runs one move through the selected stack, and AIMoveUnitOverland calls it for one step after
 * another. The functions hold references into gUnits, so a hex or move points read after a move
 * are the new ones.
 */
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/scripted_holds.h"

#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/grids.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/strategic_moves.h"
#include "game/ai/operations/strikes.h"
#include "game/combat/battle.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kOverlandPathMode = 801;
constexpr int kLongPathBudget = 100;
constexpr int kFullHex = 3;
constexpr int kStrikeReadyPoints = 5;
constexpr int kFarFromFront = 12;
constexpr int kFirstTurnForHqPlacement = 2;

bool IsNoGo(Hex hex) { return gAINoGoCache.get(hex); }

// Before a unit moves off, or after each step: it strikes the enemy whose zone it stands in.
void StrikeFromZone(UnitId id, int leastPoints) {
  const unit_s& unit = gUnits[id];
  // HQs do not strike, and the caller sets how many move points the unit must still have.
  if (!HexInEnemyZoc(unit.hex(), unit.player) || unit.cur < leastPoints || unit.hq > kHqNone) return;
  AIStrikeFromHex(unit.hex(), unit.player, 0);
}

// A skipped step does not end the march. On a way A, B, C with B full, the unit still standing on
// A is sent to C next, and AIMoveUnitByPath plans its own way there.
bool IsSkippedStep(const unit_s& unit, Hex step) {
  const Side side = unit.player;
  if (BothHexesInEnemyZoc(unit.hex(), step, side)) return true;
  if (ListSideUnitsInHex(step, OtherSide(side)) > 0 || ListSideUnitsInHex(step, side) >= kFullHex) return true;
  return step == unit.hex();
}

// How much the HQ would lead from a neighbour of the hex: its units there count 2, those around it 1.
int HqPlacementScore(UnitId hq, Hex hex) {
  const Side side = gUnits[hq].player;
  hexUnitList_s here;
  if (ListUnitsInHex(hex, SideFilter::Current, &here) > 2) return 0;
  int score = 0;
  for (UnitId id : here.Ids()) score += gUnits[id].hhq == hq && gUnits[id].hq < 1 ? 2 : 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || HexController(edge.to) != side) continue;
    hexUnitList_s around;
    ListUnitsInHex(edge.to, SideFilter::All, &around);
    for (UnitId id : around.Ids()) score += gUnits[id].hhq == hq ? 1 : 0;
  }
  // Without a combat unit on the hex itself the score is 0, whatever stands around it, so the HQ
  // is not sent there alone.
  if (ListCombatUnitsInHex(hex, SideFilter::Current) == 0) return 0;
  // Two units of the HQ here and three around it make 2 * 2 + 3 = 7, which falls to 3 in an enemy
  // zone of control.
  return HexInEnemyZoc(hex, side) ? score / 2 : score;
}

}  // namespace

// Nothing is returned, so a caller that needs to know whether the unit arrived must look at its
// hex.
void AIMoveUnitTowardHex(UnitId unit, Hex hex) {
  if (!IsUnitFreeForAIMove(unit)) return;
  const unit_s& mover = gUnits[unit];
  // No train leaves from under the enemy's guns.
  if (!HexInEnemyZoc(mover.hex(), mover.player) && IsStrategicMoveWorthwhile(unit, hex)) {
    AIAdvanceUnitTo(unit, hex);
  } else if (mover.player == kSideSoviet) {
    AIMoveUnitBySeaOrAdvance(unit, hex);
  } else {
    AIMoveUnitInto(unit, hex);
  }
}

void AIMoveUnitByPath(UnitId unit, Hex hex) {
  const unit_s& mover = gUnits[unit];
  if (mover.hex() == hex || mover.cur <= 0 || !IsHexOnMap(hex)) return;
  // FindStackPath is given no unit and works from the selection, so the unit has to be ordered
  // alone first. When no way is found the selection is cleared again.
  OrderUnitAlone(unit, hex);
  HexPath path;
  // Beyond this turn's reach the unit follows a longer way over its own side's ground, as far as it gets.
  if (FindStackPath(mover.hex(), hex, &path) < 1 &&
      FindMovePath(unit, kLongPathBudget, mover.hex(), hex, &path, kMovePathOwnGround) < 1) {
    gGame.selectedStack.Clear();
    return;
  }
  SetOrderMovePath(path);
  AIExecuteUnitMove(unit, hex);
}

// A no-go target is open only to a unit that already stands on no-go ground. The sea move is tried
// before any land path is sought, and a strike from the starting hex needs 6 move points.
int AIMoveUnitOverland(UnitId unit, Hex hex) {
  const unit_s& mover = gUnits[unit];
  if (!IsHexOnMap(hex) || (IsNoGo(hex) && !IsNoGo(mover.hex()))) return 0;
  if (mover.loaded == kLoadedSea && HexIsWater(mover.hex())) return 0;
  if (gGame.recordedScriptState == ScriptState::None && gAIMotorizedAllowance > 0)
    StrikeFromZone(unit, kStrikeReadyPoints + 1);
  if (AIMoveUnitBySea(unit, hex)) return 1;

  HexPath path;
  if (FindLandPath(hex, mover.hex(), &path, kOverlandPathMode) < 1) return 0;
  // Makes the target the last step. Should the path hold it already, the repeat is skipped because
  // the unit then stands there.
  path.push_back(hex);
  gGame.mapMode = MapMode::Move;
  int steps = 0;
  for (Hex step : path) {
    if (IsSkippedStep(mover, step)) continue;
    AIMoveUnitByPath(unit, step);
    // A unit that did not arrive gives up the rest of the way, and only the steps it reached are
    // counted.
    if (mover.hex() != step) break;
    ++steps;
    StrikeFromZone(unit, AttackMoveCost(AttackKind::Hasty, mover.motorized));
  }
  return steps;
}

// Missing data counts as near: a front without a contact or stop hex gives false. Both distances
// must exceed 12, so 13 hexes from the contact and 12 from the stop is not far.
bool IsFarFromFrontHexes(UnitId unit, Hex hex) {
  const unit_s& u = gUnits[unit];
  if (u.role == 1) return false;
  const Side side = gGame.side;
  const Hex contact = gGame.frontContactHex[side].get(u.front);
  const Hex stop = gGame.frontStopHex[side].get(u.front);
  if (contact.x < 1 || stop.x < 1) return false;
  return MapHexSteps(hex, contact) > kFarFromFront && MapHexSteps(hex, stop) > kFarFromFront;
}

void AIPlaceHQNearHex(UnitId hq, Hex hex) {
  if (!UnitIds().contains(hq) || gUnits[hq].front > 0 || gGame.turn < kFirstTurnForHqPlacement) return;
  if (ListUnitsInHex(hex) < kFullHex) return AIMoveUnitTowardHex(hq, hex);
  const Side side = gUnits[hq].player;
  Hex best{};
  int most = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || gAIMarkGrid[edge.to] != 0 || HexController(edge.to) != side) continue;
    if (const int score = HqPlacementScore(hq, edge.to); score > most) {
      most = score;
      best = edge.to;
    }
  }
  // Among equal neighbours the first found has won. When none scores, the HQ stays where it is.
  if (most < 1) return;
  AIMoveUnitInto(hq, best);
  // Only an HQ sent to a neighbour gets here, since the way straight onto the hex has returned
  // above.
  ReassignMobileUnitsOfHQ(hq, true);
}

}  // namespace qv
