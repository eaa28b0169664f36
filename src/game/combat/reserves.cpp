/*
 * Decides which nearby reserves of one side join the running battle and what the move costs them.
 * CommitReserves rules out surprise and battles without an adjacent attacker, then a ReserveCall
 * weighs both sides' strength once and walks through the units. A candidate must be within call,
 * be wanted at the present odds and arrive in time, which depends on ReserveMoveCost and through
 * it on ReserveResponseLevel. Each commitment raises a running size total that makes the next one
 * less likely. Many steps draw random numbers, so asking the same question twice may give
 * different answers.
 */
#include "game/combat/reserves.h"

#include <algorithm>

#include "game/combat/battle.h"
#include "game/combat/battle_values.h"
#include "game/combat/entry_attrition.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// With this morale level or more, the side that moves first meets no reserves on turn 1, and gets none.
constexpr int kLevelOfSurprise = 110;
constexpr int kReserveRange = 3;
constexpr int kReservePathBudget = 50;
// A unit at this level does not come at all, so only levels 1 and 2 ever enter the cost, as march
// factors of 2 and 3.
constexpr int kSlowestResponse = 3;
// Move points for getting under way.
constexpr int kMotorizedAlertCost = 6;
constexpr int kFootAlertCost = 2;

// Sums of size values at which a side stops committing.
constexpr int kMostDefendingSize = 18;
// Tested before a unit is added, so the total may end above it: at 37 one more unit can still be
// committed.
constexpr int kMostAttackingSize = 38;
// A further reserve comes only when a draw below these exceeds the size already committed.
constexpr int kDefenceEagerness = 19;
constexpr int kCityDefenceEagerness = 73;
constexpr int kAttackEagerness = 39;
// In the south the Soviets were not taken unawares on the first day.
constexpr int kAlertedDefenceEagerness = 95;
constexpr int kFirstAlertedRow = 173;
constexpr Date kSecondDayOfTheWar{1941, 6, 23};

bool IsInReserve(UnitId id) { return gGame.unitStatus[id] == UnitStatus::Reserve; }

bool IsPinned(UnitId id) { return HexInEnemyZoc(gUnits[id].hex(), gUnits[id].player); }

// A list of attackers that were gathered from several hexes names none of theirs.
Hex AttackingStackHex() {
  // The list's position counts only if the attacking side controls that hex. Otherwise the hex of
  // the first fighting attacker stands in, or the position after all if none is fighting.
  const hexUnitList_s& attackers = gGame.battleAttackers;
  if (HexController(attackers.Position()) == gGame.attackSide) return attackers.Position();
  const auto first = std::ranges::find_if(attackers.Ids(), [](UnitId id) { return gUnits.get(id).fighting != 0; });
  return first == attackers.Ids().end() ? attackers.Position() : GetUnitHex(*first);
}

// kNoPath when there is no dry way.
int MarchCost(UnitId id, Hex target) {
  // The first search supplies the path, which is rejected if any hex on it is water. The second
  // supplies the cost that is returned.
  const Hex from = gUnits[id].hex();
  HexPath path;
  if (FindMovePath(id, kReservePathBudget, from, target, &path, kMovePathOwnGround) == kNoPath) return kNoPath;
  if (std::ranges::any_of(path, HexIsWater)) return kNoPath;
  return FindMovePath(id, kReservePathBudget, from, target, nullptr, kMovePathCostOnly);
}

// One side's call on its reserves.
class ReserveCall {
 public:
  explicit ReserveCall(Side side)
      : side_(side), defending_(side == gGame.defendSide), urban_(IsHexTerrain9Or10(BattleHex())) {
    // Both strengths are summed once, before anyone is committed. The odds tests therefore judge
    // the battle as it stood at the start, and only `committed_` reflects reserves that have
    // joined since.
    attack_ = SumSideCombatValue(gGame.attackSide, /*attacking=*/true);
    if (gGame.attackKind == AttackKind::Hasty) attack_ /= 2;
    defence_ = SumSideCombatValue(gGame.defendSide, /*attacking=*/false);
    RefreshBattleValues();
  }

  void Run() {
    for (UnitId id : CountedUnitIds()) {
      const unit_s& unit = gUnits[id];
      // Units that are already fighting pass too, because their attachments still have to be added
      // below.
      if (!(IsInReserve(id) || unit.fighting) || unit.player != side_ || unit.x < 1 || !IsCombatUnit(id)) continue;
      if (!unit.fighting && IsWithinCall(id)) {
        // A full list ends the whole call, so units later in the order bring no attachments
        // either.
        if (!BattleListHasRoom(side_)) return;
        if (defending_ ? IsCalledToDefend(id) : IsCalledToAttack(id)) TryToCommit(id);
      }
      // `unit` is a reference, so this reads the flag as TryToCommit left it. A reserve that has
      // just joined brings its attachments at once.
      if (unit.fighting) AddAttachments(id);
    }
  }

 private:
  static bool IsWithinCall(UnitId id) {
    return gUnits[id].loaded == kLoadedNone && DistanceUnitToHex(id, BattleHex()) <= kReserveRange && !IsPinned(id);
  }

  // No reserve is thrown into a battle that is already won, or hopeless.
  bool IsCalledToDefend(UnitId id) const {
    // With an attack of 100, reserves are called while the defence is between 11 and 400. Air
    // transport drops the lower bound.
    const bool inDoubt = defence_ <= 4 * attack_ && (defence_ > attack_ / 10 || gGame.mapMode == MapMode::AirTransport);
    return inDoubt && gUnits[id].cur > 0 && !HasNavalTaskForceNear(gUnits[id].hex(), gGame.attackSide) &&
           committed_ < kMostDefendingSize && (urban_ || LeaderInitiativeCheck(id));
  }

  bool IsCalledToAttack(UnitId id) const {
    // With an attack of 400, a defence of 100 draws no reserves, but one of 101 does.
    return attack_ / 4 < defence_ && LeaderInitiativeCheck(id) && committed_ < kMostAttackingSize;
  }

  static int DefenceEagerness() {
    const bool alerted =
        DateIsBefore(kSecondDayOfTheWar) && gGame.side == kSideAxis && BattleHex().y >= kFirstAlertedRow;
    return alerted ? kAlertedDefenceEagerness : kDefenceEagerness;
  }

  // With 20 points and a need of 12, the draw below 21 must reach 12. The second draw must exceed
  // the size already committed, so each commitment lowers the chance of the next. A defender in
  // urban terrain gets another try, which asks only that its points cover the need and draws from
  // a wider range.
  bool ArrivesInTime(UnitId id, int need) const {
    const int points = gUnits[id].cur;
    const bool quickEnough = StreamRandom1(id, points + 1) >= need;
    if (!defending_) return quickEnough && StreamRandom1(id, kAttackEagerness) > committed_;
    return (quickEnough && RandomBelow(DefenceEagerness()) > committed_) ||
           (urban_ && points >= need && RandomBelow(kCityDefenceEagerness) > committed_);
  }

  // In the enemy's turn a reserve close at hand may keep most of its points for the next battle.
  int PointsPaid(UnitId id, int need) const {
    const unit_s& unit = gUnits[id];
    if (unit.player == gGame.side) return need;
    // With a need of 20 and 32 points left, the unit pays 8.
    if (urban_) return std::min(need, unit.cur / 4);
    const auto isHandy = [&](int range, int hexes) {
      // The higher the side's morale level, the likelier the discount: a level of 100 beats about
      // half of the draws below 200.
      return StreamRandom1(id, range) < gGame.options[side_].moraleLevel && DistanceUnitToHex(id, BattleHex()) <= hexes;
    };
    if (gGame.attackKind == AttackKind::Hasty && isHandy(200, 1))
      return std::min(need, unit.cur / (defending_ ? 2 : 3));
    if (gGame.attackKind == AttackKind::Deliberate && isHandy(150, 2)) return std::min(need, unit.cur / 2);
    return need;
  }

  void TryToCommit(UnitId id) {
    // Drawn once and passed on, since a second call could give another cost than the one that
    // ArrivesInTime accepted.
    const int need = ReserveMoveCost(id);
    if (!ArrivesInTime(id, need)) return;
    unit_s& unit = gUnits[id];
    const int cost = PointsPaid(id, need);
    unit.cur = std::max(0, unit.cur - cost);
    ReserveActivationCheck(id, cost, /*withAttached=*/true);
    JoinBattle(id);
    committed_ += UnitSizeValue(id);
    unit.reserve = 1;
    if (gGame.computerTurnActive) return;
    ShowTimedMessage(defending_ ? u"RESERVE %s %s is committed to the defense (%d)"
                                : u"RESERVE %s %s is committed to the attack (%d)",
                     unit.name, ToeOf(unit).suffix, cost);
  }

  // Goes one level down and skips HQs and construction units. What joins here does not count
  // towards `committed_`.
  void AddAttachments(UnitId parent) const {
    for (UnitId id : UnitsUnder(parent)) {
      const unit_s& unit = gUnits[id];
      if (unit.fighting || unit.hq > kHqNone || !TravelsWithItsHq(id) || !IsUnitOnMap(id)) continue;
      if (UnitObType(id) != kToeTypeConstruction && BattleListHasRoom(side_)) JoinBattle(id);
    }
  }

  Side side_;
  bool defending_;
  bool urban_;
  int attack_ = 0;
  int defence_ = 0;
  int committed_ = 0;  // the sum of size values
};

}  // namespace

void CommitReserves(Side side) {
  // The morale level is that of the side that is moving, whichever side is calling, so surprise
  // denies reserves to both.
  const bool surprise = gGame.turn == 1 && gGame.options[gGame.side].moraleLevel >= kLevelOfSurprise;
  if (!surprise && BattleHasAdjacentAttacker()) ReserveCall(side).Run();
}

// Level 1 needs a command above 90. At 80, both draws must fall below 80, which gives level 2 in
// about 64 of 100 cases and level 3 in the rest.
int ReserveResponseLevel(UnitId unit) {
  const int command = UnitCommandPercent(unit);
  if (command >= 100) return 1;
  if (StreamRandom1(unit, 100) >= command) return kSlowestResponse;
  if (command > 90) return 1;
  return StreamRandom1(unit, 100) < command ? 2 : kSlowestResponse;
}

int ReserveMoveCost(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsInReserve(id) || unit.hq > kHqNone || IsPinned(id)) return kReserveCannotCome;
  const int response = ReserveResponseLevel(id);
  if (response >= kSlowestResponse) return kReserveCannotCome;
  // The side that is moving marches to its attackers' hex, the other side to the battle hex
  // itself.
  const int march = MarchCost(id, unit.player == gGame.side ? AttackingStackHex() : BattleHex());
  if (march == kNoPath) return kReserveCannotCome;
  // A march of 4 at level 1 costs a motorized unit 4 * 2 + 6 = 14 points. At level 2 a unit on
  // foot pays 4 * 3 + 2, also 14.
  return march * (response + 1) + (unit.motorized ? kMotorizedAlertCost : kFootAlertCost);
}

}  // namespace qv
