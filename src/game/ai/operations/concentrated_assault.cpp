/*
 * Tries one attack on an enemy-held hex by stacking units on a single neighbouring hex and
 * striking from there. Cheap tests come first: the target must be allowed and the strength in
 * reach must promise the odds. Then a neighbour is picked, fit units are collected in the shared
 * attack candidate list, and the odds are worked out again with reserves and chance. The candidate
 * list carries the plan between the steps: gathering fills it, ranking orders it, placing marks
 * the chosen entries through their direction, and moving reads those marks. The odds are tested a
 * last time on what has really arrived, so units may have moved without an attack following.
 */
#include "game/ai/operations/concentrated_assault.h"

#include <algorithm>
#include <optional>

#include "engine/hex_grid.h"
#include "engine/random.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_path_searches.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kGatherRadius = 12;
constexpr int kNearBestHex = 7;
constexpr int kMostOnBestHex = 3;
constexpr int kImpassableCrossing = 900;
constexpr int kCrowdedByEnemy = 9;
constexpr int kLeastFinalOdds = 5;
constexpr int kCavalryObType = 6;

// The move points a unit needs left to join an attack from the best hex.
int ClassAttackCost(const unit_s& unit) { return unit.motorized == 0 ? 2 : 3; }

// The lowest ratio of attack to defence asked for. A target without supply needs only 5, one that
// an enemy reserve can reach needs 12, and otherwise the posture decides: posture 0 gives 15, cut
// to 12, posture 6 gives 9, and 10 or more gives 5.
int RequiredOdds(Hex hex) {
  if (gSupplyTrace.get(hex) < 1) return 5;
  if (EnemyReserveCanReachHex(hex)) return 12;
  return std::clamp(15 - gAIPosture, 5, 12);
}

// The reach marks are shared, so they are emptied before the sum; marks from an earlier target
// would otherwise still be set.
int ReachableStrength(Hex hex) {
  gAIReachMark = {};
  const int strength = SumReachableAttackStrengthAtHex(hex);
  return strength;
}

struct BestHex {
  Hex hex{};
  int direction = -1;
};

// The neighbour the assault comes from: cheapest to cross, least exposed and nearest the enemy.
std::optional<BestHex> FindBestNeighbour(Hex target, Side side) {
  std::optional<BestHex> best;
  int bestScore = 0;
  for (const int direction : AttackDirectionOrder(side)) {
    const Hex next = HexNeighbor(target, direction);
    if (!IsHexOnMap(next)) continue;
    const AIMoveFloodCell& cell = gAIMoveFlood.get(next);
    // A neighbour for which the move flood holds neither foot nor motorized values is passed over.
    if (cell.foot + cell.motorized <= 0) continue;
    const int crossing = MoveCostBetweenHexes(0, target, next);
    const int exposure = CountAdjacentEnemyUnitHexes(next, side);
    if (crossing >= kImpassableCrossing || exposure >= kCrowdedByEnemy) continue;
    // The lowest score wins, and the crossing outweighs the rest: crossing 2 with exposure 3 and
    // distance 1 scores 44, while crossing 3 with exposure 0 and distance 1 scores 61. On a tie
    // the earlier direction of the side's order stays.
    const int score = crossing * 20 + exposure + DistanceToNearestEnemy(next, OtherSide(side), 6);
    if (!best || score < bestScore) {
      best = BestHex{next, direction};
      bestScore = score;
    }
  }
  return best;
}

bool MayJoin(UnitId id, Side side, Hex target, Hex best, int leastSize) {
  const unit_s& unit = gUnits[id];
  if (IsUnitObType7Or17Or18(id) || ToeOf(id).obClass == kToeClassCityFort || unit.player != side) return false;
  // A negative motorized allowance keeps motorized and cavalry units out of the assault.
  if (gAIMotorizedAllowance < 0 && (unit.motorized != 0 || UnitObType(id) == kCavalryObType)) return false;
  const int flood = AttackFloodCost(id);
  if (flood <= 0 || unit.hq >= 1 || !IsCombatUnit(id) || !CanUnitEnterHex(id, best)) return false;
  const UnitStatus status = AIUnitStatus(id);
  if (status == UnitStatus::Static || status == UnitStatus::AiLocked) return false;
  // The flood cost is in thousandths of a move point, and the unit must have points left to attack
  // after the march. With a flood cost of 4500 a foot unit needs 4 + 2 = 6 points, a motorized one
  // 4 + 3 = 7.
  if (flood / 1000 + ClassAttackCost(unit) > unit.cur || unit.x <= 0) return false;
  if (UnitSizeValue(id) < leastSize || IsUnitObType8(id) || UnitIsObType19(id)) return false;
  return IsUnitAtFullStrength(id) && CanUnitJoinAttack(id, target);
}

// German units count double, or triple in 1941 while the month is below 11, except in the context
// that never runs. The raised value goes into both the candidate's entry and the gathered total,
// so it affects the early odds tests as well as the ranking input.
int AttackValueOn(UnitId id, Hex target) {
  int value = TerrainAttackValue(id, target);
  if (gAIAttackContext != AIAttackContext::NeverRun && gUnits[id].nat == kNationGermany) {
    value *= gGame.year == 1941 && gGame.month < 11 ? 3 : 2;
  }
  return value;
}

// Lists the fit units around the target; answers their summed attack value.
int GatherCandidates(Hex target, Side side, UnitId hq, Hex best, int leastSize) {
  ClearAttackCandidates();
  gCurrentAttackHq = 0;
  int total = 0;
  // The search covers a square of 25 by 25 map coordinates around the target, not a circle of
  // hexes.
  for (int x = target.x - kGatherRadius; x <= target.x + kGatherRadius; ++x) {
    for (int y = target.y - kGatherRadius; y <= target.y + kGatherRadius; ++y) {
      hexUnitList_s units;
      if (ListSideCombatUnitsInHex({x, y}, side, &units) == 0) continue;
      for (const UnitId id : units.Ids()) {
        if (!ServesAttackHq(id, hq, best, kNearBestHex) || !MayJoin(id, side, target, best, leastSize)) continue;
        const unit_s& unit = gUnits[id];
        const int flood = AttackFloodCost(id);
        // Units under the higher HQ that leads the attack are charged half the travel cost, which
        // favours them: a flood cost of 6000 counts as 3 instead of 6.
        const int travel = unit.hhq == gCurrentAttackHq && gCurrentAttackHq > 0 ? flood / 2000 : flood / 1000;
        const int value = AttackValueOn(id, target);
        // A refused entry ends the whole search, and its value stays out of the total, so the
        // total covers listed units only.
        if (!AddAttackCandidate({.unit = id,
                                 .value = value,
                                 .travelCost = travel,
                                 .margin = AttackSpareMargin(id, flood, ClassAttackCost(unit))}))
          return total;
        total += value;
      }
    }
  }
  return total;
}

// Places the best-ranked candidates on the best hex until it holds three; answers the strength ready there.
int PlaceOnBestHex(const BestHex& best, Side side, int leastSize) {
  // Direction 0 means not chosen. The marks are cleared on each call because a retry may choose
  // other units.
  for (int i = 0; i < gAttackCandidateCount; ++i) gAttackCandidates[i].direction = 0;
  if (!IsHexOnMap(best.hex) || HexIsWater(best.hex)) return -1;
  // Units are pulled out before the count and the ready strength are read, so that both describe
  // the hex as the newcomers will find it.
  AIPullUnitsOutOfHex(best.hex, side, leastSize);
  int count = ListSideUnitsInHex(best.hex, side);
  int ready = HexReadyAttackStrength(best.hex, 1);
  // The best-ranked candidate is always marked; the hex's own limit of three holds when the units move.
  for (int rank = 1;; ++rank) {
    AttackCandidate* next = nullptr;
    for (int i = 0; i < gAttackCandidateCount && next == nullptr; ++i) {
      if (gAttackCandidates[i].rank == rank) next = &gAttackCandidates[i];
    }
    if (next == nullptr) break;
    // Stored one higher than the real direction, so that direction 0 is not mistaken for an
    // unmarked entry.
    next->direction = best.direction + 1;
    ready += next->value / 2;
    // A candidate that already stands there is in the count and takes no new place. With two units
    // present, the first newcomer makes three and ends the marking.
    if (gUnits[next->unit].hex() != best.hex) ++count;
    if (count >= kMostOnBestHex) break;
  }
  return ready;
}

enum class Placement { Fight, Move, Refuse };

// Drops the weakest candidates until the placed units promise the odds; Move fights only with force.
Placement PlaceWithRetries(const BestHex& best, Side side, int leastSize, int defence, int odds, bool force) {
  int dropped = 0;
  // Each round either returns or raises the drop count by one, so the loop ends once the drops
  // have caught up with the number of candidates. Ranks are renewed each round because a drop
  // changes the order that the placing step walks through.
  while (true) {
    RankAttackCandidates(gAttackCandidateCount, 1);
    int ready = PlaceOnBestHex(best, side, leastSize);
    if (ready < defence * odds) {
      if (gAttackCandidateCount <= dropped) {
        if (!force) return Placement::Refuse;
        ready = 0;
      } else {
        DropWeakestRankedCandidate(gAttackCandidateCount);
        ++dropped;
        continue;
      }
    }
    const int ratio = defence < 1 ? 999 : ready / defence;
    if (ratio < kLeastFinalOdds) return Placement::Refuse;
    if (ratio >= odds && defence > 0) return Placement::Fight;
    if (dropped < gAttackCandidateCount) {
      DropWeakestRankedCandidate(gAttackCandidateCount);
      ++dropped;
      continue;
    }
    return force ? Placement::Fight : Placement::Refuse;
  }
}

// True when the unit can attack from where it stands and need not march. With a crossing cost of
// 3, a motorized unit needs 3 + 3 = 6 points left; a crossing cost below 1 sets no such limit.
bool StaysAdjacent(UnitId id, Hex target) {
  const unit_s& unit = gUnits[id];
  if (MapHexSteps(unit.hex(), target) != 1) return false;
  const int crossing = HexsideMoveCost(id, target);
  return crossing < 1 || unit.cur >= crossing + ClassAttackCost(unit);
}

int MoveCandidates(Hex best, Hex target) {
  int placed = 0;
  for (int i = 0; i < gAttackCandidateCount; ++i) {
    const AttackCandidate& entry = gAttackCandidates[i];
    if (entry.direction == 0) continue;
    if (!StaysAdjacent(entry.unit, target)) BringUnitToAttackHex(entry.unit, best, target);
    // A unit that is not on the best hex by now adds nothing to the placed strength, whatever was
    // planned for it.
    if (gUnits[entry.unit].hex() != best) continue;
    SettleUnitForAttack(entry.unit, best, target, ClassAttackCost(gUnits[entry.unit]), false);
    placed += entry.value;
  }
  return placed;
}

bool Fight(Hex target, const BestHex& best, Side side, UnitId hq, int placed, int defence, int odds, bool force) {
  // The plan's strength is capped by what the hex can really bring to bear after the moves.
  placed = std::min(placed, HexReadyAttackStrength(best.hex, 1));
  // The divisor makes a Soviet stack count a fifth of an equal Axis one. A stack value of 90 with
  // 300 placed gives 90 * 100 = 9000, which is 1000 for the Axis and 200 for the Soviets.
  const int value = HexStackValue(best.hex) * (placed / 3) / (side == kSideSoviet ? 45 : 9);
  // The defence is read again and the higher figure is used, so the reserves added earlier are not
  // lost.
  defence = std::max(defence, HexHeldDefenceStrength(target, OtherSide(side), true));
  // Force lifts only the required odds; the floor of 5 to 1 stays.
  if (value < kLeastFinalOdds * defence || (value < odds * defence && !force)) return false;
  // Ground support is switched off at a hundredfold superiority or against a target without
  // supply. The switch belongs to the side, not to this attack, so it is turned on again
  // afterwards.
  gGame.groundSupport[side] = value < 100 * defence && gSupplyTrace.get(target) > 0;
  AddHQSupportToAttack(target);
  AIAttackHexFromHex(target, best.hex, side, hq);
  gGame.groundSupport[side] = true;
  return HexController(target) == side;
}

bool IsRefused(Hex hex, Side side) {
  if (side == kSideSoviet && gAIMotorizedAllowance < 0) return true;
  if (gSovietFrontAttackRunning || IsAIRestrictedHex(hex)) return true;
  return !HexHasSideCombatUnit(hex, OtherSide(side)) || HexHasUnitOfOBClass6(hex);
}

}  // namespace

bool AIConcentratedAssault(Hex hex, UnitId hq, bool force) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  if (IsRefused(hex, side)) return false;
  const int odds = RequiredOdds(hex);
  const int reach = ReachableStrength(hex);
  int defence = HexHeldDefenceStrength(hex, enemy, true);
  if (defence <= 0 || defence >= reach) return false;
  const std::optional<BestHex> best = FindBestNeighbour(hex, side);
  if (!best) return false;
  int reserve = ReserveStrengthNearHex(hex, enemy) / 2;
  // From 16 October 1941 Soviet defence counts double here. With a defence of 10 and odds of 12,
  // the reach needed rises from 120 to 240.
  if (enemy == kSideSoviet && !DateIsBefore(1941, 10, 16)) defence *= 2;
  if (reach < defence * odds) return false;

  int leastSize = 1;
  const int gathered = GatherCandidates(hex, side, hq, best->hex, leastSize) / 2;
  defence = DefenceOnTargetGround(defence, hex);
  leastSize /= 2;
  // Force passes over the required odds, but less than three times the defence stops the assault
  // in either case.
  if ((gathered < defence * odds && !force) || gathered < 3 * defence) return false;
  const int ownReserve = ReserveStrengthNearHex(hex, side);
  // The added point keeps the division below from meeting a zero.
  defence += 1;
  // Up to ninefold strength, chance decides how much of the reserves counts; above that the roll
  // is skipped. For example, gathered 100 against defence 20, with 4 from the enemy reserve and
  // the extra point, makes 25. An own reserve of 30 and an extra roll of 5 promise (100 + 5 + 10)
  // / 25 = 4, which is refused at odds of 5 unless forced.
  if (gathered / defence <= 9) {
    const int extra = RandomBelow(ownReserve / 3 + 1);
    const int half = reserve / 2;
    reserve = half + RandomBelow(half + 1);
    defence += reserve;
    if (gAIPosture < 1) defence *= 2;
    defence += 1;
    const int promised = (gathered + extra + ownReserve / 3) / defence;
    if ((promised < odds || promised < 4 || defence < 1) && !force) return false;
  }
  leastSize *= 2;

  const Placement placement = PlaceWithRetries(*best, side, leastSize, defence, odds, force);
  if (placement == Placement::Refuse) return false;
  const int placed = MoveCandidates(best->hex, hex);
  return Fight(hex, *best, side, hq, placed, defence, odds, force);
}

bool AIConcentratedAssaultEntry(Hex hex, UnitId hq, bool force) { return AIConcentratedAssault(hex, hq, force); }

}  // namespace qv
