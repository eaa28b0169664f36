#pragma once

// The search behind every path: it spreads a budget from the start over gSearchGrid, always from the hex with the
// most left, and a path is then read back from the target along the rising budgets.

#include <algorithm>
#include <climits>
#include <optional>

#include "game/rules/hex/hexsides.h"
#include "game/rules/move/open_list.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/search_grid.h"

namespace qv {

// The cost that a search gives to a step that may not be made.
inline constexpr int kClosedStep = INT_MAX;
// The searches give up on a path of more hexes than this, except along the rail.
inline constexpr int kLongestPath = 299;
// The target of a search that is only run for the range that it leaves in the grid.
inline constexpr Hex kNoTarget{-1, -1};

struct SearchLimits {
  // No step costs less, so a step that could not improve its hex at this price is never priced.
  int cheapestStep = 1;
  // The search is overrun when a hex would go beyond this place in the open list, or the list is longer than that.
  int lastPlace = INT_MAX;
  int longestList = INT_MAX;
  // Once the target is reached, cheaper ways are sought until this many hexes are open; with 0 it ends at once.
  int settleAt = 0;
  // It also ends once no cheaper way to the target is left, which changes no path but leaves less in the grid.
  bool endsAtCheapest = false;
  // Hexes nearer the target go first, at a cost of 1 a hex. Those that a cheapest way can use get the same budgets.
  bool aimed = false;
  // With more hexes open than this, the target counts as out of reach.
  int widestFront = INT_MAX;
};

// The `settleAt` of a search that is asked to go on until `wanted` hexes are open: none goes on beyond 128.
constexpr int SettlingCount(int wanted) { return std::clamp(wanted, 1, 129); }

enum class SearchEnd { Reached, OutOfReach, Overrun };

class BestFirstSearch {
 public:
  // Clears the search grid.
  BestFirstSearch(Hex start, Hex target, int budget, const SearchLimits& limits);

  // `stepCost(Hexside)` prices a step. `shortcut(Hex)` may name a distant hex that a cost of 1 leads to.
  template <class StepCost, class Shortcut>
  SearchEnd Run(StepCost stepCost, Shortcut shortcut) {
    // The neighbours below are read and written without the checks, which needs the cells.
    if (!open_.Empty()) gSearchGrid.MakeCells();
    while (!open_.Empty() && !end_) {
      OpenHex from = open_.Pop();
      if (reached_ && limits_.endsAtCheapest && from.budget < gSearchGrid.Budget(target_)) break;
      from.budget += Handicap(from.hex);
      if (const std::optional<Hex> far = shortcut(from.hex)) Offer(*far, from.budget - 1);
#pragma GCC unroll 6  // so that the sides stay in the registers instead of being laid out in memory for each hex
      for (const Hexside& step : Hexsides(from.hex)) {
        if (end_ || !SearchGrid::Contains(step.to)) continue;
        const int held = gSearchGrid.BudgetOnGrid(step.to);
        if (held >= from.budget - limits_.cheapestStep) continue;
        const int cost = stepCost(step);
        if (cost != kClosedStep) OfferOnGrid(step.to, from.budget - cost, held);
      }
      if (!end_) CheckOpenCount();
    }
    return end_.value_or(reached_ ? SearchEnd::Reached : SearchEnd::OutOfReach);
  }

  template <class StepCost>
  SearchEnd Run(StepCost stepCost) {
    return Run(stepCost, [](Hex) { return std::optional<Hex>(); });
  }

  int OpenCount() const { return open_.Size(); }

  // The way from the target back to the start, which is left out. `previous(Hex)` gives each hex's forerunner, if it
  // has one. Empty when the way breaks off or has more than `longest` hexes.
  template <class Previous>
  HexPath TraceBack(int longest, Previous previous) const {
    HexPath path;
    for (std::optional<Hex> hex = target_; hex != start_; hex = previous(*hex)) {
      if (!hex || static_cast<int>(path.size()) >= longest) return {};
      path.push_back(*hex);
    }
    return path;
  }

 private:
  int Handicap(Hex hex) const { return limits_.aimed ? HexGridDistance(hex, target_) : 0; }

  // Both are asked for at every step, so they are written here, where the searches can take them in.
  void Offer(Hex hex, int budget) {
    if (budget <= gSearchGrid.Budget(hex)) return;
    gSearchGrid.SetBudget(hex, budget);
    Reach(hex, budget);
  }

  // Offer, for a neighbour on the grid whose budget there is `held`.
  void OfferOnGrid(Hex hex, int budget, int held) {
    if (budget <= held) return;
    gSearchGrid.SetBudgetOnGrid(hex, budget);
    Reach(hex, budget);
  }

  // The hex has its budget on the grid, and the search goes on from it unless that ends the search.
  void Reach(Hex hex, int budget) {
    if (hex == target_) reached_ = true;
    if (reached_ && limits_.settleAt == 0) {
      end_ = SearchEnd::Reached;
    } else if (open_.Size() > limits_.longestList || open_.WouldInsertBeyond(limits_.lastPlace, budget)) {
      end_ = SearchEnd::Overrun;
    } else {
      open_.Push(hex, budget - Handicap(hex));
    }
  }

  void CheckOpenCount() {
    if (reached_ && open_.Size() >= limits_.settleAt) {
      end_ = SearchEnd::Reached;
    } else if (open_.Size() > limits_.widestFront) {
      end_ = SearchEnd::OutOfReach;
    }
  }

  Hex start_;
  Hex target_;
  SearchLimits limits_;
  OpenList open_;
  bool reached_ = false;
  std::optional<SearchEnd> end_;
};

// Among the reached neighbours whose step into `hex` passes `accept(Hexside)`, the first with the most budget.
template <class Accept>
std::optional<Hex> RichestNeighbour(Hex hex, Accept accept) {
  std::optional<Hex> richest;
  int most = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    const int budget = gSearchGrid.Budget(edge.to);
    if (budget > most && accept(edge.Reversed())) {
      richest = edge.to;
      most = budget;
    }
  }
  return richest;
}

// How much less budget the last search had left after the step than before it.
inline int BudgetSpentOn(const Hexside& step) { return gSearchGrid.Budget(step.from) - gSearchGrid.Budget(step.to); }

// The rail damage from which a line is cut; below it, it has just been repaired.
inline constexpr int kRailOutOfUse = 2;

// The table cost of a terrain with the hex's roads, for a planner that has no unit in mind.
int PlannedTerrainCost(int terrain, Hex hex);
// What a planner pays for a hex of rail, which rises with the traffic on it.
int RailTrafficCost(Hex hex);
// Whether the side's rail leaves the one hex and enters the other across the step's hexside.
bool RailJoins(const Hexside& step, Side side);

// Every public search starts here: waits for the supply floods, and empties the caller's path and the path list.
void BeginPathSearch(HexPath* path);
// Hands a path to the caller and to the path list, and returns its length.
int DeliverPath(HexPath found, HexPath* path);

}  // namespace qv
