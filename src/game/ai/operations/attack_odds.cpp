/*
 * Weighs whether a side's attack on a hex is worth making, by setting its attack value against the
 * defence multiplied by a required factor. The defence comes either from HexDefenderSupportValue,
 * which adds support units, interdiction and seasonal effects, or from a simpler count of the
 * units on the hex. Each public test has its own factor function, which shifts with side, date,
 * snow, the AI's posture and its motorized allowance. The tests also write the attack kind into
 * gGame, and the yes-or-no tests store the attacking stack on success, so calling them is not a
 * pure query.
 */
#include "game/ai/operations/attack_odds.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/strikes.h"
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

constexpr int kNoDefenceOdds = 99;
constexpr int kLowMorale = 40;
constexpr int kSupportRange = 6;  // an HQ lends support to units fewer hexes away than this
constexpr int kFortifiedPoints = 100;
constexpr int kFullInterdiction = 125;

bool IsFirstWinterDeepSnowHex(Hex hex) { return IsFirstWinterHeavySnowHex(hex); }

// Before the autumn of 1941 the Axis asks for a little less while its motorized units are held back.
bool IsEarlyAxisWithMotorizedHeld(Side side) {
  return gAIMotorizedAllowance != 1 && side == kSideAxis && DateIsBefore(1941, 10, 18);
}

// Morale of 40 or less leaves a quarter of the value, rounded down: 10 becomes 2 and 3 becomes 0.
int DefenceOf(UnitId id) {
  const int value = AIUnitValuesOf(id).defence;
  return gUnits[id].morale <= kLowMorale ? value / 4 : value;
}

bool IsFortifiedHex(Hex hex) { return gHexControl.get(hex).fortPoints >= kFortifiedPoints; }

// A unit's attack into the hex, halved when the hexside costs it extra.
int AttackIntoHex(UnitId id, Hex hex) {
  const int value = UnitEffectiveCombatValue(id, CombatRole::Attack);
  return HexsideMoveCost(id, hex) > 0 ? value / 2 : value;
}

// Gives how many times the defence the attack must reach. A Soviet attack in heavy snow outside
// February, with a neighbour count of 2 or more, goes 6, 5, 4, and a posture above 1 makes it 3.
// An Axis attack on such a snow hex goes from 6 to 24 before the later steps.
int OddsFactorForAttack(Hex hex, Side side, bool deep) {
  int factor = 6;
  if (side == kSideSoviet && ((deep && gGame.month != 2) || gGame.year >= 1943)) factor = 5;
  if (side == kSideAxis && gGame.year >= 1943) factor = 7;
  if (side == kSideSoviet && CountAdjacentEnemyUnitHexes(hex, OtherSide(side)) >= 2 && deep && gGame.month != 2) {
    --factor;
  } else if (deep && side == kSideAxis) {
    factor *= 4;
  }
  if (factor > 2 && IsEarlyAxisWithMotorizedHeld(side)) --factor;
  // A posture below 1 doubles the demand and exactly 1 leaves it alone. Above 1 it drops by one,
  // but this step cannot bring it below 3.
  if (gAIPosture < 1) {
    factor *= 2;
  } else if (gAIPosture > 1 && factor > 3) {
    --factor;
  }
  return factor;
}

// The result is doubled again by CanAttackHexFromNeighbours, so it is on a different scale from
// the other two factors. For the Axis before 18 October 1941 with the allowance not 1, it goes 8,
// 7, 6, and a posture above 1 makes it 5.
int OddsFactorForNeighbours(Hex hex, Side side) {
  int factor = 0;
  if (side == kSideSoviet) {
    factor = gAIPosture > 7 ? 4 : IsFirstWinterDeepSnowHex(hex) ? 6 : gGame.year >= 1943 ? 8 : 10;
  } else if (side == kSideAxis) {
    factor = 8;
  } else {
    factor = gGame.year >= 1943 ? 8 : 10;
  }
  if (gAIMotorizedAllowance != 1) --factor;
  if (factor > 1 && IsEarlyAxisWithMotorizedHeld(side)) --factor;
  if (gAIPosture < 1) {
    factor *= 2;
  } else if (gAIPosture > 1 && factor > 2) {
    --factor;
  }
  return factor;
}

// Starts at 6, or at 4 for the Soviets in snow or from 1943, then takes off points for snow, the
// opening turn, the motorized allowance and posture. An Axis attack in the summer of 1941 after
// the opening turn, with the allowance not 1 and posture 2, goes 6, 5, 4, 3.
int OddsFactorFromHex(Hex hex, Side side) {
  const bool deep = IsFirstWinterDeepSnowHex(hex);
  int factor = side == kSideSoviet && (gGame.year >= 1943 || deep) ? 4 : 6;
  const bool opening = IsOpeningTurnJune1941();
  if (CountAdjacentEnemyUnitHexes(hex, OtherSide(side)) >= 3 && deep) {
    if (side == kSideSoviet) {
      factor -= 2;
    } else if (opening) {
      --factor;
    }
  } else if ((side == kSideSoviet && deep) || opening) {
    --factor;
  }
  int required = factor;
  if (factor > 1 && gAIMotorizedAllowance != 1) {
    required = factor - 1;
    if (required > 1 && side == kSideAxis && DateIsBefore(1941, 10, 18)) required = factor - 2;
  }
  if (gAIPosture < 1) {
    required *= 2;
  } else if (gAIPosture > 1) {
    --required;
  }
  return required;
}

// The enemy's units on the hex as the neighbour test weighs them: an HQ counts 1.
int DefenceAgainstNeighbours(Hex hex) {
  hexUnitList_s defenders;
  ListUnitsInHex(hex, SideFilter::Other, &defenders);
  int total = 0;
  for (const UnitId id : defenders.Ids()) {
    int value = gUnits[id].hq >= 1 ? 1 : UnitEffectiveCombatValue(id, CombatRole::Defence);
    // The quartering also applies to HQs, so an HQ with low morale adds 0 instead of 1.
    if (gUnits[id].morale <= kLowMorale) value /= 4;
    total += value;
  }
  return total;
}

// Whether the stack listed on a neighbour beats the bar by itself; its list then marks the units that can join.
bool StackBeats(hexUnitList_s& stack, Hex hex, int bar) {
  int sum = 0;
  for (int i = 0; i < stack.Size(); ++i) {
    const UnitId id = stack.ids[i];
    if (!CanUnitJoinAttack(id, hex) || gUnits[id].hq == kHqAirBase) {
      stack.flags[i] = 0;
      continue;
    }
    stack.flags[i] = 1;
    sum += AttackIntoHex(id, hex);
    // The bar must be exceeded, not just met, so against a defence of 0 the stack still needs a
    // positive attack value.
    if (sum > bar) return true;
  }
  return false;
}

// The support units carried for the side's units: those of the unit's HQ when the unit is near it, and its own.
struct DefenderSupport {
  int count = 0;
  int defence = 0;
  int artillery = 0;
};

// `picked` is shared by all defenders of one hex, so a support unit under an HQ that serves two of
// them is counted once. Candidates with x of 1 or more stand on the map themselves and are
// skipped.
void AddCarriedSupport(UnitId unit, Side side, Table<bool, kUnitSlots>& picked, DefenderSupport& support) {
  const int hq = gUnits[unit].hhq;
  // Requiring hq > 0 keeps a unit without an HQ from claiming every support unit whose hhq is also
  // 0.
  const bool nearHq = hq > 0 && DistanceUnitToUnit(unit, hq) < kSupportRange;
  for (const UnitId j : UnitIds()) {
    const unit_s& candidate = gUnits[j];
    if (picked[j] || candidate.player != side || candidate.x >= 1 || !IsSupportUnit(j)) continue;
    if (!((candidate.hhq == hq && nearHq) || candidate.hhq == unit)) continue;
    picked[j] = true;
    ++support.count;
    support.defence += AIUnitValuesOf(j).defence;
    if (IsUnitObType7Or17Or18(j)) ++support.artillery;
  }
}

}  // namespace

int AttackOddsForHex(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  const bool deep = IsFirstWinterDeepSnowHex(hex);
  int attack = SideAttackValueOnHex(hex, side, false);
  if (attack < 1) return 0;
  // Reserves are added to the attack before the first comparison but to the defence after it, so
  // an attack that cannot match even the bare defenders is dropped early.
  attack += ReserveStrengthNearHex(hex, side);
  int defence = HexDefenderSupportValue(hex, enemy);
  if (attack < defence) return 0;
  defence += ReserveStrengthNearHex(hex, enemy);
  const int stack = HexStackStrength(hex);
  // A thin stack skips the factor test and leaves the attack kind as it was: strength 4 gives 4,
  // strength 6 gives 2.
  if (stack <= 4) return 4;
  if (stack <= 8) return 2;
  const int factor = OddsFactorForAttack(hex, side, deep);
  // Meeting the demand exactly is enough here: with factor 6 and defence 10, an attack of 60
  // passes and 59 gives 0.
  if (attack <= 0 || factor * defence > attack) return 0;
  gGame.attackKind = AttackKind::Deliberate;
  // The returned ratio is worked out afresh with HQ support and without the attacker's reserves,
  // so it can differ from the one just tested.
  return defence <= 0 ? kNoDefenceOdds : SideAttackValueOnHex(hex, side, true) / defence;
}

bool CanAttackHexFromNeighbours(Hex hex, Side side) {
  // Saved so that a "no" puts the attack kind back; a "yes" leaves it Hasty for the battle.
  const AttackKind saved = gGame.attackKind;
  gGame.attackKind = AttackKind::Hasty;
  // With factor 5 and defence 6 the bar is 60, and a single neighbouring stack has to exceed it.
  // Stacks on different neighbours are not added together.
  const int bar = 2 * OddsFactorForNeighbours(hex, side) * DefenceAgainstNeighbours(hex);
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || HexController(edge.to) != side) continue;
    hexUnitList_s stack;
    ListUnitsInHex(edge.to, SideFilter::Current, &stack);
    if (StackBeats(stack, hex, bar)) {
      gGame.attackKind = AttackKind::Hasty;
      gGame.battleAttackers = stack;
      return true;
    }
  }
  gGame.attackKind = saved;
  return false;
}

bool HasAttackOddsForHex(Hex from, Hex hex, Side side) {
  // Set before the test and kept whatever the answer, unlike in CanAttackHexFromNeighbours.
  // battleAttackers changes only on success.
  gGame.attackKind = AttackKind::Deliberate;
  const Side enemy = OtherSide(side);
  const int defence = HexDefenderSupportValue(hex, enemy) + ReserveStrengthNearHex(hex, enemy);
  const int required = OddsFactorFromHex(hex, side);
  if (required * defence >= ComputeAttackValueAtHex(from, hex, side)) return false;
  hexUnitList_s stack;
  ListCombatUnitsInHex(from, SideFilter::Current, &stack);
  gGame.battleAttackers = stack;
  return true;
}

int HexDefenderSupportValue(Hex hex, Side side) {
  // Being static, the table keeps its marks between calls, so it must be cleared first or support
  // units picked for an earlier hex would be missing from this one.
  static Table<bool, kUnitSlots> picked;
  picked = {};
  int total = 0;
  int artillery = 0;
  DefenderSupport support;
  hexUnitList_s defenders;
  ListSideUnitsInHex(hex, side, &defenders);
  for (const UnitId id : defenders.Ids()) {
    if (gUnits[id].hq >= 1) continue;
    const int value = DefenceOf(id);
    total += value;
    // These units are already in the total, so adding this sum later makes them count double.
    if (IsUnitObType7Or17Or18(id)) artillery += value;
    AddCarriedSupport(id, side, picked, support);
  }
  // The lent defence is divided by a share that grows with the number of support units. Six units
  // with 30 defence add 15 on ordinary terrain (share 2) but 5 on terrain 9 or 10 (share 6). The
  // floor of 1 prevents a division by zero when there are none.
  int share = support.count;
  if (!IsHexTerrain9Or10(hex)) share /= 3;
  if (share < 1) share = 1;
  total += artillery + support.artillery + support.defence / share;
  const int interdiction = gHexes[hex].interdiction.get(OtherSide(side));
  // Multiplying before dividing keeps the precision in integers: interdiction 25 turns a total of
  // 50 into 100 * 50 / 125 = 40.
  if (interdiction != 0) total = (kFullInterdiction - interdiction) * total / kFullInterdiction;
  if ((side == kSideAxis && IsFirstWinterDecToMar()) || (side == kSideSoviet && IsOpeningTurnJune1941() && hex.y > 14))
    total /= 2;
  return total;
}

int SideAttackValueOnHex(Hex hex, Side side, bool withSupport) {
  const bool fortified = IsFortifiedHex(hex);
  int total = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to)) continue;
    hexUnitList_s stack;
    ListSideCombatUnitsInHex(edge.to, side, &stack);
    for (const UnitId id : stack.Ids()) {
      if (!CanUnitJoinAttack(id, hex)) continue;
      total += AttackIntoHex(id, hex);
      if (withSupport) total += HQSupportValueForUnit(id, false, fortified, SupportValueKind::Combat);
    }
  }
  return total;
}

int HQSupportValueForUnit(UnitId unit, bool defending, bool fortified, SupportValueKind kind) {
  const int hq = gUnits[unit].hhq;
  // An HQ exactly 6 hexes away lends nothing, while one at 5 does. The range check on `hq` comes
  // first, so the distance is not asked for an invalid id.
  if (hq <= 0 || hq >= kUnitSlots || DistanceUnitToUnit(unit, hq) >= kSupportRange) return 0;
  int total = 0;
  for (const UnitId id : UnitIds()) {
    const unit_s& support = gUnits[id];
    if (support.hhq != hq || support.player != gUnits[unit].player || support.x >= 1 || !IsSupportUnit(id)) continue;
    switch (kind) {
      case SupportValueKind::Fire: total += UnitFireValue(id); break;
      case SupportValueKind::Engineer:
        if (fortified && UnitObType(id) == kToeTypeEngineer) total += UnitEngineerValue(id);
        break;
      case SupportValueKind::Combat:
        total += UnitEffectiveCombatValue(id, defending ? CombatRole::Defence : CombatRole::Attack);
        break;
    }
  }
  return total;
}

}  // namespace qv
