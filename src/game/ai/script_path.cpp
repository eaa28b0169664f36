// The way that an attack of an order script would take, for the scenario's designer to see.
#include <algorithm>

#include "game/ai/computer_turn.h"
#include "game/ai/core/area_strength.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/path_searches.h"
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
// Dear but not closed: ten such steps cost as much as the whole budget, so a path can still cross
// a short stretch of shunned ground.
constexpr int kShunnedCost = 999;

int GroundCost(const Hexside& step) {
  // A mountain entered along a railway that crosses this very hexside is priced as rough ground.
  const bool byPass = HexTerrain(step.to) == kTerrainMountain && HexsideHasOwnRail(step.from, step.to);
  return PlannedTerrainCost(byPass ? kTerrainRough : HexTerrain(step.to), step.to) +
         InterdictionMoveCost(step.from, gGame.side, kMoveClassMotorized) + MoveCostBetweenHexes(0, step.from, step.to);
}

int LaterStepCost(const Hexside& step, Hex target) {
  // The last step is cheap whatever the ground, so a target at home or in a restricted hex can
  // still be reached.
  if (step.to == target) return 1;
  // Only a step with both ends on the side's own soil is shunned. This goes by ownership, not by
  // who controls the hex now.
  const bool atHome = HexOwner(step.from) == gGame.side && HexOwner(step.to) == gGame.side;
  return atHome || IsAIRestrictedHexIfEnabled(step.to) ? kShunnedCost : GroundCost(step);
}

HexPath FindScriptPath(Hex from, Hex to) {
  HexPath path;
  BeginPathSearch(&path);
  if (from == to || !IsHexOnMap(from) || !IsHexOnMap(to)) return path;
  // On the opening turn the way leads through the weakest part of the enemy's line, and joins ways already marked.
  if (gGame.turn == 1) {
    FindFrontLinePath(from, to, &path, kBudget);
    return path;
  }
  BestFirstSearch search(from, to, kBudget, {.cheapestStep = 0, .lastPlace = kLastOpenPlace});
  const SearchEnd end = search.Run([to](const Hexside& step) {
    if (!IsHexOnMap(step.to)) return kClosedStep;
    return LaterStepCost(step, to);
  });
  // The path is still empty here, which the caller takes as failure.
  if (end != SearchEnd::Reached) return path;
  const auto onMap = [](const Hexside& step) { return IsHexOnMap(step.from); };
  DeliverPath(search.TraceBack(kLongestScriptPath, [&](Hex hex) { return RichestNeighbour(hex, onMap); }), &path);
  return path;
}

}  // namespace

bool MarkScriptPath(Hex from, Hex to) {
  HexPath path = FindScriptPath(from, to);
  if (path.empty()) return false;
  // The start is added so that it can be marked like the rest of the way.
  path.push_back(from);
  for (Hex hex : path) {
    // The editor shows the whole way, while in play only hexes under enemy control are marked. The
    // result is therefore true even if no hex got a mark.
    if (gEditorActive || HexController(hex) == OtherSide(gGame.side)) gAIMarkGrid[hex] = kScriptMark;
  }
  return true;
}

}  // namespace qv
