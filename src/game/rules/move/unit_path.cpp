// One unit's way overland, and the cache of such ways.

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/flood_queue.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

constexpr int kLongestOpenList = 994;
// Beyond this the plain search may fill its list and give up, which an aimed one would not show.
constexpr int kFarthestAimedTarget = 60;
// North of this row and east of this column, supply costs are reckoned across the water too.
constexpr int kArcticLastRow = 19;
constexpr int kArcticFirstColumn = 56;

struct PathQuery {
  int fromX, fromY, toX, toY;
  UnitId unit;
  // The scratch units stand in for many others, so their id alone does not say who is asking.
  Side side;
  int moveClass;
  int budget;
  int mode;

  Hex From() const { return {fromX, fromY}; }
  Hex To() const { return {toX, toY}; }
  friend auto operator<=>(const PathQuery&, const PathQuery&) = default;
};

struct PathAnswer {
  int result = kNoPath;
  HexPath path;
};

std::map<PathQuery, PathAnswer>& PathCache() {
  static std::map<PathQuery, PathAnswer> cache;
  return cache;
}

bool KeepsToOwnGround(int mode) {
  return mode == kMovePathOwnGroundQuick || mode == kMovePathOwnGround || mode == kMovePathCostOnly;
}

bool IsArcticSeaStep(const Hexside& step) {
  return step.to.x >= kArcticFirstColumn && step.to.y <= kArcticLastRow &&
         (HexTerrain(step.from) == kTerrainWater || HexTerrain(step.to) == kTerrainWater);
}

// The prices of the steps of one unit, while a RememberedStepPrices lives. Each hex holds those of its six sides, and
// counts only while it bears the generation of the prices. Prices begun while others live hold until they end; then
// the others count again, apart from the hexes that the later ones took over.
// A unit that stays put sees nothing change while its prices live, so the zones of control that pricing its steps
// asks about are remembered as well, and so are the prices of its steps taken backwards, by which its ways are read.
// Those are kept apart, so that asking for them takes over no hex from the prices begun before.
// While a side's zones are shared, what its units that stay put learn of them is kept from one unit's prices to the
// next, and forgotten when the sharing ends or zones of the other side are asked for.
class StepPrices {
 public:
  void ShareZones(Side side) {
    sharingSide_ = side;
    zonesKeptFor_.reset();
  }
  void StopSharingZones() {
    sharingSide_.reset();
    zonesKeptFor_.reset();
  }

  void Begin(UnitId unit, Side side, std::optional<Hex> post) {
    if (cells_.empty()) {
      cells_.resize(MapGrid<int>::size());
      backwardCells_.resize(MapGrid<int>::size());
    }
    if (++lastGeneration_ == 0) {
      std::ranges::fill(cells_, Cell{});
      std::ranges::fill(backwardCells_, Cell{});
      lastGeneration_ = 1;
    }
    open_.push_back({unit, side, post, lastGeneration_});
    StartZonesAgain();
  }
  void End() {
    open_.pop_back();
    StartZonesAgain();
  }

  // How the prices serve one search of a unit's. Nothing that this depends on changes while the search runs, so it
  // is worked out once for the whole of it.
  struct Asker {
    UnitId unit;
    bool remembered;  // the latest prices are the unit's
    bool staysPut;    // and it stands where they began
  };

  Asker For(UnitId unit) const {
    const bool remembered =
        !open_.empty() && unit == open_.back().unit && unit != 0 && gUnits[unit].player == open_.back().side;
    return {unit, remembered, remembered && StaysPut(unit)};
  }

  // A price already remembered is asked for at nearly every step of every search, and is read where it is asked for;
  // working out one to remember is not.
  [[gnu::always_inline]] int Of(const Asker& asker, const Hexside& step) {
    if (!Remembers(asker, step)) return UnitMoveCostFrom(asker.unit, step.to, true, step.from);
    Cell& cell = cells_[CellIndex(step.from)];
    if (cell.generation == open_.back().generation && (cell.known & DirectionBit(step)) != 0) {
      return cell.cost[static_cast<std::size_t>(step.direction)];
    }
    return Learn(asker, step, cell);
  }

  // What UnitMoveCostInto asks for the step into `step.to`.
  int BackwardOf(const Asker& asker, const Hexside& step) {
    if (!asker.staysPut || !MapGrid<int>::contains(step.from)) {
      return UnitMoveCostInto(asker.unit, step.from, false, step.to);
    }
    return Remembered(backwardCells_, step, [&] { return UnitMoveCostInto(asker.unit, step.from, step.to, zones_); });
  }

 private:
  struct Cell {
    std::uint32_t generation = 0;
    std::uint8_t known = 0;  // a bit for each direction priced
    std::array<int, kDirectionCount> cost{};
  };

  struct Prices {
    UnitId unit;
    Side side;
    std::optional<Hex> post;  // where a unit that stays put stands
    std::uint32_t generation;
  };

  // Only the price of a step into a hex that holds units depends on where the unit itself stands, and on those units.
  // So a scratch unit, which is placed anywhere, keeps the rest, though not once it has changed sides.
  static bool Remembers(const Asker& asker, const Hexside& step) {
    return asker.remembered && MapGrid<int>::contains(step.from) &&
           (asker.staysPut || gHexes.get(step.to).firstUnit < 1);
  }

  // The latest prices are those of this unit, which stands where they began.
  bool StaysPut(UnitId unit) const {
    if (open_.empty() || unit != open_.back().unit || !open_.back().post) return false;
    const unit_s& asking = gUnits[unit];
    return asking.player == open_.back().side && asking.hex() == open_.back().post;
  }

  // The zones learnt for other prices, or for these before others began, may no longer hold, unless the side shares
  // them and they were learnt for it while it did.
  void StartZonesAgain() {
    if (open_.empty() || !open_.back().post) return;
    const Side side = open_.back().side;
    if (zonesKeptFor_ == side) return;
    zones_.StartAgain(side);
    zonesKeptFor_ = sharingSide_ == side ? std::optional<Side>(side) : std::nullopt;
  }

  // Prices a step that the latest prices are to remember, in the cell of its hex that Of has found.
  [[gnu::noinline]] int Learn(const Asker& asker, const Hexside& step, Cell& cell) {
    return Remembered(cell, step, [&] { return Price(asker, step); });
  }

  int Price(const Asker& asker, const Hexside& step) {
    if (!asker.staysPut) return UnitMoveCostFrom(asker.unit, step.to, true, step.from);
    return UnitMoveCostFrom(asker.unit, step.to, step.from, zones_);
  }

  static std::size_t CellIndex(Hex hex) { return static_cast<std::size_t>(hex.x * kMapRows + hex.y); }
  static std::uint8_t DirectionBit(const Hexside& step) { return static_cast<std::uint8_t>(1u << step.direction); }

  // The price in the step's cell, worked out by `price()` when the cell does not hold it yet.
  template <class Pricing>
  int Remembered(std::vector<Cell>& cells, const Hexside& step, Pricing price) {
    return Remembered(cells[CellIndex(step.from)], step, price);
  }
  template <class Pricing>
  int Remembered(Cell& cell, const Hexside& step, Pricing price) {
    const std::uint32_t generation = open_.back().generation;
    if (cell.generation != generation) cell = {.generation = generation, .known = 0};
    const std::uint8_t bit = DirectionBit(step);
    if ((cell.known & bit) == 0) {
      cell.cost[static_cast<std::size_t>(step.direction)] = price();
      cell.known |= bit;
    }
    return cell.cost[static_cast<std::size_t>(step.direction)];
  }

  std::vector<Cell> cells_;
  std::vector<Cell> backwardCells_;  // for BackwardOf
  std::uint32_t lastGeneration_ = 0;
  std::vector<Prices> open_;  // the latest last
  RememberedZones zones_;     // for the latest, when it stays put
  std::optional<Side> sharingSide_;
  std::optional<Side> zonesKeptFor_;  // the sharing side, once zones_ holds what it has learnt
};

// Asked for at every step of every search, so made before any code runs rather than on first use.
constinit StepPrices gRememberedPrices;

using Asker = StepPrices::Asker;

// Taken into the search loop, like the remembered prices that it reads.
[[gnu::always_inline]] inline int StepCost(const PathQuery& query, const Asker& asker, const Hexside& step) {
  if (KeepsToOwnGround(query.mode) && HexController(step.to) == OtherSide(query.side)) return kClosedStep;
  if (!gGame.mapLimits.Contains(step.to.x, step.to.y)) return kClosedStep;
  if (query.mode == kMovePathCostOnly && IsArcticSeaStep(step)) return 1;
  const int cost = gRememberedPrices.Of(asker, step);
  return cost < kImpassableCost ? cost : kClosedStep;
}

// The richest neighbour from which the price of the step agrees with the budgets found.
std::optional<Hex> PaidForerunner(Hex hex, const Asker& asker) {
  return RichestNeighbour(
      hex, [&asker](const Hexside& step) { return BudgetSpentOn(step) >= gRememberedPrices.BackwardOf(asker, step); });
}

// Failing such steps, follows the budgets alone.
HexPath TraceWay(const BestFirstSearch& search, const Asker& asker) {
  HexPath path = search.TraceBack(kMaxMovePath, [&asker](Hex hex) { return PaidForerunner(hex, asker); });
  if (!path.empty()) return path;
  const auto anyStep = [](const Hexside&) { return true; };
  return search.TraceBack(kMaxMovePath, [&](Hex hex) { return RichestNeighbour(hex, anyStep); });
}

// The plain search may stop with the way by which it first reaches the target, from a richest neighbour. True when
// that is a cheapest way too, so that it does not matter where it stops.
bool IsFirstWayCheapest(const PathQuery& query, const Asker& asker) {
  const std::optional<Hex> last = PaidForerunner(query.To(), asker);
  return last && !AnyHexside(query.To(), [&](const Hexside& edge) {
           if (gSearchGrid.Budget(edge.to) < gSearchGrid.Budget(*last)) return false;
           const int cost = StepCost(query, asker, edge.Reversed());
           return cost != kClosedStep && cost != BudgetSpentOn(edge.Reversed());
         });
}

PathAnswer ReadAnswer(const BestFirstSearch& search, const PathQuery& query, const Asker& asker) {
  if (query.mode == kMovePathCostOnly) return {query.budget - gSearchGrid.Budget(query.To()), {}};
  const HexPath path = TraceWay(search, asker);
  return {path.empty() ? kNoPath : static_cast<int>(path.size()), path};
}

// A search aimed at the target is several times quicker, and nearly always shows what the plain one would find.
PathAnswer Search(const PathQuery& query) {
  const Asker asker = gRememberedPrices.For(query.unit);
  const auto stepCost = [&](const Hexside& step) { return StepCost(query, asker, step); };
  if (HexGridDistance(query.From(), query.To()) <= kFarthestAimedTarget) {
    BestFirstSearch aimed(
        query.From(), query.To(), query.budget,
        {.longestList = kLongestOpenList, .settleAt = INT_MAX, .endsAtCheapest = true, .aimed = true});
    const SearchEnd end = aimed.Run(stepCost);
    if (end == SearchEnd::OutOfReach) return {};
    if (end == SearchEnd::Reached && IsFirstWayCheapest(query, asker)) return ReadAnswer(aimed, query, asker);
  }
  BestFirstSearch plain(
      query.From(), query.To(), query.budget,
      {.longestList = kLongestOpenList, .settleAt = SettlingCount(query.mode), .endsAtCheapest = true});
  return plain.Run(stepCost) == SearchEnd::Reached ? ReadAnswer(plain, query, asker) : PathAnswer{};
}

}  // namespace

int gPathCostTotal = 0;

int FindMovePath(UnitId unit, int budget, Hex from, Hex to, HexPath* path, int mode) {
  BeginPathSearch(path);
  if (from == to) return 0;
  gSearchGrid.Clear();

  const PathQuery query{from.x, from.y, to.x, to.y, unit, gUnits[unit].player, UnitMoveClass(unit), budget, mode};
  auto known = PathCache().find(query);
  if (known == PathCache().end()) known = PathCache().emplace(query, Search(query)).first;

  const PathAnswer& answer = known->second;
  for (Hex hex : answer.path) gPathCostTotal += PlannedTerrainCost(HexTerrain(hex), hex);
  DeliverPath(answer.path, path);
  return answer.result;
}

RememberedStepPrices::RememberedStepPrices(UnitId unit) {
  gRememberedPrices.Begin(unit, gUnits[unit].player, gUnits[unit].hex());
}

RememberedStepPrices::RememberedStepPrices(UnitId unit, Side side) {
  gRememberedPrices.Begin(unit, side, std::nullopt);
}

RememberedStepPrices::~RememberedStepPrices() { gRememberedPrices.End(); }

SharedEnemyZones::SharedEnemyZones(Side side) { gRememberedPrices.ShareZones(side); }

SharedEnemyZones::~SharedEnemyZones() { gRememberedPrices.StopSharingZones(); }

void ClearPathCaches() {
  WaitForPendingFloods();
  PathCache().clear();
  ClearSeaRouteCache();
}

}  // namespace qv
