// The way that an attack of an order script would take, for the scenario's designer to see.
#include <algorithm>

#include "game/ai/computer_turn.h"
#include "game/ai/core/area_strength.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kScriptMark = 7;
constexpr int kBudget = 9990;
constexpr int kLastOpenPlace = 9994;
constexpr int kLongestScriptPath = 99;
constexpr int kOwnGroundCost = 99;
constexpr int kShunnedCost = 999;

int GroundCost(const Hexside& step) {
  const bool byPass = HexTerrain(step.to) == kTerrainMountain && HexsideHasOwnRail(step.from, step.to);
  return PlannedTerrainCost(byPass ? kTerrainRough : HexTerrain(step.to), step.to) +
         InterdictionMoveCost(step.from, gGame.side, kMoveClassMotorized) + MoveCostBetweenHexes(0, step.from, step.to);
}

int EnemyGroundCost(Hex hex, int cost) {
  const Side side = gGame.side;
  const bool inRear = !HexAdjacentToEnemyHex(hex, OtherSide(side));
  if (inRear && !HexInEnemyZoc(hex, side)) return cost / 3 + 1;
  hexUnitList_s defenders;
  const int count = ListSideCombatUnitsInHex(hex, OtherSide(side), &defenders);
  if (count == 0) return inRear ? cost / 2 + 1 : cost;
  const int strength = AIUnitDefenceStrength(defenders.ids[0]);
  if (count == 1 && strength < 100) return cost + (inRear ? 2 : 4);
  if (count == 1 && strength < 200) return cost + 5;
  return cost + count + (inRear ? 6 : 9);
}

// On the opening turn the way leads through the weakest part of the enemy's line, and joins ways already marked.
int FrontLineStepCost(const Hexside& step) {
  const Side side = gGame.side;
  const Hex hex = step.to;
  if (gAIMarkGrid[hex] == kScriptMark) return 1;
  const int cost = GroundCost(step) + HexAreaStrength(hex);
  if (OnlyWeakEnemiesAdjacent(hex, side) && !HexInEnemyZoc(hex, side)) return cost / 4 + 1;
  if (HexController(hex) == side) return kOwnGroundCost;
  return std::max(HexController(hex) == OtherSide(side) ? EnemyGroundCost(hex, cost) : cost, 1);
}

int LaterStepCost(const Hexside& step, Hex target) {
  if (step.to == target) return 1;
  const bool atHome = HexOwner(step.from) == gGame.side && HexOwner(step.to) == gGame.side;
  return atHome || IsAIRestrictedHexIfEnabled(step.to) ? kShunnedCost : GroundCost(step);
}

HexPath FindScriptPath(Hex from, Hex to) {
  HexPath path;
  BeginPathSearch(&path);
  if (from == to || !IsHexOnMap(from) || !IsHexOnMap(to)) return path;
  BestFirstSearch search(from, to, kBudget, {.cheapestStep = 0, .lastPlace = kLastOpenPlace});
  const SearchEnd end = search.Run([to](const Hexside& step) {
    if (!IsHexOnMap(step.to)) return kClosedStep;
    return gGame.turn == 1 ? FrontLineStepCost(step) : LaterStepCost(step, to);
  });
  if (end != SearchEnd::Reached) return path;
  const auto onMap = [](const Hexside& step) { return IsHexOnMap(step.from); };
  DeliverPath(search.TraceBack(kLongestScriptPath, [&](Hex hex) { return RichestNeighbour(hex, onMap); }), &path);
  return path;
}

}  // namespace

bool MarkScriptPath(Hex from, Hex to) {
  HexPath path = FindScriptPath(from, to);
  if (path.empty()) return false;
  path.push_back(from);
  for (Hex hex : path) {
    if (gEditorActive || HexController(hex) == OtherSide(gGame.side)) gAIMarkGrid[hex] = kScriptMark;
  }
  return true;
}

}  // namespace qv
