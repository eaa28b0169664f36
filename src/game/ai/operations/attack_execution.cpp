/*
 * Turns the decision to attack a hex into a resolved battle, working through the one pair of
 * attacker and defender lists in gGame. AIAttackHex may first ship units up to the hex, then
 * rebuilds both lists, flags the fit attackers and fights only if the estimated odds suffice.
 * Support is committed after that estimate, since committing marks units as moved and puts them
 * under another HQ. The strength ratio that limits support reads the same lists, so the defenders
 * must be listed first. The odds and support steps take their side from gGame.side, so the side
 * passed in has to be the side to move.
 */
#include "game/ai/operations/attack_execution.h"

#include "engine/random.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/operations/attack_list_odds.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/strategic_moves.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/battle.h"
#include "game/combat/entry_attrition.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

constexpr int kBuildUpLayers = 3;
constexpr int kBuildUpReach = 10;  // hexes a shipped unit may come from
constexpr int kOverkillFactor = 10;
constexpr int kLeastOdds = 2;
constexpr int kOddsWithoutSupport = 20;
constexpr int kSupportListLimit = 128;
constexpr int kNearbyGunsListLimit = 255;
constexpr int kEnoughRatio = 99;
constexpr int kFortPointsPerLevel = 50;
constexpr int kGunsPerBudgetUnit = 25;
constexpr int kSovietGunNation = 12;
constexpr int kHqFarFromBattle = 3;

hexUnitList_s& Attackers() { return gGame.battleAttackers; }

int ListDefenders(Hex hex, Side enemy) {
  const int count = ListSideCombatUnitsInHex(hex, enemy, &gGame.battleDefenders);
  // The hex is stamped on the list even when no defender was found.
  gGame.battleDefenders.x = hex.x;
  gGame.battleDefenders.y = hex.y;
  return count;
}

bool HasSideCombatNeighbour(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) { return HexHasSideCombatUnit(edge.to, side); });
}

// A neighbour of the target that the build-up may ship units onto.
bool IsStagingNeighbour(Hex hex, Side side) {
  // A hex with four or more enemy neighbours is too exposed, and one of the side's combat units
  // must already stand beside it. Ground under enemy control still qualifies as long as no enemy
  // unit is on it.
  if (!IsHexOnMap(hex) || CountAdjacentEnemyHexes(hex, side) >= 4 || !HasSideCombatNeighbour(hex, side)) return false;
  return HexController(hex) == side || ListSideUnitsInHex(hex, OtherSide(side)) == 0;
}

// Ships units next to the target, up to `layer` on each staging hex, until the odds are worth a battle.
bool BuildUpLayer(UnitId hq, Hex hex, Side side, int layer) {
  // The first defender stands for the whole stack when units are picked; an empty list passes 0.
  const UnitId defender = gGame.battleDefenders.Size() > 0 ? gGame.battleDefenders.ids[0] : 0;
  for (const Hexside& edge : Hexsides(hex)) {
    const Hex staging = edge.to;
    if (!IsStagingNeighbour(staging, side) || ListSideUnitsInHex(staging, side) >= layer) continue;
    // Handing the last candidate back to the picker moves the search on, so a unit that cannot be
    // shipped or fails to move in is passed over, and 0 ends the search.
    for (UnitId candidate = PickSeaTransportUnit(defender, 0, staging, hq, kBuildUpReach); candidate > 0;
         candidate = PickSeaTransportUnit(defender, candidate, staging, hq, kBuildUpReach)) {
      if (!CanReachBySeaTransport(candidate, staging) || !AIMoveUnitInto(candidate, staging)) continue;
      // Asked after every arrival, so shipping stops with the first unit that makes the odds
      // positive.
      if (AttackOddsForHex(hex, side) > 0) return true;
    }
  }
  return false;
}

bool BuildUpAgainstHex(UnitId hq, Hex hex, Side side) {
  // The first layer considers only staging hexes without a unit of the side, the second those with
  // at most one, the third those with at most two. This spreads the build-up around the target
  // before it deepens a stack.
  for (int layer = 1; layer <= kBuildUpLayers; ++layer) {
    ClearAIBattleSetup();
    ListDefenders(hex, OtherSide(side));
    if (BuildUpLayer(hq, hex, side, layer)) return true;
  }
  // Reached only when three layers have not made the odds positive. AIAttackHex then gives up the
  // attack, but this mark stays set.
  gGame.groundSupport[side] = true;
  return false;
}

void GatherAttackers(Hex hex, Side side) {
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || HexController(edge.to) != side) continue;
    // Each neighbour gets a list of its own that is merged afterwards, so the attackers found on
    // earlier hexes are kept.
    hexUnitList_s around;
    if (ListSideCombatUnitsInHex(edge.to, side, &around) > 0) MergeHexUnitLists(around, Attackers());
  }
  Attackers().x = hex.x;
  Attackers().y = hex.y;
}

bool ServesHq(UnitId unit, UnitId hq) {
  const unit_s& u = gUnits[unit];
  // Front 0 means no front, so two units without one do not count as sharing it.
  const int front = gUnits[hq].front;
  return u.hhq == hq || (front > 0 && u.front == front) || ArmyHQOfUnit(unit) == hq;
}

// Early in the war, when the computer plays both sides, an attack takes no more than it needs.
bool HoldsBackExtraAttackers(int strength, int defence) {
  // While these conditions hold, the ceiling falls from ten times the defence to the first unit
  // that takes the strength above it.
  return gAIAttackContext != AIAttackContext::NeverRun && strength > defence && gGame.IsComputerRun(kSideAxis) &&
         gGame.IsComputerRun(kSideSoviet) && DateIsBefore(1942, 6, 1);
}

bool IsFitAttacker(UnitId unit, UnitId hq, Hex hex, int strength, int defence) {
  if (hq > 0 && !ServesHq(unit, hq)) return false;
  if (gUnits[unit].hq > kHqNone || !CanUnitJoinAttack(unit, hex)) return false;
  if (gAIMotorizedAllowance < 0 && gUnits[unit].motorized > 0) return false;
  return !HoldsBackExtraAttackers(strength, defence);
}

// Keeps the attackers in list order until their strength is ten times the defence; the count kept.
int FilterAttackers(UnitId hq, Hex hex, int defence) {
  hexUnitList_s& list = Attackers();
  int strength = 0;
  int kept = 0;
  int rejected = 0;
  int entry = 0;
  // Strength is tested before a unit is taken, so the one that crosses the limit still joins.
  // Against a defence of 30 the limit is 300: at 290 a unit of 80 is accepted, and at 370 the walk
  // ends.
  for (; entry < list.Size() - rejected && strength <= kOverkillFactor * defence; ++entry) {
    const UnitId unit = list.ids[entry];
    if (!IsFitAttacker(unit, hq, hex, strength, defence)) {
      // A rejected unit stays in the list with its flag at 0, and the odds estimate skips it.
      list.flags[entry] = 0;
      ++rejected;
      continue;
    }
    list.flags[entry] = 1;
    strength += gAIUnitTable[unit].attack;
    ++kept;
  }
  // The ones the walk did not reach are not needed.
  for (; entry < list.Size(); ++entry) list.flags[entry] = 0;
  return kept;
}

void FightPreparedBattle(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  // Listed again so that the battle starts from the hex as it stands after support was committed.
  ListDefenders(hex, enemy);
  gGame.attackKind = AttackKind::Deliberate;
  gGame.attackSide = side;
  gGame.defendSide = enemy;
  gFrontend->ShowHexOnMap(hex, true);
  ResolveBattle(side, enemy, hex);
  ClearAIUnitCommitFlags();
}

// The side's support unit that may still be sent to an attack, of any HQ.
bool IsFreeSupportUnit(const unit_s& unit, Side side) {
  // CommitSupportUnit raises moved and fighting, so a unit that has been sent once fails this test
  // and is not sent to a second attack.
  if (unit.x >= 1 || unit.fighting || unit.moved != 0 || unit.delay >= 1 || IsCityLocation(unit.hhq)) return false;
  return unit.player == side && (side != kSideSoviet || unit.nat == kSovietGunNation);
}

// Sends the unit to the battle under the HQ.
void CommitSupportUnit(UnitId unit, UnitId hq) {
  RollSupportVehicleLoss(unit, 1);
  ++gUnits[unit].moved;
  gUnits[unit].fighting = 1;
  SetUnitHq(unit, hq);
}

// 2 when appended, 1 when it was listed already, 0 when the list has no room.
int AddSupportUnit(UnitId unit) {
  // The true argument also flags an entry that was listed but passed over, so that unit now takes
  // part.
  if (IsUnitInAttackList(unit, true)) return 1;
  hexUnitList_s& list = Attackers();
  return list.Size() < kSupportListLimit && list.Add(unit, true) ? 2 : 0;
}

int SupportBudget(int level, Side side) {
  // Level 3 gives 9, which the Axis halves to 4; level 1 gives 1 to either side, because a budget
  // of 1 is not halved.
  const int budget = level * level;
  return side == kSideAxis && budget > 1 ? budget / 2 : budget;
}

// One scan for engineers to break the fort; the count committed.
int AddEngineerSupport(UnitId hq, int level) {
  const Side side = gUnits[hq].player;
  const int budget = SupportBudget(level, side);
  // A ratio of 100 means that the attackers have ten times the defenders' strength, and more
  // engineers are then not worth sending.
  if (AttackListStrengthRatio() > kEnoughRatio) return 0;
  int taken = 0;
  int engineering = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (UnitObType(id) != kToeTypeEngineer || !IsSupportUnit(id) || !IsFreeSupportUnit(unit, side)) continue;
    // The HQ's own engineers are left out. Those taken here are put under the HQ, so the next scan
    // passes over them as well.
    if (unit.hhq == hq || unit.hhq < 1 || !IsUnitFitForDuty(id, 50)) continue;
    CommitSupportUnit(id, hq);
    AddSupportUnit(id);
    engineering += UnitEngineerValue(id);
    // Either limit ends the scan: at level 2 the Soviet side stops at 4 units or at 100 points of
    // engineering, whichever comes first.
    if (++taken >= budget || engineering >= kGunsPerBudgetUnit * budget) break;
  }
  return taken;
}

void MoveHqCloser(UnitId hq, Hex hex, Side side, int radiusCode) {
  const Hex place = FindPlacementHexNear(hex, side, 3, radiusCode, 0);
  // An x of 0 or less is taken as no place found, and the HQ stays where it is.
  if (place.x > 0) AIRelocateUnit(hq, place, false);
}

void SupportFromHq(UnitId hq, Hex hex, Side side) {
  // The city test comes before the gUnits lookups because an hhq can name a city instead of a
  // unit.
  if (hq < 1 || IsCityLocation(hq) || gUnits[hq].player != side || gUnits[hq].hq < kHqArmy) return;
  if (DistanceUnitToHex(hq, hex) > kHqFarFromBattle) {
    MoveHqCloser(hq, hex, side, 1);
    const UnitId above = gUnits[hq].hhq;
    if (above > 0 && !IsCityLocation(above) && gUnits[above].hq == kHqArmy) MoveHqCloser(above, hex, side, 3);
  }
  const int fort = gHexControl[hex].fortPoints;
  if (fort < kFortPointsPerLevel) return;
  // Fort points of 170 give level 3, and each loop below then runs until its count reaches 6 or a
  // scan adds nothing. Without the break on 0 a loop would not end once the free units run out.
  const int level = fort / kFortPointsPerLevel;
  for (int engineers = 0; engineers < 2 * level;) {
    const int taken = AddEngineerSupport(hq, level);
    if (taken == 0) break;
    engineers += taken;
  }
  // This count grows by 2 for each unit appended, so at level 3 three new units are enough, where
  // the engineers' loop counts six.
  for (int guns = 0; guns < 2 * level;) {
    const int added = AddObType7Or17Or18SupportToAttack(hq, level);
    if (added == 0) break;
    guns += added;
  }
}

}  // namespace

void ClearAIBattleSetup() {
  gGame.battleAttackers.Clear();
  gGame.battleDefenders.Clear();
  gGame.attackSide = gGame.defendSide = kSideNone;
}

void AIAttackHex(UnitId hq, Hex hex, Side side, bool immediate) {
  const Side enemy = OtherSide(side);
  // An undefended hex is no battle, so this returns before any mark or list is changed.
  if (ListSideCombatUnitsInHex(hex, enemy) == 0) return;
  ClearFightingMarks();
  if (!immediate && !BuildUpAgainstHex(hq, hex, side)) return;

  // The build-up used the lists for its own odds and may have moved units, so both are gathered
  // anew.
  ClearAIBattleSetup();
  if (ListDefenders(hex, enemy) == 0) return;
  const int defence = HexDefenceStrengthSum(hex);
  GatherAttackers(hex, side);
  const int kept = FilterAttackers(hq, hex, defence);

  // Every three attackers kept add 1 to the odds: an estimate of 1 with four units kept gives 2,
  // just enough to attack.
  const int odds = AttackListOddsAgainstHex(hex) + kept / 3;
  if (odds < kLeastOdds || !ValidateAttackListForHex(hex)) return;
  // At odds of 20 or more the support is saved for other attacks. Nearby units join first, so the
  // HQs of those newcomers are asked for support too.
  if (odds < kOddsWithoutSupport) {
    AddNearbyObType7Or17Or18UnitsToAttack(hex);
    AddHQSupportToAttack(hex);
  }
  FightPreparedBattle(hex, side);
}

bool AIFightBattleWithUnit(UnitId unit, Hex hex, Side side) {
  if (HexHasUnitOfOBClass6(hex)) return false;
  ClearAIBattleSetup();
  Attackers().Add(unit, true);
  const Side enemy = OtherSide(side);
  if (ListDefenders(hex, enemy) == 0) return true;
  gGame.attackKind = AttackKind::Hasty;
  gGame.attackSide = side;
  gGame.defendSide = enemy;
  ResolveBattle(side, enemy, hex);
  ClearAIUnitCommitFlags();
  ClearAIBattleSetup();
  // Success is judged by who controls the hex after the battle, so defenders who are beaten but
  // keep the hex give false.
  return HexController(hex) == side;
}

void AddHQSupportToAttack(Hex hex) {
  const Side side = gGame.side;
  // The list grows while the HQs commit their support.
  for (int entry = 0; entry < Attackers().Size(); ++entry) {
    const UnitId attacker = Attackers().ids[entry];
    SupportFromHq(gUnits[attacker].hhq, hex, side);
    if (gUnits[attacker].player == kSideSoviet) AssignSovietSupportToUnit(attacker);
  }
}

int AddObType7Or17Or18SupportToAttack(UnitId hq, int level) {
  const Side side = gUnits[hq].player;
  // The Axis gets one less, so level 1 gives it nothing and level 2 gives 3, where the Soviet side
  // gets 1 and 4.
  const int budget = side == kSideAxis ? level * level - 1 : level * level;
  if (budget < 1 || AttackListStrengthRatio() > kEnoughRatio) return 0;
  int taken = 0;
  int added = 0;
  int guns = 0;
  int lastType = -1;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsUnitObType7Or17Or18(id) || !IsFreeSupportUnit(unit, side) || unit.hhq == hq) continue;
    // Passing over the type taken last makes successive picks differ in type. The fitness asked
    // for varies at random from 50 to 94, so a worn unit may be refused in one scan and taken in
    // another.
    if (unit.attachedToFort > 0 || UnitObType(id) == lastType || !IsUnitFitForDuty(id, 50 + RandomBelow(45))) continue;
    CommitSupportUnit(id, hq);
    added += AddSupportUnit(id);
    guns += CountUnitGuns(id, false, false);
    lastType = UnitObType(id);
    if (++taken >= budget || guns >= kGunsPerBudgetUnit * budget) break;
  }
  return added;
}

void AddNearbyObType7Or17Or18UnitsToAttack(Hex hex) {
  const Side side = gGame.side;
  const int most = gHexControl[hex].fortPoints / 100;
  if (AttackListStrengthRatio() > kEnoughRatio) return;
  int added = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || (side == kSideSoviet && unit.nat != kSovietGunNation)) continue;
    if (!IsUnitOnMap(id) || !IsUnitObType7Or17Or18(id) || MapHexSteps(unit.hex(), hex) > 2) continue;
    if (Attackers().Contains(id) || !CanUnitJoinAttack(id, hex)) continue;
    if (Attackers().Size() >= kNearbyGunsListLimit || !Attackers().Add(id, true)) break;
    // The count is tested after the unit is added, so 250 fort points let three units join and an
    // unfortified hex lets in one.
    if (++added > most) break;
  }
}

int AttackListStrengthRatio() {
  int attack = 0;
  for (int id : Attackers().Ids()) attack += gAIUnitTable.get(id).attack;
  // Starting at 1 avoids a division by zero when there are no defenders. Attackers worth 300
  // against defenders of 10 and 17 give 10 x 300 / (1 + 11 + 18) = 100.
  int defence = 1;
  for (int id : gGame.battleDefenders.Ids()) defence += gAIUnitTable.get(id).attack + 1;
  return kOverkillFactor * attack / defence;
}

bool IsUnitInAttackList(UnitId unit, bool mark) {
  const int entry = Attackers().IndexOf(unit);
  if (entry < 0) return false;
  if (mark) Attackers().flags[entry] = 1;
  return true;
}

}  // namespace qv
