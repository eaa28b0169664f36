/*
 * Decides which units hold a hex, which one leaves it and which one comes to it, and records this
 * in unit status, moves and positions. The pickers share IsOwnFrontUnit as their first filter; the
 * two scoring ones add IsFreeNearbyUnit and rank through StrongestFor, while
 * FindNearestFreeUnitForHex runs its passes through NearestSearch. Holding and thinning tie in
 * with picking through the unit's moves: a unit that they have dealt with has none left, so the
 * pickers pass it over. A picker returns its unit without moving it.
 */
#include "game/ai/core/hex_holding.h"

#include <algorithm>
#include <climits>

#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/grids.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kNeverThinned = 99'999;
constexpr int kThinningPlacementMode = 3;
constexpr int kThinningRadius = 3;
constexpr int kFullPreparation = 100;
constexpr int kReachBonus = 30'000;
constexpr int kNoScore = 999;
// The fortress lines that the scenarios build into the map, which are never disbanded.
constexpr int kFirstBuiltInFortLine = 2130;
constexpr int kLastBuiltInFortLine = 2133;

bool IsTaskedOrLocked(UnitId id) { return IsAITaskedOrLocked(id); }
bool IsCityFort(const unit_s& unit) { return ToeOf(unit).obClass == kToeClassCityFort; }
void SpendMoves(unit_s& unit) { unit.cur = unit.curStrat = 0; }

hexUnitList_s CombatUnitsIn(Hex hex) {
  hexUnitList_s units;
  ListCombatUnitsInHex(hex, SideFilter::All, &units);
  return units;
}

// The units that every picker looks at: own, on the map, not HQs, not city forts, and of the front asked for.
bool IsOwnFrontUnit(UnitId id, UnitId frontUnit, bool noFrontToo) {
  const unit_s& unit = gUnits[id];
  if (unit.player != gGame.side || unit.hq > kHqNone || IsCityFort(unit) || !IsUnitOnMap(id)) return false;
  // Without a front unit the whole side is open to the picker.
  if (frontUnit <= 0) return true;
  const int front = gUnits[frontUnit].front;
  return unit.front == front || (noFrontToo && unit.front == 0);
}

// What the two strength and distance pickers ask beyond that.
bool IsFreeNearbyUnit(UnitId id, UnitId frontUnit, int leastSize) {
  const unit_s& unit = gUnits[id];
  if (!IsOwnFrontUnit(id, frontUnit, true)) return false;
  if (IsTaskedOrLocked(id) || IsUnitInTheaterBox(id) || !IsHexTraced(unit.hex())) return false;
  // For the side that is not Soviet only German units qualify, so the scoring pickers never send
  // those of other nations.
  if (gGame.side != kSideSoviet && unit.nat != kNationGermany) return false;
  if (unit.motorized > 0 || unit.cur <= 0 || UnitSizeValue(id) < leastSize) return false;
  return IsUnitNotEncircled(id);
}

int ReachScore(UnitId id, Hex hex, int score) { return CanUnitReachHexSoon(id, hex) ? score + kReachBonus : score; }

// The free unit with the highest positive score. `weigh(id, distance, score)` takes the unit's strength for its
// distance, with the bonus for a unit that can soon be there, and gives its score, or 0 to pass it over.
template <class Weigh>
UnitId StrongestFor(Hex hex, UnitId frontUnit, int leastSize, Weigh weigh) {
  UnitId best = 0;
  int bestScore = 0;
  for (UnitId id : UnitIds()) {
    if (!IsFreeNearbyUnit(id, frontUnit, leastSize)) continue;
    const int distance = DistanceUnitToHex(id, hex);
    // Adding 1 avoids a division by zero for a unit already on the hex. Attack 600 at distance 2
    // scores 200 and loses to attack 500 at distance 1 with 250, unless only the first can be
    // there soon and gets 30200.
    const int score = weigh(id, distance, ReachScore(id, hex, gAIUnitTable[id].attack / (distance + 1)));
    if (score > bestScore) {
      bestScore = score;
      best = id;
    }
  }
  return best;
}

// The lowest key leaves first. An HQ counts 1 and a unit of another front at most 2, so a unit of
// the given front with attack 300 is chosen only after them. Locked units and fully prepared
// construction units are kept out altogether.
int ThinningKey(UnitId id, int front) {
  const unit_s& unit = gUnits[id];
  if (AIUnitStatus(id) == UnitStatus::AiLocked || (unit.hq == kHqConstruction && unit.comPrep >= kFullPreparation)) {
    return kNeverThinned;
  }
  if (unit.hq > kHqNone) return 1;
  const int key = gAIUnitTable[id].attack;
  return front > 0 && unit.front != front && key > 1 ? 2 : key;
}

// Whether a unit may be taken at once, without weighing it against the others.
bool IsQuickChoice(UnitId id, Hex hex, int leastSize, int pass, bool touchesEnemy) {
  const unit_s& unit = gUnits[id];
  // With the motorized allowance at 0 or below there are no quick choices, and each unit has to go
  // through Passes and Score. Artillery is refused here only for a target at the enemy, but by
  // Passes in every search that is not strict.
  return gAIMotorizedAllowance > 0 && unit.frozen == 0 && !IsUnitInTheaterBox(id) && !IsTaskedOrLocked(id) &&
         CanUnitEnterHex(id, hex) && (unit.moved == 0 || pass >= 1) && unit.cur > DistanceUnitToHex(id, hex) &&
         !(touchesEnemy && IsArtilleryTypeUnit(id)) && UnitSizeValue(id) >= leastSize;
}

struct NearestSearch {
  Hex hex;
  int leastSize;
  bool strict;
  int sparePoints;
  bool touchesEnemy;

  bool Passes(UnitId id, int pass) const {
    const unit_s& unit = gUnits[id];
    const int distance = DistanceUnitToHex(id, hex);
    // A unit that has moved is weighed only in pass 2; a strict search also asks for full moves
    // until then.
    if (AIUnitStatus(id) == UnitStatus::Reserve || (unit.moved > 0 && pass != 2)) return false;
    if (gAIMotorizedAllowance <= 0 && (unit.motorized > 0 || ToeOf(unit).type == kToeTypeCavalry)) return false;
    if (unit.cur <= 0) return false;
    if (strict && pass <= 1 && unit.cur != unit.move) return false;
    // With distance 4 and sparePoints 2, a unit needs 6 moves.
    if (!strict && (unit.cur < distance + sparePoints || IsArtilleryTypeUnit(id))) return false;
    return UnitSizeValue(id) >= leastSize && unit.frozen == 0 && !IsUnitInTheaterBox(id) && unit.hqSupply >= 0 &&
           CanUnitEnterHex(id, hex) && !IsTaskedOrLocked(id) && IsHexTraced(unit.hex());
  }

  int Score(UnitId id) const {
    const unit_s& unit = gUnits[id];
    const int distance = DistanceUnitToHex(id, hex);
    // The lowest score wins. In a strict search a unit with 12 moves, 3 hexes away and 5 from the
    // enemy scores 300 - 12 - 3 - 5 = 280, so more moves and a remoter enemy help. Standing in an
    // enemy zone makes it 2800, beyond kNoScore, which rules it out.
    const int score = strict ? 300 - unit.cur - distance - UnitEnemyDistance(id, 12) : distance;
    return HexInEnemyZoc(unit.hex(), unit.player) ? score * 10 : score;
  }
};

}  // namespace

void HoldUnitsInHex(Hex hex) {
  const hexUnitList_s units = CombatUnitsIn(hex);
  for (UnitId id : units.Ids()) {
    if (AIUnitStatus(id) == UnitStatus::AiLocked) continue;
    unit_s& unit = gUnits[id];
    SetAIUnitStatus(id, UnitStatus::AiTasked);
    // Spent moves, like the tasked status, keep the pickers from drawing the unit away again.
    SpendMoves(unit);
    if (unit.moved == 0) unit.comPrep = kFullPreparation;
  }
}

void DisbandType20UnitsInHex(Hex hex) {
  if (!IsHexTraced(hex)) return;
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  for (UnitId id : units.Ids()) {
    const unit_s& unit = gUnits[id];
    const bool builtIn = unit.type >= kFirstBuiltInFortLine && unit.type <= kLastBuiltInFortLine;
    if (ToeOf(unit).type == kToeTypeFort && !IsCityFort(unit) && !builtIn) DisbandUnit(id);
  }
}

void AIThinStackInHex(Hex hex, Side side, int front) {
  hexUnitList_s units;
  if (ListSideUnitsInHex(hex, side, &units) < 3) return;
  UnitId chosen = 0;
  // Starting one below kNeverThinned keeps the protected units out, since a key must be lower to
  // be chosen. Of equal keys the first listed is taken.
  int best = kNeverThinned - 1;
  for (UnitId id : units.Ids()) {
    const unit_s& unit = gUnits[id];
    const int key = ThinningKey(id, front);
    if (key >= best || IsCityFort(unit) || ToeOf(unit).type == kToeTypeFort) continue;
    best = key;
    chosen = id;
  }
  if (chosen == 0) return;
  const Hex rest = FindPlacementHexNear(hex, side, kThinningPlacementMode, kThinningRadius, 0);
  if (rest == Hex{0, 0}) return;
  AIRelocateUnit(chosen, rest, false);
  unit_s& unit = gUnits[chosen];
  SpendMoves(unit);
  unit.loaded = kLoadedNone;
  unit.detect = unit.maxDetect = 0;
  unit.routed = 0;
  if (unit.comPrep < 50) unit.comPrep += 25;
  // The choice matters later: NearestSearch::Passes turns down units in reserve but does not test
  // for refit.
  const bool rested = IsUnitAtFullStrength(chosen) && unit.morale > 49;
  SetAIUnitStatus(chosen, rested ? UnitStatus::Reserve : UnitStatus::Refit);
}

UnitId PickUnitForHexByStrength(Hex hex, UnitId frontUnit, int leastSize) {
  const Side side = gGame.side;
  // At 110 percent or more, units with too few moves for the distance may be chosen as well. A
  // least size of 1 lifts this limit and also the one that keeps units of the non-Axis side in
  // place while they touch the enemy.
  const bool favoured = SideLevelPercent(side) >= 110;
  return StrongestFor(hex, frontUnit, leastSize, [&](UnitId id, int distance, int score) {
    const unit_s& unit = gUnits[id];
    if (!favoured && unit.cur < distance && leastSize != 1) return 0;
    if (side != kSideAxis && leastSize != 1 && HexAdjacentToEnemyHex(unit.hex(), side)) return 0;
    return score;
  });
}

UnitId PickUnitForHexByDistance(Hex hex, UnitId frontUnit, int leastSize) {
  const UnitId best = StrongestFor(hex, frontUnit, leastSize, [hex](UnitId id, int distance, int score) {
    const unit_s& unit = gUnits[id];
    // Distance is a gate here, since a unit 4 hexes away needs at least 5 moves; the ranking is
    // still attack over distance.
    if (distance >= unit.cur || !CanUnitEnterHex(id, hex)) return 0;
    // A unit standing on a hex in the no-go cache gets ten times the score, so it tends to be
    // drawn off first.
    return gAINoGoCache.get(unit.hex()) ? score * 10 : score;
  });
  if (best > 0) {
    gUnits[best].tx = hex.x;
    gUnits[best].ty = hex.y;
  }
  return best;
}

UnitId FindNearestFreeUnitForHex(Hex hex, UnitId frontUnit, int leastSize, bool strict, int sparePoints) {
  const NearestSearch search{hex, leastSize, strict, sparePoints, HexAdjacentToEnemyHex(hex, gGame.side)};
  // A later pass runs only when the earlier ones found nobody, so a search that is not strict
  // takes a suitable unmoved unit before one that has moved.
  for (int pass = 0; pass <= 4; ++pass) {
    UnitId best = 0;
    int bestScore = kNoScore;
    for (UnitId id : UnitIds()) {
      if (!IsOwnFrontUnit(id, frontUnit, false)) continue;
      // The first quick choice in unit order ends the search at once, whatever was scored before
      // it, and sparePoints is not asked of it.
      if (!strict && IsQuickChoice(id, hex, leastSize, pass, search.touchesEnemy)) return id;
      if (!search.Passes(id, pass) || !IsUnitNotEncircled(id)) continue;
      const int score = search.Score(id);
      if (score < bestScore) {
        bestScore = score;
        best = id;
      }
    }
    if (best > 0) return best;
  }
  return 0;
}

}  // namespace qv
