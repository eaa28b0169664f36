// The ways that the logistics phase and the computer opponent plan for the side to move, with no unit in mind.

#include "game/ai/hex_values.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kLastLandPlace = 1994;
constexpr int kEnemyZocSurcharge = 8;
constexpr int kFullStackSurcharge = 9;
// While fewer hexes than this are open there is no way round a full stack, and it costs nothing extra.
constexpr int kOpenHexesForDetour = 3;

// Prices a step for the side to move as if for a motorized unit. A mountain hex entered along the
// side's own rail counts as rough, and interdiction comes on top of the terrain.
int LandTerrainCost(const Hexside& step) {
  int terrain = HexTerrain(step.to);
  if (terrain == kTerrainMountain && HexsideHasOwnRail(step.from, step.to)) terrain = kTerrainRough;
  return PlannedTerrainCost(terrain, step.to) + InterdictionMoveCost(step.to, gGame.side, kMoveClassMotorized);
}

// What the mode adds for a hex, or kClosedStep.
int LandModeSurcharge(Hex hex, int mode, int openHexes) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  // Full means three or more units of the current side. With three hexes open such a hex costs 9
  // more, with two open nothing.
  const auto crowding = [&] {
    const bool full = ListUnitsInHex(hex, SideFilter::Current) >= kStackingLimit;
    return full && openHexes >= kOpenHexesForDetour ? kFullStackSurcharge : 0;
  };
  switch (mode) {
    case kLandPathIgnoreStacks: return 0;
    case kLandPathAvoidZoc: return HexInEnemyZoc(hex, side) ? kClosedStep : 0;
    case kLandPathAvoidEnemyUnits: return HexHasSideCombatUnit(hex, enemy) ? kClosedStep : 0;
    // Enemy combat units close the hex here, while a zone of control only makes it dear: 8 more,
    // or 17 when the hex is also full.
    case kLandPathShunZoc:
      if (HexHasSideCombatUnit(hex, enemy)) return kClosedStep;
      return (HexInEnemyZoc(hex, side) ? kEnemyZocSurcharge : 0) + crowding();
    case kLandPathOwnGround: return HexController(hex) == enemy ? kClosedStep : 0;
    // Threshold 0 rules out the flat rating for outnumbered units, so the reckoned strength on the
    // hex and around it is weighed.
    case kLandPathWeighEnemies: return HexEnemyStrengthAround(hex, enemy, 0);
    case kLandPathAlongFront: return (HexAdjacentToEnemyHex(hex, side) ? 0 : 1) + crowding();
    default: return crowding();
  }
}

int LandStepCost(const Hexside& step, int mode, int openHexes) {
  if (HexIsWater(step.to) || !IsHexOnMap(step.to)) return kClosedStep;
  const int surcharge = LandModeSurcharge(step.to, mode, openHexes);
  // Tested before the sum, since kClosedStep with a step's cost added would no longer compare
  // equal to kClosedStep.
  if (surcharge == kClosedStep) return kClosedStep;
  // Counting steps still takes the default surcharge, so a step onto a full stack can cost 10
  // rather than 1.
  return (mode == kLandPathCountSteps ? 1 : LandTerrainCost(step)) + surcharge;
}

int StrengthOnHex(Hex hex, Side side) {
  if (HexFirstUnit(hex) == 0) return 0;
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, side, &units);
  int strength = 0;
  for (UnitId id : units.Ids()) strength += AIUnitStrengthLevel(id);
  return strength;
}

int DefendedStrengthOnHex(Hex hex, Side side) {
  const int strength = StrengthOnHex(hex, side);
  return strength == 0 ? 0 : strength * HexDefenceValue(hex);
}

}  // namespace

int FindLandPath(Hex from, Hex to, HexPath* path, int mode) {
  BeginPathSearch(path);
  if (!IsHexOnMap(from) || !IsHexOnMap(to)) return kNoPath;
  if (from == to) return 0;

  BestFirstSearch search(from, to, mode, {.cheapestStep = 0, .lastPlace = kLastLandPlace});
  // The open count is read afresh for each step, so the price of entering a full hex can change
  // while the search runs.
  const SearchEnd end = search.Run([&](const Hexside& step) { return LandStepCost(step, mode, search.OpenCount()); });
  if (end != SearchEnd::Reached) return end == SearchEnd::Overrun ? 0 : kNoPath;
  const auto onMap = [](const Hexside& step) { return IsHexOnMap(step.from); };
  return DeliverPath(search.TraceBack(kLongestPath, [&](Hex hex) { return RichestNeighbour(hex, onMap); }), path);
}

// For the side to move this is the bare strength on the hex, without the defence value, the
// neighbours or the threshold.
int HexEnemyStrengthAround(Hex hex, Side side, int threshold) {
  if (side == gGame.side) return StrengthOnHex(hex, side);

  // Reckoned in halves: the hex itself counts double, its neighbours once.
  constexpr int kOutnumberedOdds = 8;
  constexpr int kOutnumberedRating = 6;
  const int own = DefendedStrengthOnHex(hex, side);
  // With threshold 100, a strength of 10 gives 80 and is rated 6 halves, while 13 gives 104 and
  // counts as 26.
  int halves = own > 0 && kOutnumberedOdds * own < threshold ? kOutnumberedRating : 2 * own;
  for (const Hexside& edge : Hexsides(hex)) {
    if (SearchGrid::Contains(edge.to)) halves += threshold > 0 ? 1 : DefendedStrengthOnHex(edge.to, side);
  }
  return halves / 2;
}

}  // namespace qv
