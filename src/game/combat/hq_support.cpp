// The support units that join a battle: those attached to the fighting units, and those that HQs send.

#include <algorithm>
#include <optional>
#include <vector>

#include "game/combat/battle.h"
#include "game/combat/battle_context.h"
#include "game/combat/entry_attrition.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/reserves.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"

namespace qv {
namespace {

// With this morale level or more, the side that moves first meets no support on turn 1, and gets none.
constexpr int kLevelOfTotalSurprise = 120;
constexpr int kSupportRange = 5;
constexpr int kSupportPathBudget = 30;
constexpr int kColumnMorale = 99;

// Bonuses to an HQ's readiness to commit its units.
constexpr int kStationaryHqBonus = 3;
constexpr int kDefensiveFireBonus = 3;
// The percent chance that a unit on foot keeps up with the battle, by its template's `mtzType`.
constexpr Array<int, 5> kMobilityOnFoot = {{0, 32, 50, 100, 0}};
// The longer a side's list is against this, the less likely one more unit finds a place in the fight.
constexpr int kCrowdedBattle = 20;

bool IsAvailableSupport(UnitId id) {
  const unit_s& unit = gUnits[id];
  return !unit.fighting && TravelsWithItsHq(id) && unit.atCity < 1 && IsUnitOnMap(id);
}

// --- Attached units ---

bool BringsItsAttachments(UnitId id) {
  const unit_s& unit = gUnits[id];
  const bool taskForce = unit.hq == kHqNavalTaskForce;
  if (!unit.fighting && !(taskForce && DistanceUnitToHex(id, BattleHex()) <= 1)) return false;
  return StandsOnMapOrInFort(id) && (taskForce || IsCombatUnit(id));
}

void AddAttachedUnits() {
  for (UnitId parent : CountedUnitIds()) {
    if (!BringsItsAttachments(parent)) continue;
    if (gBattleLeadAttacker == 0 && gUnits[parent].player == gGame.attackSide) gBattleLeadAttacker = parent;
    for (UnitId id : UnitsUnder(parent)) {
      if (!IsAvailableSupport(id) || UnitObType(id) == kToeTypeConstruction) continue;
      if (!BattleListHasRoom(gUnits[id].player)) break;
      RollSupportVehicleLoss(id, 1);
      JoinBattle(id);
    }
  }
}

// --- Units of an HQ ---

int ArtilleryDoctrineBonus(NationId nation) {
  return nation == kNationUsa ? 4 : nation == kNationBritain || nation == kNationCanada ? 3 : 0;
}

// One HQ going through its support units.
class Commitment {
 public:
  explicit Commitment(UnitId hq)
      : hq_(hq),
        ownTurn_(gUnits[hq].player == gGame.side),
        urban_(IsHexTerrain9Or10(BattleHex())),
        supportUnits_(CountSupportUnitsOfHq(hq, /*includeConstruction=*/false)) {}

  void Send(int distance) {
    for (UnitId id : UnitsUnder(hq_)) {
      if (gUnits[id].attachedToFort > 0 || !IsAvailableSupport(id)) continue;
      if (!(OpensFire(id) || DrivesUp(id)) || !FindsAPlace(id)) continue;
      RollSupportVehicleLoss(id, distance);
      JoinBattle(id);
      ++committed_;
    }
  }

 private:
  int Readiness(UnitId id) const {
    const unit_s& hq = gUnits[hq_];
    const int base = !ownTurn_ ? HexFortLevel(BattleHex()) : hq.cur == hq.move ? kStationaryHqBonus : 0;
    return base + (IsUnitObType7Or17Or18(id) ? ArtilleryDoctrineBonus(hq.nat) : 0);
  }

  // A city fight draws in more: it gets a second, easier roll against each limit.
  bool IsCalledOn(UnitId id, int readiness) const {
    const auto isPicked = [&](int margin) { return StreamRandom1(id, supportUnits_) + 1 < readiness + margin; };
    const auto isSpared = [&](int margin) { return committed_ < StreamRandom1(id, readiness + margin) + 1; };
    return UnitAverageFatigue(id) < StreamRandom1(id, 100) && (isPicked(3) || (urban_ && isPicked(9))) &&
           (isSpared(6) || (urban_ && isSpared(18)));
  }

  // Guns need no transport to take part.
  bool OpensFire(UnitId id) const {
    const int type = UnitObType(id);
    const bool guns =
        type == kToeTypeArtillery || type == kToeTypeAntiTank || type == kToeTypeMortar || type == kToeTypeRocket;
    return guns && IsCalledOn(id, Readiness(id) + (ownTurn_ ? 0 : kDefensiveFireBonus)) && LeaderInitiativeCheck(hq_);
  }

  bool DrivesUp(UnitId id) const {
    if (UnitObType(id) == kToeTypeConstruction || !IsCalledOn(id, Readiness(id))) return false;
    const unit_s& unit = gUnits[id];
    const auto trucks = std::min<std::int64_t>(100, std::int64_t{unit.truck} * 100 / (std::max(0, unit.vNeed) + 1LL));
    const int mobility = unit.motorized ? 100 : kMobilityOnFoot.get(ToeOf(unit).mtzType);
    return RandomBelow(100) < mobility * trucks / 100 && LeaderInitiativeCheck(hq_);
  }

  static bool FindsAPlace(UnitId id) {
    const Side side = gUnits[id].player;
    const bool firesFromAfar = side == gGame.attackSide && IsUnitObType7Or17Or18(id);
    return (firesFromAfar || RollsBelow(BattleListOf(side).Size(), kCrowdedBattle)) && BattleListHasRoom(side);
  }

  UnitId hq_;
  bool ownTurn_;
  bool urban_;
  int supportUnits_;
  int committed_ = 0;
};

bool MayCallForSupport(UnitId id, UnitId hq) {
  const bool hqIsInPlace = IsCombatUnit(id) && gUnits[hq].cur == gUnits[hq].move;
  return gGame.attackKind == AttackKind::Deliberate || hqIsInPlace || gUnits[id].player == gGame.defendSide;
}

bool IsStillAfloat(UnitId hq) {
  return gGame.mapMode == MapMode::Amphibious && StandsOnWater(hq) && gUnits[hq].hq != kHqNavalTaskForce &&
         gUnits[hq].attachedToFort < 1;
}

// The move points that a motor column needs between the two; none when it cannot get through.
std::optional<int> DrivingDistance(UnitId unit, UnitId hq) {
  if (DistanceUnitToUnit(unit, hq) > kSupportRange) return std::nullopt;
  const Hex hqHex = GetUnitHex(hq);
  WaitForPendingFloods();
  unit_s& column = gUnits[kSupplyPseudoUnit];
  column.x = hqHex.x;
  column.y = hqHex.y;
  column.hq = kHqCorps;
  column.morale = kColumnMorale;
  column.motorized = kMotorizedPermanent;
  column.player = gUnits[hq].player;
  const int cost =
      FindMovePath(kSupplyPseudoUnit, kSupportPathBudget, GetUnitHex(unit), hqHex, nullptr, kMovePathCostOnly);
  return cost == kNoPath ? std::nullopt : std::optional(cost);
}

void AddUnitsOfHqs() {
  std::vector<UnitId> asked;
  for (UnitId id : FightingUnits()) {
    const UnitId hq = HigherHq(id);
    if (hq < 1 || !StandsOnMapOrInFort(id) || std::ranges::count(asked, hq) > 0) continue;
    if (gUnits[hq].player != gUnits[id].player || !MayCallForSupport(id, hq) || IsStillAfloat(hq)) continue;
    if (const std::optional<int> distance = DrivingDistance(id, hq)) {
      asked.push_back(hq);
      Commitment(hq).Send(*distance);
    }
  }
}

}  // namespace

void AddHqSupportUnits() {
  const bool surprise = gGame.turn == 1 && gGame.options[gGame.side].moraleLevel >= kLevelOfTotalSurprise;
  if (surprise || !BattleHasAdjacentAttacker()) return;
  AddAttachedUnits();
  AddUnitsOfHqs();
}

}  // namespace qv
