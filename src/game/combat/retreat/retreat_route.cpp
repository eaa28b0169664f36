/*
 * Picks the next hex of a retreat one step at a time. ChooseRetreatHex goes through the neighbours
 * of the unit's hex, drops those visited or closed, and keeps the one RetreatHexScore rates
 * highest. Land hexes are rated by a short-lived Refuge, while open sea and ferries have scores of
 * their own. RetreatMoveCost serves twice, first to close a hex and then as a deduction from its
 * score. The unit is not moved here, so the caller must move it and extend the visited list
 * between steps.
 */
#include "game/combat/retreat/retreat_route.h"

#include <algorithm>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kProhibitiveCost = 255;
// Far above the 100 from which a land hex starts, so a unit loaded at sea prefers to stay there.
constexpr int kOpenSeaScore = 999;
constexpr int kEnemySearchRadius = 6;
// With this many enemy-held neighbours, rail and forts are no attraction any more.
constexpr int kNearlySurrounded = 4;
// By direction: each side falls back towards home.
constexpr SidePair<Array<int, kDirectionCount>> kDirectionPenalty = {{{{9, 6, 2, 0, 4, 6}}, {{0, 4, 6, 9, 6, 2}}}};

// How good a hex is for a unit of the side, apart from the way there.
class Refuge {
 public:
  // Everything is counted once, so the object describes the hex only as it was when built. `full_`
  // counts all units present, `combatUnits_` only the side's combat units.
  Refuge(Hex hex, Side side)
      : hex_(hex),
        side_(side),
        enemyNeighbours_(CountAdjacentEnemyUnitHexes(hex, side)),
        combatUnits_(ListSideCombatUnitsInHex(hex, side)),
        full_(ListUnitsInHex(hex) >= kStackingLimit),
        onTheFront_(HexAdjacentToEnemyHex(hex, side)) {}

  // An enemy 3 hexes off gives 130, rail 10 more, a step costing 8 takes it to 132, and shelter to
  // 163; the supply trace and safety are applied after the dangers.
  int Score(int moveCost) const {
    const int score = LessDangers(GroundScore() - moveCost + CompanyScore());
    return score - gSupplyTrace.get(hex_) / kTracePerMovePoint + SafetyBonus();
  }

 private:
  int GroundScore() const {
    const int score = 100 + 10 * DistanceToNearestEnemy(hex_, side_, kEnemySearchRadius);
    if (enemyNeighbours_ >= kNearlySurrounded) return score;
    return score + (gHexes[hex_].rail.get(side_) != 0 ? 10 : 0) + HexFortLevel(hex_);
  }

  // Best of all is an empty hex behind a friend.
  int CompanyScore() const {
    const bool sheltered = HasAdjacentHexWithUnitsOf(hex_, side_) && !onTheFront_ && combatUnits_ == 0 && !full_;
    return sheltered ? 31 : -5 * combatUnits_;
  }

  // Each test looks at the score left by the one before. From 20, three enemy neighbours leave 11
  // and a full hex 1, after which neither zone of control nor adjacent enemies take off more.
  int LessDangers(int score) const {
    const Side enemy = OtherSide(side_);
    if (score > 9) score -= 3 * enemyNeighbours_;
    if (score > 3 && full_) score -= 10;
    if (score > 4 && (gHexControl[hex_].zocBits & ZocBit(enemy)) != 0) score -= 10;
    if (score > 4 && HasAdjacentHexWithUnitsOf(hex_, enemy)) score -= 10;
    return score;
  }

  int SafetyBonus() const {
    if (combatUnits_ >= kStackingLimit) return 0;
    if (IsHexTraced(hex_) && !onTheFront_) return 30;
    return HexInEnemyZoc(hex_, side_) ? 0 : 15;
  }

  Hex hex_;
  Side side_;
  int enemyNeighbours_;
  int combatUnits_;
  bool full_;
  bool onTheFront_;
};

// Tests the side to move and not the unit's enemy, so the retreating unit is taken to belong to
// the other side.
bool HoldsUnitsOfSideToMove(Hex hex) { return ListSideUnitsInHex(hex, gGame.side) > 0; }

bool IsOpenToRetreat(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (!IsHexOnMap(hex) || HoldsUnitsOfSideToMove(hex) || RetreatMoveCost(id, hex) >= kProhibitiveCost) return false;
  return HexController(hex) == unit.player || HexTerrain(hex) == kTerrainFerry ||
         (unit.loaded == kLoadedSea && HexIsWater(hex));
}

}  // namespace

int RetreatMoveCost(UnitId id, Hex to) {
  // Answered before the neighbour test, so a ferry costs 1 from anywhere.
  if (HexTerrain(to) == kTerrainFerry) return 1;
  const unit_s& unit = gUnits[id];
  if (!IsNeighbourHex(unit.hex(), to) || HoldsUnitsOfSideToMove(to)) return kImpassableCost;

  const int moveClass = UnitMoveClass(id);
  const int terrain = HexTerrain(to) == kTerrainSwamp && IsHexZoneFrozen(to) ? kTerrainForest : HexTerrain(to);
  int cost = TerrainMoveCostForUnit(terrain, moveClass, id, to) + InterdictionMoveCost(to, unit.player, moveClass) +
             WeatherMoveCost(moveClass, to);
  // In the opening turn enemy control and zones of control do not hinder a retreat. Otherwise
  // going from one enemy zone to another adds 4, and entering one from outside adds 1.
  if (!IsOpeningTurnJune1941()) {
    if (HexController(to) == OtherSide(unit.player)) return kImpassableCost;
    if (HexInEnemyZoc(to, unit.player)) cost += HexInEnemyZoc(unit.hex(), unit.player) ? 4 : 1;
  }
  return std::min(kImpassableCost, cost + MoveCostBetweenHexes(id, unit.hex(), to));
}

std::optional<int> RetreatHexScore(UnitId id, const Hexside& step) {
  const Side side = gUnits[id].player;
  if (gUnits[id].loaded == kLoadedSea && IsWaterHexWithSeaZone(step.to)) {
    return kOpenSeaScore - CountAdjacentEnemyHexes(step.to, side);
  }
  if (!CanUnitEnterHex(id, step.to)) return std::nullopt;
  if (HexTerrain(step.to) == kTerrainFerry) {
    // A ferry with a landing scores just 1, so it is taken only when the land hexes rate no
    // better.
    return FerryLandingHex(side, step.from, step.to) ? std::optional(1) : std::nullopt;
  }
  return Refuge(step.to, side).Score(RetreatMoveCost(id, step.to)) - kDirectionPenalty.get(side)[step.direction];
}

std::optional<Hex> FerryLandingHex(Side side, Hex from, Hex ferry) {
  if (HexTerrain(ferry) != kTerrainFerry) return std::nullopt;
  std::optional<Hex> landing;
  for (const Hexside& edge : Hexsides(ferry)) {
    if (edge.to == from || !IsHexOnMap(edge.to) || HexIsWater(edge.to) || HexController(edge.to) != side) continue;
    if (HexHasPort(edge.to)) return edge.to;
    // Without a port the last suitable shore found is used, as each one overwrites the one before.
    landing = edge.to;
  }
  return landing;
}

std::optional<Hex> ChooseRetreatHex(UnitId unit, std::span<const Hex> visited) {
  std::optional<Hex> best;
  // Low enough for a hex with a negative score to be chosen when nothing better is open. Ties go
  // to the hexside met first.
  int bestScore = -9999;
  for (const Hexside& step : Hexsides(gUnits[unit].hex())) {
    if (std::ranges::count(visited, step.to) > 0 || !IsOpenToRetreat(unit, step.to)) continue;
    if (const std::optional<int> score = RetreatHexScore(unit, step); score && *score > bestScore) {
      best = step.to;
      bestScore = *score;
    }
  }
  return best;
}

}  // namespace qv
