// The way along the rail. A logistics phase asks for thousands, so this search is aimed at its target. It finds the
// path that BestFirstSearch would: that path is read from hexes which this one also settles.

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/path_search.h"

namespace qv {
namespace {

constexpr int kFreshlyRepairedRailCost = 15;

// The open hexes by their prospect: the budget that would be left if the rest of the way were straight and free of
// traffic. One step lowers it by less than the number of buckets, so they can be used round and round.
constexpr int kBuckets = 64;
constinit std::array<std::vector<OpenHex>, kBuckets> gBuckets;

class RailSearch {
 public:
  RailSearch(Hex start, Hex target, int budget) : target_(target), prospect_(budget - StepsLeft(start)) {
    gSearchGrid.Clear();
    for (std::vector<OpenHex>& bucket : gBuckets) bucket.clear();
    Offer(start, budget);
  }

  // Once the target is reached, the hexes with the same prospect are still settled: they may lie on its path.
  bool Run() {
    // The neighbours are read and written without the checks, which needs the cells.
    if (open_ > 0) gSearchGrid.MakeCells();
    for (; open_ > 0 && !reached_; --prospect_) {
      std::vector<OpenHex>& bucket = gBuckets[prospect_ % kBuckets];
      while (!bucket.empty()) {
        const OpenHex from = bucket.back();
        bucket.pop_back();
        --open_;
        if (from.budget == gSearchGrid.Budget(from.hex)) Expand(from);
      }
    }
    return reached_;
  }

 private:
  int StepsLeft(Hex hex) const { return target_ == kNoTarget ? 0 : MapHexSteps(hex, target_); }

  void Offer(Hex hex, int budget) {
    const int prospect = budget - StepsLeft(hex);
    if (prospect < 1 || budget <= gSearchGrid.Budget(hex)) return;
    gSearchGrid.SetBudget(hex, budget);
    Open(hex, budget, prospect);
  }

  // Offer, for a neighbour on the grid whose budget there is `held`.
  void OfferOnGrid(Hex hex, int budget, int held) {
    const int prospect = budget - StepsLeft(hex);
    if (prospect < 1 || budget <= held) return;
    gSearchGrid.SetBudgetOnGrid(hex, budget);
    Open(hex, budget, prospect);
  }

  void Open(Hex hex, int budget, int prospect) {
    gBuckets[prospect % kBuckets].push_back({hex, budget});
    ++open_;
  }

  static bool IsOpenFrom(const Hexside& step) {
    const hexData_s& next = gHexes[step.to];
    return next.railDamage < kRailOutOfUse && (next.rail.get(gGame.side) >> OppositeDirection(step.direction) & 1) != 0;
  }

  void Expand(const OpenHex& from) {
    const hexData_s& here = gHexes[from.hex];
    const std::array<Hexside, kDirectionCount> sides = Hexsides(from.hex);
    for (unsigned exits = here.rail.get(gGame.side) % (1U << kDirectionCount); exits != 0; exits &= exits - 1) {
      const Hexside& step = sides[std::countr_zero(exits)];
      if (!SearchGrid::Contains(step.to)) continue;
      const int held = gSearchGrid.BudgetOnGrid(step.to);
      if (held >= from.budget - 1) continue;
      if (!gGame.mapLimits.Contains(step.to.x, step.to.y) || !IsOpenFrom(step)) continue;
      const int left = from.budget - (here.railDamage == 1 ? kFreshlyRepairedRailCost : RailTrafficCost(step.to));
      if (step.to != target_) {
        OfferOnGrid(step.to, left, held);
      } else if (left > 0) {
        gSearchGrid.SetBudgetOnGrid(target_, std::max(left, held));
        reached_ = true;
      }
    }
  }

  Hex target_;
  int prospect_;  // of the hexes being expanded
  int open_ = 0;
  bool reached_ = false;
};

// Cut rail can be neither the start nor the end of a line, nor lie on it.
bool IsRailCut(Hex hex) { return gHexes[hex].railDamage >= kRailOutOfUse; }

}  // namespace

void FindRailRange(Hex from, int budget) {
  BeginPathSearch(nullptr);
  RailSearch(from, kNoTarget, SearchGrid::Contains(from) && !IsRailCut(from) ? budget : 0).Run();
}

int FindRailPath(Hex from, Hex to, HexPath* path, int budget) {
  BeginPathSearch(path);
  if (from == to) return 0;
  if (!SearchGrid::Contains(from) || !SearchGrid::Contains(to) || !HexHasRail(from) || !HexHasRail(to)) return kNoPath;
  if (IsRailCut(from) || IsRailCut(to) || !RailSearch(from, to, budget).Run()) return kNoPath;
  const auto joined = [](const Hexside& step) { return RailJoins(step, gGame.side); };
  HexPath line;
  for (Hex hex = to; hex != from; hex = RichestNeighbour(hex, joined).value_or(from)) line.push_back(hex);
  return DeliverPath(std::move(line), path);
}

}  // namespace qv
