/*
 * Searches the unit table for the one unit best suited to a task at a hex, such as attacking it,
 * holding it or sailing to it. Each picker pairs a test that rules units out with a measure that
 * ranks the rest, and gives 0 when nobody passes. The measures do not point the same way: attack
 * strength and FrontPointScore look for the highest value, LineHexScore, FrontUnitScore and the
 * sailing distance for the lowest. Much of the judgement rests on gGame.side and on AI tables and
 * grids that have to be up to date before a picker is called.
 */
#include "game/ai/operations/unit_pickers.h"

#include <algorithm>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_line.h"
#include "game/ai/grids.h"
#include "game/ai/operations/strategic_moves.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr CityId kKurlandPort = 1623;

bool IsCityFort(const unit_s& unit) { return ToeOf(unit).obClass == kToeClassCityFort; }
int AttackStrength(UnitId id) { return gAIUnitTable[id].attack; }

// The unit with the highest attack above 0 among those that pass; the first of equals.
template <class Passes>
UnitId StrongestUnit(Passes passes) {
  UnitId best = 0;
  int most = 0;
  for (UnitId id : UnitIds()) {
    // The strength is compared first, so the longer test runs only for a unit that would become
    // the new best. A unit with an attack of 0 can't be picked.
    if (AttackStrength(id) > most && passes(id)) {
      best = id;
      most = AttackStrength(id);
    }
  }
  return best;
}

// Relies on gAIReachMark having been set for the present situation. Half the move points are
// rounded down and the distance must stay below that: with 9 points the limit is 4, so a distance
// of 3 passes and 4 does not.
bool CanReachForAttack(UnitId id, Hex hex, int front, int leastSize, bool noMotorized, bool anyFront) {
  const unit_s& unit = gUnits[id];
  if (noMotorized && unit.motorized > 0) return false;
  if (!gAIReachMark[id] || unit.player != gGame.side || !CanUnitEnterHex(id, hex)) return false;
  if ((!anyFront && unit.front != front) || AIUnitStatus(id) == UnitStatus::AiLocked) return false;
  if (UnitSizeValue(id) < leastSize || !IsUnitAtFullStrength(id) || IsCityFort(unit)) return false;
  return unit.hex() != hex && DistanceUnitToHex(id, hex) < unit.cur / 2;
}

bool MayHoldLineHex(UnitId id, Hex hex, int front) {
  const unit_s& unit = gUnits[id];
  const Side side = gGame.side;
  if (unit.player != side) return false;
  // A unit of another front may still be borrowed when it stands on the hex or next to it and its
  // own hex is unmarked in gAITargetGrid.
  const bool nearOffLine = MapHexSteps(unit.hex(), hex) <= 1 && gAITargetGrid.get(unit.hex()) == 0;
  if (unit.front != front && !nearOffLine) return false;
  if (unit.hq >= 1 || IsAITaskedOrLocked(id) || unit.hqSupply < 0 || IsCityFort(unit)) return false;
  if (side != kSideSoviet && unit.nat != kNationGermany) return false;
  if (!IsUnitOnMap(id) || !IsCombatUnit(id) || IsArtilleryTypeUnit(id)) return false;
  // Motorized units are held back from line duty until aiProgressStep is above 0.
  if (unit.motorized >= 1 && gGame.aiProgressStep <= 0) return false;
  return IsUnitNotEncircled(id);
}

// Ten a hex, less for a unit free to leave its place or wanted at a hard-pressed hex, much less for one off the line
// when the hex faces the enemy.
int LineHexScore(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const Side side = gGame.side;
  int score = 10 * DistanceUnitToHex(id, hex);
  const bool freeToLeave = HexOwner(unit.hex()) != side && !HexAdjacentToEnemyHex(unit.hex(), side);
  // The two reasons halve the score once, not twice. The count of enemy hexes depends on the
  // target alone, so above 3 it halves the score of each candidate alike.
  if (freeToLeave || CountAdjacentEnemyHexes(hex, side) > 3) score /= 2;
  // The lowest score wins, so this cut outweighs distance: an unmarked unit at distance 6 falls
  // from 60 to 6 and beats a marked one at distance 1, which has 10.
  if (gAITargetGrid.get(unit.hex()) == 0 && HasEnemyNeighbourHex(hex, side)) score /= 10;
  return score;
}

// The unit answers to the HQ through its army or its own higher HQ; HQ 0 takes any unit of the side to move.
bool AnswersTo(UnitId id, UnitId hq) {
  if (hq == 0) return gUnits[id].player == gGame.side;
  return ArmyHQOfUnit(id) == hq || gUnits[id].hhq == hq;
}

Side SideOfHq(UnitId hq) { return hq > 0 ? gUnits[hq].player : gGame.side; }

// An artillery unit is wanted on a hex only where combat units of its side stand already.
bool IsArtilleryForEmptyHex(UnitId id, Hex hex, UnitId hq) {
  return IsArtilleryTypeUnit(id) && ListSideCombatUnitsInHex(hex, SideOfHq(hq)) == 0;
}

bool MayManFrontPoint(UnitId id, Hex hex, UnitId hq) {
  const unit_s& unit = gUnits[id];
  // A unit for which ClaimFrontPointSlot answers true is turned down here, while MaySail still
  // lets such a unit go over a short distance.
  if (!AnswersTo(id, hq) || ClaimFrontPointSlot(id) || !IsUnitFreeForAIMove(id) || unit.hex() == hex) return false;
  if (!IsUnitOnMap(id) || ToeOf(unit).type == kToeTypeSecurity || unit.hq > 0) return false;
  return unit.cur > 2 && unit.inSupply != 0 && CanReachBySeaOrLanding(id, hex);
}

// The highest score wins here. At 10 steps with 20 move points the sum is 30, which becomes 120 by
// sea transport and 60 otherwise; artillery for an empty hex drops to a tenth of that. A score
// rounded down to 0 is not picked.
int FrontPointScore(UnitId id, Hex hex, UnitId hq) {
  int score = MapHexSteps(gUnits[id].hex(), hex) + gUnits[id].cur;
  score *= CanReachBySeaTransport(id, hex) ? 4 : 2;
  if (IsArtilleryForEmptyHex(id, hex, hq)) score /= 10;
  return score;
}

bool MayMoveToFront(UnitId id, Hex hex, UnitId hq) {
  const unit_s& unit = gUnits[id];
  const Side side = gGame.side;
  if (!AnswersTo(id, hq) || !IsUnitFreeForAIMove(id) || unit.cur <= 1 || unit.hex() == hex) return false;
  if (gAIMotorizedAllowance <= 0 && unit.motorized >= 1) return false;
  if (unit.hq > 0 || unit.loaded != 0 || !IsUnitOnMap(id)) return false;
  // A unit holding a hex in the enemy's zone of control alone stays to hold it.
  return !(ListCombatUnitsInHex(unit.hex(), SideFilter::Current) < 2 && HexInEnemyZoc(unit.hex(), side));
}

// The lowest score wins. At 3 steps the base is 300, or 3000 for artillery without combat units to
// join.
int FrontUnitScore(UnitId id, Hex hex, UnitId hq) {
  const unit_s& unit = gUnits[id];
  const Side side = gGame.side;
  const int steps = MapHexSteps(unit.hex(), hex);
  int score = (IsArtilleryForEmptyHex(id, hex, hq) ? 1000 : 100) * steps;
  // MayMoveToFront lets a unit leave an enemy zone only when another combat unit shares its hex,
  // so the division by 4 for company below follows for it: 300 becomes 2400 and then 600.
  if (HexInEnemyZoc(unit.hex(), side)) {
    score *= 8;
  } else if (HexAdjacentToEnemyHex(unit.hex(), side)) {
    score *= 4;
  }
  // Units with 1 point or none were refused before scoring, so this touches those with exactly 2.
  if (unit.cur <= 2) score *= 4;
  if (unit.hhq == gAICurrentAttacker) score /= 4;
  if (ListCombatUnitsInHex(unit.hex(), SideFilter::Current) > 1) score /= 4;
  if (unit.subTo < 1 && UnitNameContains(id, "Division")) score /= 4;
  return score;
}

// What landing on the hex costs a unit on foot: its terrain, swamp counting as forest once it has frozen hard, and
// the enemy's interdiction.
int LandingCost(Hex hex, UnitId hq) {
  int terrain = HexTerrain(hex);
  if (terrain == kTerrainSwamp && HexGroundCondition(hex) > 3) terrain = kTerrainForest;
  return TerrainMoveCostForUnit(terrain, kMoveClassFoot, 0, hex) +
         InterdictionMoveCost(hex, SideOfHq(hq), kMoveClassFoot);
}

// Tired or battered units stay behind: more damaged elements than ready ones, or morale below the average fatigue.
bool IsWornOut(const unit_s& unit) {
  int ready = 0;
  int damaged = 0;
  int fatigue = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u == 0) continue;
    ready += slot.num;
    damaged += slot.dam;
    fatigue += slot.fat * ready;
  }
  // Testing `ready` first keeps the division from dividing by zero. A unit with neither ready nor
  // damaged elements does not count as worn out.
  return ready < damaged || (ready > 0 && unit.morale < fatigue / ready);
}

bool MaySail(UnitId id, UnitId fromUnit, Hex hex, UnitId hq, int landing) {
  const unit_s& unit = gUnits[id];
  if (!AnswersTo(id, hq) || !IsUnitOnMap(id) || unit.hq > 0 || unit.frozen != 0) return false;
  if (ToeOf(unit).type == kToeTypeSecurity || IsArtilleryTypeUnit(id)) return false;
  const int steps = MapHexSteps(unit.hex(), hex);
  // A unit with a front point slot may go up to 2 steps freely, and 3 or 4 only when the threat
  // balance at its own hex is negative.
  if (ClaimFrontPointSlot(id) && steps > 2 && !(HexThreatBalance(unit.hex()) < 0 && steps <= 4)) return false;
  // Keeps points in hand for the landing: with a landing cost of 4, a unit on foot needs 6 move
  // points and a motorized one 7.
  if ((unit.motorized > 0 ? 3 : 2) + landing > unit.cur || unit.hex() == hex) return false;
  if (HexGridDistance(unit.hex(), GetUnitHex(fromUnit)) == 1 || IsSupportUnit(id)) return false;
  return !(gGame.turn >= 2 && gAIMotorizedAllowance > 1 && IsWornOut(unit));
}

}  // namespace

UnitId PickStrongestFreeUnitForHex(Hex hex, int front, int leastSize, bool noMotorized, bool anyFront) {
  return StrongestUnit([&](UnitId id) { return CanReachForAttack(id, hex, front, leastSize, noMotorized, anyFront); });
}

UnitId PickKurlandUnitOfSide(Side side) {
  const Hex port = CityHex(kKurlandPort);
  return StrongestUnit([&](UnitId id) {
    const unit_s& unit = gUnits[id];
    // Units on the port hex or right beside it are passed over, as they are already where the pick
    // would send them.
    return unit.player == side && unit.cur > 0 && MapHexSteps(GetUnitHex(id), port) > 1 &&
           IsKurlandHex(GetUnitHex(id)) && IsCombatUnit(id) && IsUnitNotEncircled(id);
  });
}

UnitId PickNearestUnitForLineHex(Hex hex, int front) {
  UnitId best = 0;
  int lowest = 9999;
  for (UnitId id : UnitIds()) {
    if (!MayHoldLineHex(id, hex, front)) continue;
    const int score = LineHexScore(id, hex);
    if (score < lowest) {
      best = id;
      lowest = score;
    }
  }
  // The pick changes the unit: one without move points gets 1. The check on `best` keeps slot 0
  // untouched when nobody was found.
  if (best > 0) gUnits[best].cur = std::max<std::int16_t>(gUnits[best].cur, 1);
  return best;
}

// `mode` has no influence on the choice. Among equal scores the unit met first stays.
UnitId PickUnitForFrontPoint(Hex hex, UnitId hq, int /*mode*/) {
  UnitId best = 0;
  int most = 0;
  for (UnitId id : UnitIds()) {
    if (!MayManFrontPoint(id, hex, hq)) continue;
    const int score = FrontPointScore(id, hex, hq);
    if (score > most) {
      best = id;
      most = score;
    }
  }
  return best;
}

UnitId PickFrontUnitForHex(Hex hex, UnitId hq, int /*mode*/) {
  UnitId taken = 0;
  int best = 99'999;
  for (UnitId id : UnitIds()) {
    if (!MayMoveToFront(id, hex, hq)) continue;
    const int score = FrontUnitScore(id, hex, hq);
    if (score >= best) continue;
    // Only whether a way exists matters, so no path is asked for. The search comes after the score
    // test because it is needed only for a unit that scores below the best so far.
    if (FindMovePath(id, 100, hex, gUnits[id].hex(), nullptr, 100) >= 0) {
      taken = id;
      best = score;
    } else if (best > 999) {
      // Without a way it is still the fallback, at a price that any unit with a way beats.
      taken = id;
      best = 999;
    }
  }
  return taken;
}

UnitId PickSeaTransportUnit(UnitId fromUnit, UnitId firstId, Hex hex, UnitId hq, int maxSteps) {
  // Depends on the hex and the HQ but not on the unit, so it is worked out once before the loop.
  const int landing = LandingCost(hex, hq);
  UnitId nearest = 0;
  int fewest = 999;
  // The search starts behind `firstId`, so a caller can pass the last unit it got to find a
  // further one, or 0 to begin with slot 1.
  for (UnitId id = firstId + 1; id < kUnitSlots; ++id) {
    if (!MaySail(id, fromUnit, hex, hq, landing) || !IsUnitAtFullStrength(id)) continue;
    const int steps = MapHexSteps(gUnits[id].hex(), hex);
    // The steps must stay below what the landing leaves over: with 20 move points and a landing
    // cost of 6, 13 steps pass and 14 do not. At equal distance the lower id is kept.
    if (steps > maxSteps || steps >= gUnits[id].cur - landing || steps >= fewest) continue;
    if (!CanReachBySeaTransport(id, hex)) continue;
    nearest = id;
    fewest = steps;
  }
  return nearest;
}

}  // namespace qv
