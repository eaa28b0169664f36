/*
 * Drives a front's units along a searched route toward a target hex, and from there to an optional
 * second target. Each hex of the route is brought under control by moving a unit in, filling the
 * line around it or attacking, depending on who holds it and the hex before. When a step changes
 * the situation, the walk begins again at the first hex; when a whole walk falls short, strengths
 * are refreshed and it is retried. The state of a push lives in one object, but the attack mode,
 * current front, allowance and mark grid are globals that stay changed afterwards.
 */
#include "game/ai/operations/path_push.h"

#include "game/ai/core/cost_search.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_moves.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// Counted over the whole push, not per stage, as is the limit on restarts.
constexpr int kMostRetries = 2;
// Restarts of one walk that find nothing new to do would go on for ever; a push gives up after these.
constexpr int kMostRestarts = 200;
// AIFillLineAroundHex takes this value as its filter and then keeps to the hexes marked with it in
// gAIMarkGrid.
constexpr int kPushMark = 78;
constexpr int kAttackModePush = 8;
constexpr int kRetryAllowance = 4;

bool IsSet(Hex hex) { return hex.x >= 1 && hex.y >= 1; }

class PathPush {
 public:
  // Members are initialised in the order they are declared, so `side_` must stay declared before
  // `enemy_`, and `hq_` before `front_`. Without an HQ the push runs for front 0.
  PathPush(Hex start, Hex target, UnitId hq, Hex second)
      : side_(gGame.side),
        enemy_(OtherSide(side_)),
        hq_(hq),
        front_(hq > 0 ? gUnits[hq].front : 0),
        stageStart_(start),
        target_(target),
        second_(second) {}

  void Run() {
    gAIAttackMode = kAttackModePush;
    gAICurrentFront = front_;
    gGame.mapMode = MapMode::Move;
    gAIMotorizedAllowance = -1;
    gAIMarkGrid.clear();
    if (AIPathCostSearch(target_, stageStart_, &route_, 9988, 0) < 1) return;
    // RunStage returns true only while a second target is set, and that is cleared here, so there
    // are at most two stages. The marks are cleared as well, or the second stage would still fill
    // around the first route.
    while (RunStage()) {
      gAIMarkGrid.clear();
      const Hex from = target_;
      if (AIPathCostSearch(second_, from, &route_, 9988, 0) < 1) return;
      stageStart_ = from;
      secondStage_ = true;
      target_ = second_;
      second_ = {0, 0};
    }
  }

 private:
  // Done goes on to the next hex, Restart returns to the first, NextStage turns to the second
  // target and Ended stops the push.
  enum class Walk { Done, Restart, NextStage, Ended };

  bool EnemyHolds(Hex hex) const { return HexController(hex) == enemy_; }
  bool SideHolds(Hex hex) const { return HexController(hex) == side_; }
  // The question is put from the enemy's point of view, so "enemy" in the call means this side;
  // TouchesEnemy asks it the other way round.
  bool TouchesSide(Hex hex) const { return HexAdjacentToEnemyHex(hex, enemy_); }
  bool TouchesEnemy(Hex hex) const { return HexAdjacentToEnemyHex(hex, side_); }
  bool EnemyUnitsOn(Hex hex) const { return ListSideCombatUnitsInHex(hex, enemy_) > 0; }
  bool SideUnitsOn(Hex hex) const { return ListSideCombatUnitsInHex(hex, side_) > 0; }

  // AIPickLineTargetForHQ stands last so that it is called only for a hex that has passed the
  // other tests.
  bool IsLineTarget(Hex hex) const {
    return HexOwner(hex) == side_ && TouchesSide(hex) && CountAdjacentEnemyUnitHexes(hex, side_) < 2 &&
           EnemyPressureAround(hex, side_) < 3 && AIPickLineTargetForHQ(hex, hq_);
  }

  bool StrikeOddsAllow(Hex hex) const {
    return HexReachableAttackRatio(hq_, hex, 1) > 99 && hq_ > 0 && EnemyUnitsOn(hex);
  }

  void Bring(Hex hex) const { AIBringUnitToHex(hq_, hex, true); }
  void AttackNeighbours(Hex hex) const { AIAttackNeighboursOfHex(hex, hq_, side_, false); }
  void AttackIfAble(Hex hex) const {
    gAIAttackContext = AIAttackContext::Phases;
    AIAttackHexIfAble(hex, 10, front_, false);
  }

  // True when the stage ends in a second stage.
  bool RunStage() {
    // An enemy-held target joins the route, so that the walk steps onto it like any other hex. In
    // the second stage, a target the enemy does not hold gives way to the last hex of the route.
    if (EnemyHolds(target_)) {
      route_.push_back(target_);
    } else if (secondStage_ && !route_.empty()) {
      target_ = route_.back();
      route_.pop_back();
    }
    while (true) {
      for (Hex hex : route_) MarkEnemyHexAndNeighbours(hex);
      switch (WalkRoute()) {
        case Walk::NextStage: return true;
        case Walk::Ended: return false;
        case Walk::Restart:
        case Walk::Done: break;
      }
      // The walk can end without CheckTarget stopping it, so the target is looked at once more;
      // the line is then filled two rings deep instead of one.
      if (SideHolds(target_) && TouchesEnemy(target_)) {
        if (IsSet(second_)) return true;
        AIFillLineAroundHex(target_, hq_, 2, 0);
        return false;
      }
      // At most three rounds in all: after the first and second failure the allowance is 4 instead
      // of -1, and the third failure ends the push.
      if (retries_ == kMostRetries) return false;
      RefreshAIStrengthAndInfluence(side_, front_, side_);
      gAIMotorizedAllowance = kRetryAllowance;
      ++retries_;
    }
  }

  Walk WalkRoute() {
    for (std::size_t j = 0; j < route_.size();) {
      const Hex previous = j == 0 ? stageStart_ : route_[j - 1];
      const Walk step = StepOnto(previous, route_[j]);
      // Past the limit a Restart counts as Done, and the walk moves on to the next hex instead of
      // looping.
      if (step == Walk::Restart && restarts_ < kMostRestarts) {
        ++restarts_;
        j = 0;
        continue;
      }
      if (step == Walk::NextStage || step == Walk::Ended) return step;
      if (const Walk check = CheckTarget(); check != Walk::Done) return check;
      ++j;
    }
    return Walk::Done;
  }

  // Asked after each step that does not restart, since the fighting may win the target before the
  // route is walked to its end. A target that no longer touches the enemy after the fill needs no
  // more pushing.
  Walk CheckTarget() {
    if (!SideHolds(target_)) return Walk::Done;
    if (IsSet(second_)) return Walk::NextStage;
    AIFillLineAroundHex(target_, hq_, 1, 0);
    return TouchesEnemy(target_) ? Walk::Done : Walk::Ended;
  }

  Walk StepOnto(Hex previous, Hex hex) {
    const bool enemyHeld = EnemyHolds(hex);
    // Later hexes overwrite this, so the front keeps the last such hex that the walk reached.
    if (enemyHeld && HasEnemyNeighbourHex(hex, enemy_)) gGame.frontStopHex[side_][FrontSlot()] = hex;
    const bool lonelyEnemyHex = enemyHeld && !HasEnemyNeighbourHex(hex, enemy_) && !SideUnitsOn(hex);
    if (lonelyEnemyHex) {
      Bring(hex);
    } else if (enemyHeld && TouchesSide(hex)) {
      gAIAttackContext = AIAttackContext::Phases;
      AIFillLineAroundHex(hex, hq_, static_cast<int>(route_.size()), kPushMark);
      if (SideHolds(hex)) return Walk::Restart;
    }
    // Control is read again instead of using `enemyHeld`, because the unit brought in or the fill
    // above may have taken the hex.
    if (EnemyHolds(hex) && EnemyUnitsOn(hex) && TouchesSide(hex)) {
      AttackIfAble(hex);
      return IsLineTarget(hex) ? Walk::Restart : Walk::Done;
    }
    return ByControl(previous, hex);
  }

  Walk ByControl(Hex previous, Hex hex) {
    if (SideHolds(previous) && EnemyHolds(hex)) return StrikeFromOwnHex(previous, hex);
    // Two enemy hexes in a row, the first of them empty of combat units and next to this side.
    // Staging is tried only when the direct build-up fails. If the attacks win the first hex, the
    // restart lets the next walk strike from it as own ground.
    if (EnemyHolds(previous) && EnemyHolds(hex) && TouchesSide(previous) && !EnemyUnitsOn(previous)) {
      if (StrikeOddsAllow(hex) && !AIBuildUpAndStrikeHex(previous, hex, hq_)) {
        AIStageUnitsAndStrikeHex(previous, hex, hq_);
      }
      AttackNeighbours(hex);
      if (SideHolds(previous)) return Walk::Restart;
      Support(hex);
      return Walk::Done;
    }
    if (EnemyHolds(hex) && TouchesSide(hex) && CountAdjacentEnemyHexes(hex, enemy_) > 1 && EnemyUnitsOn(hex)) {
      AttackIfAble(hex);
      if (EnemyHolds(hex)) AttackNeighbours(hex);
      if (IsLineTarget(hex) || SideHolds(hex)) return Walk::Restart;
      Support(hex);
      return Walk::Done;
    }
    // An own hex with no combat unit on it and at least two enemy neighbours gets support, but no
    // restart, as its control has not changed.
    if (SideHolds(hex) && TouchesEnemy(hex) && CountAdjacentEnemyHexes(hex, side_) >= 2 && !SideUnitsOn(hex)) {
      Support(hex);
    }
    return Walk::Done;
  }

  // Goes from one means to the next and reads control again after each, since any of them may take
  // the hex. A restart follows as soon as something was won, so that the route is judged afresh.
  Walk StrikeFromOwnHex(Hex previous, Hex hex) {
    if (StrikeOddsAllow(hex)) {
      const bool struck = AIBuildUpAndStrikeHex(previous, hex, hq_) || AIBuildUpAndStrikeHex(previous, hex, 0) ||
                          AIStageUnitsAndStrikeHex(previous, hex, hq_);
      if (!struck) AIStageUnitsAndStrikeHex(previous, hex, 0);
    }
    AttackNeighbours(previous);
    if (EnemyHolds(hex)) {
      Bring(hex);
      if (EnemyHolds(hex) || TouchesEnemy(previous)) AttackNeighbours(previous);
    }
    if (IsLineTarget(hex)) return Walk::Restart;
    // A hex won outside the enemy's zone of control needs nothing more. Inside it, the neighbours
    // are attacked first, and the restart comes after that.
    if (SideHolds(hex) && !HexInEnemyZoc(hex, side_)) return Walk::Restart;
    AttackNeighbours(hex);
    if (IsLineTarget(hex) || SideHolds(hex)) return Walk::Restart;
    Bring(hex);
    if (SideHolds(hex)) return Walk::Restart;
    AttackIfAble(hex);
    return SideHolds(hex) ? Walk::Restart : Walk::Done;
  }

  void Support(Hex hex) {
    Bring(hex);
    // Attacks from the hex need a front and a zone of control to break, and are left out when four
    // or more neighbouring hexes hold enemy units.
    if (front_ > 0 && HexInEnemyZoc(hex, side_) && CountAdjacentEnemyUnitHexes(hex, side_) < 4) AttackNeighbours(hex);
  }

  // Keeps the index into frontStopHex within its slots: a front outside the range uses slot 0.
  int FrontSlot() const { return front_ >= 0 && front_ < kFrontSlots ? front_ : 0; }

  Side side_;
  Side enemy_;
  UnitId hq_;
  int front_;
  Hex stageStart_;
  Hex target_;
  Hex second_;
  HexPath route_;
  bool secondStage_ = false;
  int retries_ = 0;
  int restarts_ = 0;
};

}  // namespace

// A second target with x or y below 1 means that the push ends at the first.
void AIPushToTargetAlongPath(Hex start, Hex target, UnitId hq, Hex secondTarget) {
  PathPush(start, target, hq, secondTarget).Run();
}

}  // namespace qv
