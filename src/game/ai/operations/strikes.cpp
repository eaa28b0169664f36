/*
 * Fights the computer's battles out of one hex and gives its planners measures of reach, reserves
 * and odds. A strike weighs attack strength against the target's defence, and a stack's battle
 * goes through FightWithStackOf, which fills the shared battle record in gGame before resolving
 * it. BuildUp first moves free units onto a staging hex, then strikes through the same attack
 * functions. Whether a strike worked is read afterwards from the controller of the target hex.
 * ReserveStrengthNearHex and IsHexOutgunnedByNeighbours depend on gGame.attackKind, so the kind of
 * battle has to be set before they are asked.
 */
#include "game/ai/operations/strikes.h"

#include "game/ai/core/area_strength.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/front/front_path_searches.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/ai/placement.h"
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/reserves.h"
#include "game/data/dates.h"
#include "game/data/hex_unit_list.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

UnitId gAICurrentAttacker = 0;
BySide<bool> gAIStrikeTargetTraced{};

namespace {

// The move points a unit must have left to be ready for a battle, by kind of battle + 2 x its `motorized`.
constexpr Array<int, 9> kReadyThreshold = {{10, 2, 6, 3, 16, 3, 16, 3, 16}};
constexpr int kStackFactor = 4;  // a stack attacks at four times the defence
constexpr int kMostBuildUpPicks = 7;
constexpr int kFreshPickSize = 6;
constexpr int kSmallPickSize = 3;

hexUnitList_s& Attackers() { return gGame.battleAttackers; }

int LowestLeadingHqLevel(Side side) { return side == kSideSoviet ? kHqArmy : kHqCorps; }

// Early in the war the Axis stacks what is below five times the defence; otherwise ten times.
int StackLimitFactor(Side side) {
  // The first winter goes back to ten although it lies before the November 1942 date. Against a
  // defence of 10, a unit of attack 60 is over the limit at factor 5 (50) but stays with the stack
  // at factor 10 (100).
  return side == kSideAxis && DateIsBefore(1942, 11, 15) && !IsFirstWinterDecToMar() ? 5 : 10;
}

// Brings the unit's HQ next to the hex when it is the lowest HQ that leads combat units.
void BringHqNextTo(UnitId unit, Hex hex, Side side) {
  const UnitId hq = gUnits[unit].hhq;
  // The tests run in this order so that gUnits is indexed only with a positive id that is not a
  // city location.
  if (hq < 1 || IsCityLocation(hq) || gUnits[hq].hq != LowestLeadingHqLevel(side)) return;
  const Hex place = FindPlacementHexNear(hex, side, 3, 1, 0);
  if (place.x > 0) AIRelocateUnit(hq, place, false);
}

// The stack of the hex, listed in the attacker list, fights the battle of the kind.
void FightWithStackOf(const hexUnitList_s& stack, Hex from, Hex target, Side side, AttackKind kind) {
  // Only the first listed unit's HQ is brought up, so callers must pass a stack that is not empty.
  BringHqNextTo(stack.ids[0], from, side);
  const Side enemy = OtherSide(side);
  Attackers() = stack;
  if (ListSideCombatUnitsInHex(target, enemy, &gGame.battleDefenders) == 0) return;
  gGame.battleDefenders.x = target.x;
  gGame.battleDefenders.y = target.y;
  gGame.attackSide = side;
  gGame.defendSide = enemy;
  gGame.attackKind = kind;
  ResolveBattle(side, enemy, target);
  ClearAIUnitCommitFlags();
  ClearAIBattleSetup();
}

bool IsStrikableNeighbour(const Hexside& edge, Side enemy) {
  const Hex hex = edge.to;
  if (!IsHexOnMap(hex) || HexIsWater(hex) || HexTerrain(hex) == kTerrainImpassable) return false;
  return HexController(hex) == enemy && HexsideRiverClass(edge.direction, edge.from, hex) < RiverClass::Impassable;
}

// The build-up of one staging hex: who is there, how strong the target is, and what has been tried.
class BuildUp {
 public:
  // An Axis side at posture 2 or more before July 1942 settles for less: odds of 4 / 2 = 2 to 1
  // and two units on the staging hex, instead of 4 to 1 and three units.
  BuildUp(Hex staging, Hex target, UnitId lead)
      : staging_(staging), target_(target), lead_(lead), side_(gGame.side), enemy_(OtherSide(side_)) {
    if (side_ == kSideAxis && gAIPosture > 1 && DateIsBefore(1942, 7, 1)) {
      divisor_ = 2;
      need_ = 2;
    }
  }

  void Run() {
    gAIStrikeTargetTraced[side_] = gSupplyTrace[target_] >= 1;
    if (!TakeStagingHex()) return;
    if (!HexInEnemyZoc(staging_, side_)) return;
    if (side_ == kSideSoviet) pickSize_ = DateIsBefore(1942, 7, 1) ? 6 : 12;
    AIPullUnitsOutOfHex(staging_, side_, 0);
    // Defence and unit count are taken after the pull above, which can change who stands on the
    // staging hex.
    defence_ = HexDefenceStrengthSum(target_);
    units_ = ListSideCombatUnitsInHex(staging_, side_);
    // The test for a positive defence matters: at 0 the threshold would be 0 and every stack would
    // pass. With a defence of 12 and divisor 1, a ready strength of 48 is enough.
    if (units_ > 0 && defence_ > 0 && Ready(1) >= Threshold() * defence_ && gAIPosture > 0) StrikeTarget();
    if (!BringUpUnits()) return;
    // A strike that failed to take the target ends the build-up; without a strike the other
    // neighbours still get their turn.
    if (struckTarget_ && HexController(target_) != side_) return;
    StrikeOtherNeighbours();
  }

  bool StruckTarget() const { return struckTarget_; }

 private:
  int Threshold() const { return kStackFactor / divisor_; }
  int Ready(int kind) const { return HexReadyAttackStrength(staging_, kind); }
  bool EitherInEnemyZoc(Hex a, Hex b) const { return HexInEnemyZoc(a, side_) || HexInEnemyZoc(b, side_); }
  bool Held(Hex hex) const { return HexController(hex) == side_; }

  UnitId Pick(Hex hex, int size) const {
    return PickStrongestFreeUnitForHex(hex, gUnits[lead_].front, size, true, false);
  }

  // The flag records that a strike was ordered, not that it took the hex or even led to a battle.
  void StrikeTarget() {
    AIAttackHexFromHex(target_, staging_, side_, lead_);
    struckTarget_ = true;
  }

  bool TakeStagingHex() {
    if (Held(staging_)) return true;
    UnitId unit = Pick(staging_, kFreshPickSize);
    if (unit < 1) unit = Pick(staging_, kSmallPickSize);
    if (unit > 0) AIMoveUnitInto(unit, staging_);
    if (!Held(staging_)) return false;
    // Reaching this line means the unit has just taken the staging hex. With neither hex in an
    // enemy zone of control, the same unit walks on into the target.
    if (!EitherInEnemyZoc(staging_, target_)) AIMoveUnitInto(unit, target_);
    return true;
  }

  // False when the build-up ended on the target itself.
  bool BringUpUnits() {
    // Units already on the staging hex count toward the need. A pick that fails to arrive uses up
    // one of the seven tries without raising the count.
    for (int pick = 1; pick <= kMostBuildUpPicks && units_ < need_; ++pick) {
      const UnitId unit = Pick(staging_, pickSize_);
      if (unit < 1) break;
      AIMoveUnitInto(unit, staging_);
      if (gUnits[unit].hex() == staging_ && !Arrived(unit)) return false;
      // The last three picks ask for a smaller size: 12 is halved to 6 and then 3, and 6 goes
      // straight to 3.
      if (pick == 4) {
        while (pickSize_ > 5) pickSize_ /= 2;
      }
    }
    return true;
  }

  // A unit that reached the staging hex; false when it went on to the target and found it was already there.
  bool Arrived(UnitId unit) {
    if (side_ == kSideSoviet) AssignSovietSupportToUnit(unit);
    // Only the Axis strikes while still building up, and it can do so again after each arrival.
    // The strength must exceed the threshold here, whereas the first strike in Run accepts
    // equality.
    if (side_ == kSideAxis && defence_ > 0 && gAIPosture > 0 && Ready(1) > Threshold() * defence_) StrikeTarget();
    ++units_;
    if (EitherInEnemyZoc(staging_, target_)) return true;
    AIMoveUnitInto(unit, target_);
    if (gUnits[unit].hex() != target_) return true;
    if (staging_ == target_) return false;
    // The unit walked onto the target, which now becomes the staging hex with that unit as its
    // first. A defence of 0 switches off further strikes during the build-up. If a later arrival
    // also finds no enemy zone of control, the equality test above ends the build-up.
    staging_ = target_;
    units_ = 1;
    defence_ = 0;
    return true;
  }

  void MoveInto(Hex hex) {
    if (BothHexesInEnemyZoc(staging_, hex, side_)) return;
    if (const UnitId unit = Pick(hex, pickSize_); unit > 0) AIMoveUnitInto(unit, hex);
  }

  void StrikeOtherNeighbours() {
    for (const Hexside& edge : Hexsides(staging_)) {
      if (!IsStrikableNeighbour(edge, enemy_)) continue;
      const Hex hex = edge.to;
      const int defence = HexDefenceStrengthSum(hex);
      if (defence < 1) {
        if (CountAdjacentEnemyUnitHexes(hex, enemy_) > 2 && !IsFriendlyCityHex(hex, enemy_)) {
          SetHexControl(hex, side_);
        } else {
          MoveInto(hex);
        }
        continue;
      }
      // With a defence of 10 and divisor 1, the stack strikes alone from 40 ready strength, or
      // joins a wider attack from 21 at posture 1 or more. Divisor 2 lowers these figures to 20
      // and 11.
      if (Ready(1) >= Threshold() * defence) {
        AIAttackHexFromHex(hex, staging_, side_, lead_);
      } else if (Ready(2) > (2 / divisor_) * defence && gAIPosture >= 1) {
        AIAttackHex(lead_, hex, side_, true);
      } else {
        MoveInto(hex);
        continue;
      }
      if (!Held(hex)) return;
    }
  }

  Hex staging_;
  Hex target_;
  UnitId lead_;
  Side side_;
  Side enemy_;
  int divisor_ = 1;
  int need_ = 3;
  int pickSize_ = kFreshPickSize;
  int defence_ = 0;
  int units_ = 0;
  bool struckTarget_ = false;
};

int CandidateValue(const AttackCandidate& candidate, int mode) {
  if (mode == 2) return candidate.margin;
  if (mode == 1) return candidate.value - candidate.travelCost;
  return 0;
}

// A larger divisor shortens the reach of reserves. With 48 move points left and response level 1,
// divisor 4 reaches distances below 12, divisor 6 below 8 and divisor 8 below 6.
int ReserveReachDivisor(Hex hex) {
  const int ground = GetHexGroundCondition(hex);
  if (ground == 2 || ground == 5) return 8;
  return ground == 4 ? 6 : 4;
}

// Near reserves come whatever movement they have left: up to 2 steps away, 1 in a hasty battle, or
// 3 on terrain 9 or 10. Beyond that the division rounds down: 30 points at level 2 and divisor 4
// give 30 / 8 = 3, so the unit must be closer than 3 steps.
bool ReserveComesToHex(UnitId id, Hex hex, int divisor) {
  const int distance = MapHexSteps(gUnits[id].hex(), hex);
  const bool hasty = gGame.attackKind == AttackKind::Hasty;
  if ((!hasty && distance < 3) || (hasty && distance < 2)) return true;
  if (distance < 4 && IsHexTerrain9Or10(hex)) return true;
  return distance < gUnits[id].cur / (ReserveResponseLevel(id) * divisor);
}

}  // namespace

void AIStrikeFromHex(Hex hex, Side side, UnitId hq) {
  const Side enemy = OtherSide(side);
  const int front = hq > 0 ? gUnits[hq].front : 0;
  // The enemy neighbour with the most of our stacks around it goes first, when the stack here has the odds.
  if (const Hex best = PickBestSupportedEnemyNeighbour(hex, side, true); best.x > 0) {
    if (ListSideCombatUnitsInHex(hex, side) == 0) return;
    AIAttackHexFromHex(best, hex, side, 0);
    if (HexController(best) == side) return;
  }
  for (const Hexside& edge : Hexsides(hex)) {
    const Hex target = edge.to;
    if (!IsHexOnMap(target) || HexController(target) != enemy || ListSideCombatUnitsInHex(target, enemy) == 0) continue;
    // The stack is counted again for each target, because an earlier battle may have emptied the
    // hex. A best neighbour that was not taken above can be tried again in this loop.
    if (ListSideCombatUnitsInHex(hex, side) == 0) return;
    if (HasAttackOddsForHex(hex, target, side)) {
      AIAttackHexFromHex(target, hex, side, 0);
    } else if (CanAttackHexFromNeighbours(target, side)) {
      AIAttackHexIfAble(target, 2 * gAIPosture + 1, front, false);
    }
    if (HexController(target) == side) return;
  }
}

// Units above the limit fight alone at once; the others are summed and must reach four times the
// defence. With a defence of 10 and a limit of 100, a unit of 120 goes alone, while 30 and 15 make
// 45 and pass the 40 needed. The list is local, so battles inside the loop cannot change what it
// walks over.
void AIAttackHexFromHex(Hex target, Hex from, Side side, int /*mode*/) {
  if (HexHasUnitOfOBClass6(target) && HexOwnerAIStrength(target) > 0) return;
  const int defence = HexDefenceStrengthSum(target);
  const int limit = defence * StackLimitFactor(side);
  gFrontend->KeepAlive();

  hexUnitList_s stack;
  const int listed = ListCombatUnitsInHex(from, SideFilter::Current, &stack);
  int strength = 0;
  for (int entry = 0; entry < stack.Size(); ++entry) {
    const UnitId unit = stack.ids[entry];
    const int attack = gAIUnitTable[unit].attack;
    if (attack <= limit) {
      strength += attack;
      gUnits[unit].fighting = 1;
      continue;
    }
    // Too strong to wait for a stack: it goes in alone.
    BringHqNextTo(unit, from, side);
    AIFightBattleWithUnit(unit, target, side);
    if (HexController(target) == side) return;
  }
  if (strength < kStackFactor * defence) return;
  if (listed == 0) return ClearAIBattleSetup();
  FightWithStackOf(stack, from, target, side, AttackKind::Hasty);
}

// Even odds are enough here, but they are tested twice: first on the ready strength of the whole
// hex, then on the units that may join this attack.
void AIAttackHexFromHexIfStronger(Hex target, Hex from, int /*mode*/, int battleKind) {
  const Side side = gGame.side;
  if (HexController(target) == side) return;
  const int defence = HexDefenceStrengthSum(target);
  if (HexReadyAttackStrength(from, battleKind) < defence) return;
  gFrontend->KeepAlive();

  ListCombatUnitsInHex(from, SideFilter::Current, &Attackers());
  int strength = 0;
  for (UnitId unit : Attackers().Ids()) {
    if (!CanUnitJoinAttack(unit, target)) continue;
    gUnits[unit].fighting = 1;
    strength += gAIUnitTable[unit].attack;
  }
  // Too weak: the list and the marks stay for the caller to see.
  if (strength < defence) return;
  if (Attackers().Size() == 0) return ClearAIBattleSetup();
  const hexUnitList_s stack = Attackers();
  FightWithStackOf(stack, from, target, side, static_cast<AttackKind>(battleKind));
}

bool AIBuildUpAndStrikeHex(Hex staging, Hex target, UnitId lead) {
  // The lead's slot is checked because the build-up reads its front from gUnits. A staging hex
  // that the enemy controls without combat units is allowed, since TakeStagingHex can walk in.
  if (lead >= kUnitSlots || (gAIFrontAttackRunning && gGame.year <= 1942)) return false;
  if (HexHasUnitOfOBClass6(target) || ListSideCombatUnitsInHex(staging, OtherSide(gGame.side)) > 0) return false;
  BuildUp buildUp(staging, target, lead);
  buildUp.Run();
  return buildUp.StruckTarget();
}

int HexReachableAttackRatio(UnitId attacker, Hex hex, int battleKind) {
  gAICurrentAttacker = attacker;
  gGame.attackKind = static_cast<AttackKind>(battleKind);
  gAIReachMark.fill(false);
  // The added 1 keeps an empty hex from dividing by zero. A reach of 300 against a stack value of
  // 149 gives 300 x 100 / 150 = 200 percent.
  const int defence = HexStackValue(hex) + 1;
  const int reach = SumReachableAttackStrengthAtHex(hex);
  return reach * 100 / defence;
}

bool IsHexOutgunnedByNeighbours(Hex hex, Side side) {
  hexUnitList_s own;
  ListUnitsInHex(hex, SideFilter::Current, &own);
  int ownValue = 0;
  for (UnitId id : own.Ids()) ownValue += UnitEffectiveCombatValue(id, CombatRole::Defence);

  const int kind = static_cast<int>(gGame.attackKind);
  int enemyValue = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || HexController(edge.to) != OtherSide(side)) continue;
    hexUnitList_s units;
    ListUnitsInHex(edge.to, SideFilter::Other, &units);
    for (UnitId id : units.Ids()) {
      const unit_s& unit = gUnits[id];
      // For battle kind 2 a unit with `motorized` 0 reads entry 2 and needs 6 points, one with
      // `motorized` 1 reads entry 4 and needs 16.
      if (unit.cur >= kReadyThreshold.get(2 * unit.motorized + kind)) {
        enemyValue += UnitEffectiveCombatValue(id, CombatRole::Attack);
      }
    }
  }
  // Exactly 2 to 1 is not enough: 200 against 100 is false, 201 is true.
  return enemyValue * 100 > ownValue * 200;
}

void RankAttackCandidates(int count, int mode) {
  UnitId previousHq = 0;
  int picked = 0;
  for (int rank = 1; rank <= count || rank == 1; ++rank) {
    int best = 0;
    for (int entry = 0; entry < count; ++entry) {
      const AttackCandidate& candidate = gAttackCandidates[entry];
      if (candidate.rank >= 1) continue;
      int value = CandidateValue(candidate, mode);
      // The factor keeps attacks of one HQ together in the ranking: after one of its candidates is
      // picked, another worth 5 counts as 500 and beats a stranger's 300. Ranks must be below 1 on
      // entry, since ranked candidates are skipped.
      if (gUnits.get(candidate.unit).hhq == previousHq) value *= 100;
      if (value > best) {
        best = value;
        picked = entry;
      }
    }
    gAttackCandidates[picked].rank = rank;
    previousHq = gUnits.get(gAttackCandidates[picked].unit).hhq;
    gCurrentAttackHq = previousHq;
  }
}

int ReserveStrengthNearHex(Hex hex, Side side) {
  const int divisor = ReserveReachDivisor(hex);
  int sum = 0;
  for (UnitId id : CountedUnitIds()) {
    if (gGame.unitStatus[id] != UnitStatus::Reserve || gUnits[id].player != side) continue;
    if (ReserveComesToHex(id, hex, divisor)) sum += UnitEffectiveCombatValue(id, CombatRole::Attack);
  }
  return sum;
}

// A coarser test than ReserveComesToHex, blind to ground and battle kind. Half the remaining
// points, rounded down, must cover the distance: 7 points reach 3 hexes but not 4. The enemy is
// whoever is not gGame.side.
bool EnemyReserveCanReachHex(Hex hex) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (gGame.unitStatus[id] != UnitStatus::Reserve || unit.player == gGame.side || !IsCombatUnit(id)) continue;
    const int distance = DistanceUnitToHex(id, hex);
    if (distance < 5 && unit.cur / 2 >= distance) return true;
  }
  return false;
}

}  // namespace qv
