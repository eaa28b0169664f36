#include <algorithm>

#include "game/ai/assists/opponent_services.h"
#include "game/ai/grids.h"
#include "game/ai/operations/unit_placement.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/search_grid.h"

namespace qv {
namespace {

// Track that a repair has just reached stays closed until it is back in use.
constexpr int kTrackClosed = 1;
constexpr int kDamagedTrack = 2;
constexpr int kMostOpenEntries = 999;

struct OpenEntry {
  Hex hex;
  int remaining;
};

// The cost of a step beyond the lowest band of budget (where every step costs 1), for the middle band (10,701 to
// 10,900) and the high one, by whether the origin's track is usable, the track stepped on is damaged and the hex
// has a neighbour on the side's own rail.
struct BandCosts {
  int middle;
  int high;
};

int StepCost(int budget, bool usableOrigin, bool damaged, bool ownNeighbour) {
  if (budget <= 10'700) return 1;
  BandCosts costs{};
  if (damaged && ownNeighbour) {
    costs = usableOrigin ? BandCosts{1, 1} : BandCosts{2, 2};
  } else if (damaged) {
    costs = usableOrigin ? BandCosts{3, 5} : BandCosts{4, 5};
  } else {
    costs = usableOrigin ? BandCosts{5, 3} : BandCosts{6, 4};
  }
  return budget <= 10'900 ? costs.middle : costs.high;
}

bool RailLeads(const Hexside& edge, Side side, Side enemy) {
  const hexData_s& hex = gHexes.get(edge.from);
  const int bit = 1 << edge.direction;
  return ((hex.rail[side] | hex.rail[enemy]) & bit) != 0 && gHexes.get(edge.to).railDamage != kTrackClosed;
}

class RailRouteSearch {
 public:
  RailRouteSearch(Hex origin, Hex goal, int budget)
      : origin_(origin),
        goal_(goal),
        budget_(budget),
        side_(gGame.side),
        enemy_(OtherSide(side_)),
        usableOrigin_(gHexes.get(origin).railUsable != 0),
        best_(origin),
        bestDistance_(MapHexSteps(origin, goal)) {}

  int Run(std::vector<Hex>& path) {
    path.clear();
    gAIPathGrid.clear();
    ClearPathItems();
    gAIPathGrid[origin_].budget = budget_;
    if (origin_ == goal_) return 0;
    open_.push_back({origin_, budget_});
    while (!open_.empty()) {
      const OpenEntry entry = open_.back();
      open_.pop_back();
      for (const Hexside& edge : Hexsides(entry.hex)) {
        if (!RailLeads(edge, side_, enemy_)) continue;
        const int remaining = entry.remaining - Cost(edge.to);
        if (!IsOpenStep(edge.to, remaining)) continue;
        gAIPathGrid[edge.to].budget = remaining;
        if (const int distance = MapHexSteps(edge.to, goal_); distance < bestDistance_) {
          bestDistance_ = distance;
          best_ = edge.to;
        }
        if (edge.to == goal_) return BuildPath(goal_, path);
        if (!Insert({edge.to, remaining})) return 0;
      }
    }
    return best_ == origin_ ? -1 : BuildPath(best_, path);
  }

 private:
  int Cost(Hex hex) const {
    const bool damaged = gHexes.get(hex).railDamage >= kDamagedTrack;
    return StepCost(budget_, usableOrigin_, damaged, HasOwnRailNeighbour(hex, side_));
  }

  static bool IsOpenStep(Hex hex, int remaining) {
    return gGame.mapLimits.Contains(hex.x, hex.y) && remaining >= 0 && IsHexOnMap(hex) &&
           gAIPathGrid.get(hex).budget < remaining;
  }

  // After the last entry with no more remaining; false when the list has grown too long.
  bool Insert(const OpenEntry& entry) {
    const auto at = std::upper_bound(open_.begin(), open_.end(), entry.remaining,
                                     [](int remaining, const OpenEntry& other) { return remaining < other.remaining; });
    if (at - open_.begin() > kMostOpenEntries) return false;
    open_.insert(at, entry);
    return true;
  }

  // The neighbour with the most budget left, back toward the origin; (0, 0) when none.
  Hex StepBack(Hex hex) const {
    Hex best{};
    int most = 0;
    for (const Hexside& edge : Hexsides(hex)) {
      if (!IsHexOnMap(edge.to) || !RailLeads(edge, side_, enemy_)) continue;
      if (edge.to == origin_) return origin_;
      if (const int left = gAIPathGrid.get(edge.to).budget; left > most) {
        most = left;
        best = edge.to;
      }
    }
    return best;
  }

  int BuildPath(Hex end, std::vector<Hex>& path) const {
    for (Hex hex = end; hex != origin_;) {
      path.push_back(hex);
      AddPathItem(hex);
      if (static_cast<int>(path.size()) >= budget_) return 0;
      hex = StepBack(hex);
      // A trail that has lost its way back cannot be followed.
      if (hex.x == 0 && hex.y == 0) return 0;
    }
    return static_cast<int>(path.size());
  }

  Hex origin_;
  Hex goal_;
  int budget_;
  Side side_;
  Side enemy_;
  bool usableOrigin_;
  Hex best_;
  int bestDistance_;
  std::vector<OpenEntry> open_;
};

}  // namespace

int FindAIRailRoute(Hex origin, Hex goal, std::vector<Hex>& path, int budget) {
  return RailRouteSearch(origin, goal, budget).Run(path);
}

}  // namespace qv
