/*
 * Prepares and launches attacks on single hexes. AIAttackHexIfAble chooses how bold to be and
 * calls AIPrepareHexAttack, and AIAttackHex follows only when that answers true. A preparation
 * weighs the defence, gathers candidates into the global gAttackCandidates, assigns them to the
 * six neighbours of the target, moves them and compares what arrived with the defence. Each
 * gathering clears the shared list, so two preparations cannot overlap. A false answer can come
 * after units have already moved.
 */
#include "game/ai/operations/hex_attack.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "engine/random.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_path_searches.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/concentrated_assault.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/unit_values.h"
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/unit_queries.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kGatherRadius = 9;
constexpr int kNearTarget = 4;
constexpr int kFortifiedPoints = 100;
constexpr int kMostOnNeighbour = 3;
constexpr int kMostPlacedPerSide = 2;
constexpr int kCrowdedByEnemy = 9;
constexpr int kLeastFortGarrisonSize = 55;
constexpr double kGroundFactor = 1.25;
constexpr int kCavalryObType = 6;
constexpr int kWaves = 3;

// The move points a unit needs left to join a prepared attack.
int ClassAttackCost(const unit_s& unit) { return unit.motorized == 0 ? 6 : 16; }

bool IsFortifiedHex(Hex hex) { return gHexControl.get(hex).fortPoints >= kFortifiedPoints; }

// Higher means more caution. A target in supply asks 6 when enemy reserves can reach it, otherwise
// the current gAIInfluenceMode. A target out of supply asks 2 to 4.
int RequiredOdds(Hex hex, Side side) {
  if (gSupplyTrace.get(hex) > 0) return EnemyReserveCanReachHex(hex) ? 6 : gAIInfluenceMode;
  if (side == kSideAxis && DateIsBefore(1941, 10, 16)) return 2;
  return gAIPosture <= 4 ? 4 : 3;
}

// Marks the hex's defenders as the target of this preparation; false when one already is.
bool CommitDefenders(Hex hex, Side enemy) {
  // An empty hex also answers false. The marks outlast this call, so another preparation against
  // the same defenders is turned away while they stand.
  hexUnitList_s defenders;
  if (ListSideCombatUnitsInHex(hex, enemy, &defenders) == 0) return false;
  for (const UnitId id : defenders.Ids()) {
    if (gAIUnitCommitted[id]) return false;
    gAIUnitCommitted[id] = true;
  }
  return true;
}

// The state of one preparation. The target, side and HQ stay fixed, while GatherForce raises the
// defence and lowers the size floor as it goes, and the later stages use the changed figures.
struct Preparation {
  Hex target{};
  Side side = 0;
  UnitId hq = 0;
  int multiplier = 0;
  // Used together with the multiplier: the force is enough when attack * multiplier >= defence *
  // odds.
  int odds = 0;
  int defence = 0;
  bool fortified = false;
  // Units smaller than this are not gathered, except types 7, 17 and 18, and engineers against a
  // fortified target.
  int leastSize = 1;
};

bool MayGather(UnitId id, const Preparation& p) {
  const unit_s& unit = gUnits[id];
  if (!ServesAttackHq(id, p.hq, p.target, kNearTarget)) return false;
  // A negative allowance restricts the attack to foot units, and cavalry is left out with the
  // motorized.
  if (gAIMotorizedAllowance < 0 && (unit.motorized != 0 || UnitObType(id) == kCavalryObType)) return false;
  if (ToeOf(id).obClass == kToeClassCityFort || unit.player != p.side) return false;
  const int flood = AttackFloodCost(id);
  if (flood <= 0 || unit.hq >= 1 || !IsCombatUnit(id) || !CanUnitEnterHex(id, p.target)) return false;
  const UnitStatus status = AIUnitStatus(id);
  if (status == UnitStatus::Static || status == UnitStatus::AiLocked) return false;
  // The flood cost is in thousandths of a move point. A foot unit with a flood cost of 5000 needs
  // 5 + 6 = 11 points left, a motorized one 5 + 16 = 21.
  if (flood / 1000 + ClassAttackCost(unit) > unit.cur || unit.x <= 0) return false;
  const bool engineer = UnitObType(id) == kToeTypeEngineer && p.fortified;
  if (!IsUnitObType7Or17Or18(id) && UnitSizeValue(id) < p.leastSize && !engineer) return false;
  return !IsUnitObType8(id) && !UnitIsObType19(id) && CanUnitJoinAttack(id, p.target);
}

// The value is raised fourfold up to October 1941 and in 1945, twofold in between, for Soviet
// units and those of the German nation, unless the attack context is NeverRun.
int GatherValue(UnitId id, Hex target) {
  int value = TerrainAttackValue(id, target);
  const unit_s& unit = gUnits[id];
  if (gAIAttackContext != AIAttackContext::NeverRun && (unit.player == kSideSoviet || unit.nat == kNationGermany)) {
    const bool early = (gGame.year == 1941 && gGame.month <= 10) || gGame.year == 1945;
    value *= early ? 4 : 2;
  }
  return value;
}

// Totals over the accepted candidates; adjacent is the part of the attack that already stands at
// the target with the points to fight.
struct Gathered {
  int attack = 0;    // A
  int size = 0;      // N
  int adjacent = 0;  // P
};

// Starts from an empty list each time, so GatherForce can call it again with a lower size floor
// without counting a unit twice.
Gathered Gather(const Preparation& p) {
  ClearAttackCandidates();
  gCurrentAttackHq = 0;
  Gathered total;
  for (int x = p.target.x - kGatherRadius; x <= p.target.x + kGatherRadius; ++x) {
    for (int y = p.target.y - kGatherRadius; y <= p.target.y + kGatherRadius; ++y) {
      hexUnitList_s units;
      if (ListSideCombatUnitsInHex({x, y}, p.side, &units) == 0) continue;
      for (const UnitId id : units.Ids()) {
        if (!MayGather(id, p)) continue;
        const unit_s& unit = gUnits[id];
        const int flood = AttackFloodCost(id);
        const int travel = gCurrentAttackHq > 0 && unit.hhq == gCurrentAttackHq ? flood / 2000 : flood / 1000;
        const int value = GatherValue(id, p.target);
        // When the list takes no more, gathering stops at once. The totals are added only after
        // this call, so they match the list.
        if (!AddAttackCandidate({.unit = id,
                                 .value = value,
                                 .travelCost = travel,
                                 .margin = AttackSpareMargin(id, flood, ClassAttackCost(unit))}))
          return total;
        total.attack += value;
        if (MapHexSteps(unit.hex(), p.target) <= 1 && unit.cur >= ClassAttackCost(unit)) total.adjacent += value;
        // Fire and engineer values go into the total but not into the candidate's own value;
        // placing adds them up separately.
        if (IsUnitObType7Or17Or18(id)) total.attack += UnitFireValue(id);
        if (UnitObType(id) == kToeTypeEngineer && p.fortified) total.attack += UnitEngineerValue(id);
        total.size += UnitSizeValue(id);
      }
    }
  }
  return total;
}

// Gathers until the force is worth placing; false when it never is.
bool GatherForce(Preparation& p, int stackValue, int reserve, bool force) {
  while (true) {
    // Each pass halves the size floor: a start of 15 tries 15, 7 and 3 and then gives up, while a
    // start of 1 gets a single pass.
    Gathered gathered = Gather(p);
    if (p.side == kSideSoviet && gathered.size > 26 && gSovietFrontAttackRunning && gGame.year >= 1943) {
      gathered.attack = static_cast<int>(gathered.attack * kGroundFactor);
    }
    // A forced attack with more than twice the defence is accepted here, before the ground, the
    // reserves and the random margin raise the defence.
    if (gathered.attack > 2 * p.defence && force) return true;
    if (p.side == kSideSoviet && gathered.size < 3 * stackValue && DateIsBefore(1942, 1, 1)) return false;
    if (p.fortified && gathered.size < kLeastFortGarrisonSize) return false;
    p.defence = DefenceOnTargetGround(p.defence, p.target);
    p.leastSize /= 2;
    // With multiplier 2, odds 6 and defence 100, an attack of 300 is just enough. Force waives the
    // odds, but the attack must still reach half the defence, here 50.
    if (gathered.attack >= p.defence / 2 && (gathered.attack * p.multiplier >= p.defence * p.odds || force)) {
      // The enemy's reserve adds a partly random margin: a defence of 100 with a reserve of 10
      // becomes 107 to 112. A posture below 1 doubles the sum before the last point is added.
      const int extra = RandomBelow(reserve / 2 + 1);
      p.defence = p.defence + 1 + extra + reserve / 2;
      if (gAIPosture < 1) p.defence *= 2;
      p.defence += 1;
      // Units already at the target that beat the raised defence ten to one by themselves end the
      // preparation with false.
      if (gathered.adjacent * p.multiplier >= 10 * p.defence) return false;
      // Undoes the halving of this pass for the placing stage, less what rounding lost: 15 became
      // 7 and comes back as 14.
      p.leastSize *= 2;
      return true;
    }
    if (p.leastSize <= 2) return false;
  }
}

// What the placed units promise, kept in parts because engineers count only against a fortified
// target.
struct Placed {
  int value = 0;
  int fire = 0;
  int engineers = 0;
  int size = 0;
};

bool NeighbourQualifies(Hex next, const Preparation& p, int counted, int wave) {
  if (!IsHexOnMap(next) || HexIsWater(next) || counted >= kMostOnNeighbour) return false;
  const Side enemy = OtherSide(p.side);
  // The zone test is asked from the enemy's side, so it is true where the attacker's own units
  // stand on or next to the hex. Ground the attacker does not control can therefore be used if it
  // is empty of enemy combat units and close to his own.
  const bool open = HexController(next) == p.side || (!HexHasSideCombatUnit(next, enemy) && HexInEnemyZoc(next, enemy));
  if (!open || CountAdjacentEnemyUnitHexes(next, p.side) >= kCrowdedByEnemy) return false;
  // The crossing cost puts each neighbour in exactly one wave: below 1, from 1 to 6, or above 6.
  const int crossing = MoveCostBetweenHexes(0, p.target, next);
  if (wave == 0) return crossing < 1;
  if (wave == 1) return crossing >= 1 && crossing <= 6;
  return crossing > 6;
}

// Spare points asked for harder crossings. In the last wave a motorized unit needs 16 + 12 = 28
// points on top of its travel.
int WaveMargin(const unit_s& unit, int wave) {
  static constexpr int kFoot[kWaves] = {0, 1, 3};
  static constexpr int kMotorized[kWaves] = {0, 3, 12};
  return unit.motorized > 0 ? kMotorized[wave] : kFoot[wave];
}

// Lowers what a unit promises across a hard side: a value of 100 counts 50 in the second wave at
// posture 4 and 80 at posture 5. MovePlaced adds the uncut value for units that arrive.
double WaveCut(int wave) {
  if (wave == 1) return gAIPosture < 5 ? 0.5 : 0.8;
  if (wave == 2) return gAIPosture < 5 ? 0.4 : 0.6;
  return 1.0;
}

// The best-ranked unplaced candidate that still has the moves for this wave.
AttackCandidate* NextCandidate(int wave) {
  // The lowest rank is the best, and a rank below 1 is never chosen. The pointer leads into the
  // shared list, so a direction written through it takes the unit out of later searches.
  AttackCandidate* best = nullptr;
  for (int i = 0; i < gAttackCandidateCount; ++i) {
    AttackCandidate& entry = gAttackCandidates[i];
    if (entry.rank < 1 || entry.direction != 0) continue;
    const unit_s& unit = gUnits[entry.unit];
    if (AttackFloodCost(entry.unit) / 1000 + ClassAttackCost(unit) + WaveMargin(unit, wave) > unit.cur) continue;
    if (best == nullptr || entry.rank < best->rank) best = &entry;
  }
  return best;
}

void PlaceCandidate(AttackCandidate& entry, int direction, int wave, const Preparation& p, Placed& placed,
                    Array<int, 6>& placedBySide) {
  const UnitId id = entry.unit;
  // Stored one higher than the direction so that 0 can mean unplaced; MovePlaced takes the one off
  // again.
  entry.direction = direction + 1;
  int value = entry.value;
  // Types 7, 17 and 18 use up none of the two places on a side and keep their full value.
  if (!IsUnitObType7Or17Or18(id)) {
    ++placedBySide[direction];
    value = static_cast<int>(value * WaveCut(wave));
  }
  placed.value += value;
  placed.fire += HQSupportValueForUnit(id, false, p.fortified, SupportValueKind::Fire);
  placed.engineers += HQSupportValueForUnit(id, false, p.fortified, SupportValueKind::Engineer);
  if (IsUnitObType7Or17Or18(id)) placed.fire += UnitFireValue(id);
  if (UnitObType(id) == kToeTypeEngineer && p.fortified) placed.engineers += UnitEngineerValue(id);
  placed.size += UnitSizeValue(id);
}

// Three waves round the target, the easiest crossings first; answers what the placed units promise.
Placed PlaceAroundTarget(const Preparation& p) {
  // The ranking must come before the first NextCandidate, which passes over unranked entries.
  RankAttackCandidates(gAttackCandidateCount, 2);
  Placed placed;
  Array<int, 6> placedBySide{};
  for (int wave = 0; wave < kWaves; ++wave) {
    bool placedAny = true;
    // Goes round the six sides until a full round places nobody, so units are spread over the
    // sides before one gets its second.
    while (placedAny && NextCandidate(wave) != nullptr) {
      placedAny = false;
      for (const int direction : AttackDirectionOrder(p.side)) {
        const Hex next = HexNeighbor(p.target, direction);
        const int present = IsHexOnMap(next) ? ListSideUnitsInHex(next, p.side) : 0;
        if (placedBySide[direction] >= kMostPlacedPerSide) continue;
        if (!NeighbourQualifies(next, p, present + placedBySide[direction], wave)) continue;
        AIPullUnitsOutOfHex(next, p.side, p.leastSize);
        // The stack is counted again because the pull may not have made room. A side that stays
        // full adds the target's defender score instead, halved in the second wave and quartered
        // in the third.
        if (ListSideUnitsInHex(next, p.side) > 2) {
          placed.value += HexDefenderScore(p.target) / (1 << wave);
          continue;
        }
        AttackCandidate* entry = NextCandidate(wave);
        if (entry == nullptr) break;
        PlaceCandidate(*entry, direction, wave, p, placed, placedBySide);
        placedAny = true;
      }
    }
  }
  return placed;
}

// Such a unit can cross into the target and pay for the attack from where it stands, so MovePlaced
// does not move it.
bool StaysAdjacent(UnitId id, Hex target) {
  const unit_s& unit = gUnits[id];
  return MapHexSteps(unit.hex(), target) == 1 && unit.cur >= HexsideMoveCost(id, target) + ClassAttackCost(unit);
}

void SetGroundSupport(Side side, bool on) { gGame.groundSupport[side] = on; }

// Moves the placed units; true as soon as those arrived beat the defence by the required odds.
bool MovePlaced(const Preparation& p, int odds, int& arrived) {
  for (int i = 0; i < gAttackCandidateCount; ++i) {
    const AttackCandidate& entry = gAttackCandidates[i];
    if (entry.direction == 0) continue;
    Hex destination = HexNeighbor(p.target, entry.direction - 1);
    // These types look for a free hex near the assigned one instead of taking up its stacking
    // room.
    if (IsUnitObType7Or17Or18(entry.unit)) destination = FindNearestFreeHex(destination, p.side, 3);
    if (!StaysAdjacent(entry.unit, p.target)) BringUnitToAttackHex(entry.unit, destination, p.target);
    // Only a unit standing on its destination counts as arrived, whether it was moved or was there
    // already.
    if (gUnits[entry.unit].hex() != destination) continue;
    SettleUnitForAttack(entry.unit, destination, p.target, ClassAttackCost(gUnits[entry.unit]), true);
    arrived += entry.value;
    // Stops early so that the remaining units keep their moves: with defence 100 and odds 6, at
    // 600 arrived. At odds of 4 or less all placed units are tried and FinalOdds decides.
    if (arrived >= p.defence * odds && odds > 4) {
      SetGroundSupport(p.side, arrived < 20 * p.defence && gSupplyTrace.get(p.target) > 0);
      return true;
    }
  }
  return false;
}

bool FinalOdds(const Preparation& p, int arrived, int multiplier, bool force) {
  arrived *= multiplier;
  // The defence is measured again after the moves and the higher figure is used.
  const int defence = std::max(p.defence, HexHeldDefenceStrength(p.target, OtherSide(p.side), true));
  // Asks at least 4 to 1 whatever the earlier odds were: 250 arrived with multiplier 2 makes 500,
  // enough against 120 but not against 130. Force waives the ratio, but something must have
  // arrived.
  if (arrived <= 0 || (arrived < 4 * defence && !force)) return false;
  const bool traced = gSupplyTrace.get(p.target) > 0;
  // Ground support is spent only on a target in supply and short of overwhelming odds: below 40 to
  // 1 for the Soviets, below 20 to 1 for the Axis.
  if (p.side == kSideSoviet && arrived < 40 * defence && traced) {
    SetGroundSupport(kSideSoviet, true);
  } else if (p.side == kSideAxis && arrived < 20 * defence && traced) {
    SetGroundSupport(kSideAxis, true);
  } else {
    SetGroundSupport(p.side, false);
  }
  return true;
}

void FollowUp(Hex hex, UnitId hq, bool pressOn) {
  // Pressing on needs an HQ and a target that is still in an enemy zone after the attack.
  if (!pressOn || hq <= 0 || !HexInEnemyZoc(hex, gGame.side)) return;
  AIPressAttackAroundHex(hex, hq);
  AIAttackOutwardFromHex(hex, hq);
}

}  // namespace

// The checks run from cheap to costly, and units are gathered only when the summed reach could
// meet the odds. From the thinning of stacks onwards units may move, so a false answer does not
// mean that the map is unchanged.
bool AIPrepareHexAttack(Hex hex, UnitId hq, int oddsMultiplier, bool force) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  const bool fort = HexHasUnitOfOBClass6(hex);
  if (IsAIRestrictedHex(hex) || (fort && gSupplyTrace.get(hex) > 0)) return false;
  if (side == kSideAxis && !fort && AIHoldAndStrikeHex(hex, hq)) return true;
  // A multiplier of 4 or more skips the marking, so defenders already marked can be attacked
  // again.
  if (oddsMultiplier < 4 && !CommitDefenders(hex, enemy)) return false;

  Preparation p{.target = hex, .side = side, .hq = hq};
  // The posture caps the caller's multiplier: at posture 8 it is at most 8 / 4 + 1 = 3.
  p.multiplier = std::min(oddsMultiplier, gAIPosture / 4 + 1);
  p.odds = RequiredOdds(hex, side);
  gAIReachMark = {};
  const int stackValue = HexStackValue(hex);
  const int reach = SumReachableAttackStrengthAtHex(hex);
  if (reach < 1) return false;
  p.defence = HexHeldDefenceStrength(hex, enemy, false);
  p.fortified = IsFortifiedHex(hex);
  if (side == kSideSoviet && p.fortified) p.multiplier += 2;
  const int reserve = ReserveStrengthNearHex(hex, enemy) / 2;
  if (reach * p.multiplier < p.defence * p.odds) return false;
  // Against a strong defence, full stacks nearby are thinned first and gathering starts with units
  // of size 15 or more.
  if (side == kSideSoviet && gAIPosture > 4 && p.defence > 2000) {
    ThinFullStacksNearHex(hex);
    p.leastSize = 15;
  }
  if (!GatherForce(p, stackValue, reserve, force)) return false;

  const Placed placed = PlaceAroundTarget(p);
  int multiplier = p.multiplier;
  double promised = multiplier * (placed.value + placed.fire + (p.fortified ? placed.engineers : 0));
  if (side == kSideSoviet && gSovietFrontAttackRunning) {
    // A very large Soviet force doubles both the promise and the multiplier for the final odds. A
    // middling one from 1943 raises only the promise.
    if (placed.size >= 53) {
      promised *= 2;
      multiplier *= 2;
    } else if (placed.size >= 27 && gGame.year >= 1943) {
      promised *= kGroundFactor;
    }
  }
  int arrived = 0;
  // The test for a defence below 1 must come first, as it guards the division. If the promise
  // falls short, nothing is moved, arrived stays 0 and FinalOdds answers false.
  if (p.defence < 1 || static_cast<int>(promised) / p.defence >= 1 || force) {
    int odds = p.odds;
    // The higher odds only delay the early stop in MovePlaced, bringing up more units; FinalOdds
    // does not use them.
    if (side == kSideSoviet && odds < 9 && gAIPosture < 5) odds = 9;
    if (MovePlaced(p, odds, arrived)) return true;
  }
  return FinalOdds(p, arrived, multiplier, force);
}

bool AIPrepareHexAttackEntry(Hex hex, UnitId hq, int oddsMultiplier, bool force) {
  return AIPrepareHexAttack(hex, hq, oddsMultiplier, force);
}

void AIAttackHexIfAble(Hex hex, int /*spare*/, int front, bool pressOn) {
  const Side side = gGame.side;
  // A front number outside the table gives HQ 0, and then FollowUp does nothing.
  const UnitId hq = front >= 1 && front < kFrontSlots ? gFrontRecords[front].hq : 0;
  const int defence = HexDefenceValue(hex, true);
  const bool traced = gSupplyTrace.get(hex) >= 1;
  // Posture 8 with an allowance of 0 gives 8 / 4 + 1 + 1 = 4.
  int ratio = gAIPosture / 4 + 1 + (gAIMotorizedAllowance < 1 ? 1 : 0);
  if (HexHasUnitOfOBClass6(hex)) {
    // A fort is attacked only when it is out of supply, and only at multiplier 1; no other attempt
    // follows.
    if (!traced && AIPrepareHexAttack(hex, hq, 1, false)) {
      AIAttackHex(hq, hex, side, true);
      FollowUp(hex, hq, pressOn);
    }
    return;
  }
  // Fort levels above 1 reduce the boldness: ratio 4 against level 3 becomes 4 / 3 + 1 = 2.
  if (const int level = gHexControl.get(hex).fortPoints / kFortPointsPerLevel; level > 1) ratio = ratio / level + 1;
  bool attacked = false;
  if (side == kSideSoviet) {
    if (front > 0 && !traced && !AIConcentratedAssault(hex, 0, true)) return;
    // The order of these conditions matters, because the calls can move units and each runs only
    // when those before it allow it. The forced attempt belongs to the time before October 1943.
    if ((front < 1 && !traced && !AIConcentratedAssault(hex, 0, false) && AIPrepareHexAttack(hex, 0, ratio, false)) ||
        (DateIsBefore(1943, 10, 1) && AIPrepareHexAttack(hex, hq, 1, true))) {
      AIAttackHex(hq, hex, kSideSoviet, true);
      attacked = true;
    }
  }
  if (!attacked && !AIConcentratedAssault(hex, hq, false) && AIPrepareHexAttack(hex, hq, ratio / 3 + 1, false)) {
    AIAttackHex(hq, hex, side, true);
    FollowUp(hex, hq, pressOn);
  }
  // A last forced attempt for a bold posture against a weak hex. Control is read here again, since
  // an attack above may already have taken the hex.
  if (ratio > 2 && gAIPosture > 4 && HexController(hex) != side && defence < 6 &&
      AIPrepareHexAttackEntry(hex, hq, ratio / 2 + 1, true)) {
    AIAttackHex(hq, hex, side, true);
  }
  // Preparations may have switched ground support off for their own target, so it is turned on
  // again for what follows.
  SetGroundSupport(side, true);
}

void ThinFullStacksNearHex(Hex hex) {
  const Side side = gGame.side;
  for (int ring = 0; ring <= 3; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex at{x, y};
        // Only hexes at exactly this distance pass, so each is handled once and the nearest stacks
        // are thinned first.
        if (MapHexSteps(hex, at) != ring || !IsHexOnMap(at) || HexController(at) != side) continue;
        // Stacks touching the enemy keep their units, so the thinning does not weaken the line
        // itself.
        if (HexAdjacentToEnemyHex(at, side)) continue;
        // Raises the size argument step by step and stops as soon as the hex no longer holds
        // exactly three units.
        for (const int leastSize : {0, 3, 6}) {
          if (ListSideUnitsInHex(at, side) != 3) break;
          AIPullUnitsOutOfHex(at, side, leastSize);
        }
      }
    }
  }
}

}  // namespace qv
