// The search for a convoy's route, and the routes that have been found.

#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/path_search.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/task_forces.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

// Finds the way for a convoy between two ports and remembers each result, failures included.
// FindSeaRoute moves both ends to their crossings, asks the cache, and otherwise runs a best-first
// search over navigable hexes and stores what it finds. Paths run from the destination back
// towards the start and leave the start out, while the cache keeps both ends so that one entry
// serves both directions.
constexpr std::pair<int, int> kSeaZoneLinks[] = {
    {kSeaZoneBaltic, kSeaZoneSkagerrak},       {kSeaZoneBlackSea, kSeaZoneAzov},
    {kSeaZoneAtlantic, kSeaZoneBarents},       {kSeaZoneAtlantic, kSeaZoneNorthSea},
    {kSeaZoneAtlantic, kSeaZoneMediterranean}, {kSeaZoneBarents, kSeaZoneWhiteSea},
    {kSeaZoneSkagerrak, kSeaZoneNorthSea},     {kSeaZoneMediterranean, kSeaZoneAdriatic},
};

constexpr int kCostPerBudgetPoint = 40;
constexpr int kLongestOpenList = 999;

struct KnownRoute {
  int length = kNoSeaRoute;
  std::vector<Hex> points;  // from one end to the other, both included
};

// The same for either order of the ends.
using RouteKey = std::pair<std::pair<int, int>, std::pair<int, int>>;
RouteKey KeyOf(Hex a, Hex b) {
  const std::pair first{a.x, a.y};
  const std::pair second{b.x, b.y};
  return {std::min(first, second), std::max(first, second)};
}

std::map<RouteKey, KnownRoute>& KnownRoutes() {
  static std::map<RouteKey, KnownRoute> routes;
  return routes;
}

bool IsOwnPort(Hex hex) { return HexHasPort(hex) && gCities[HexCityId(hex)].player == gGame.side; }

// An own port passes even with an enemy task force near, and so does the target of an amphibious
// move. Other hexes must be water that the enemy neither controls nor has a task force close to.
bool IsNavigable(Hex hex, Hex target) {
  if (!gGame.mapLimits.Contains(hex.x, hex.y)) return false;
  if (IsOwnPort(hex) || (gGame.mapMode == MapMode::Amphibious && hex == target)) return true;
  const Side enemy = OtherSide(gGame.side);
  return HexIsWater(hex) && HexController(hex) != enemy && !HasNavalTaskForceNear(hex, enemy);
}

int SearchRoute(Hex from, Hex to, int budget, HexPath& route) {
  // One more, since a route may spend its whole budget.
  BestFirstSearch search(from, to, kCostPerBudgetPoint * budget + 1, {.longestList = kLongestOpenList});
  const SearchEnd end = search.Run([to](const Hexside& step) {
    return IsNavigable(step.to, to) ? 1 + EnemyInterdictionAt(step.to, gGame.side) : kClosedStep;
  });
  // A search that outgrows its open list answers 0, not kNoSeaRoute, so callers such as CanSail
  // take the ports as connected though there is no path.
  if (end != SearchEnd::Reached) return end == SearchEnd::Overrun ? 0 : kNoSeaRoute;
  const auto anyStep = [](const Hexside&) { return true; };
  return DeliverPath(search.TraceBack(kMaxMovePath, [&](Hex hex) { return RichestNeighbour(hex, anyStep); }), &route);
}

}  // namespace

bool AreZonesLinked(int zoneA, int zoneB) {
  // The pair is sorted before the lookup, so entries in the table must have the smaller zone
  // number first. Links are single steps: the Baltic reaches the Skagerrak, but not the North Sea.
  const std::pair link{std::min(zoneA, zoneB), std::max(zoneA, zoneB)};
  return zoneA == zoneB || std::ranges::count(kSeaZoneLinks, link) > 0;
}

int FindSeaRoute(Hex from, Hex to, std::vector<Hex>* path, int budget) {
  BeginPathSearch(path);
  if (!IsOwnPort(from)) return kNoSeaRoute;
  from = CrossingFrom(from).value_or(from);
  to = CrossingFrom(to).value_or(to);
  if (from == to) return 0;
  // The key does not hold the budget, so a result found under one of these two budgets also
  // answers for the other.
  if (budget == kSeaRouteBudget || budget == kLongSeaRouteBudget) {
    if (const int known = FindCachedSeaRoute(from, to, path); known != kSeaRouteNotCached) return known;
  }
  HexPath route;
  const int length = SearchRoute(from, to, budget, route);
  StoreFreightPath(from, to, length, route);
  if (path) *path = std::move(route);
  return length;
}

int FindCachedSeaRoute(Hex from, Hex to, std::vector<Hex>* path) {
  const auto known = KnownRoutes().find(KeyOf(from, to));
  if (known == KnownRoutes().end()) return kSeaRouteNotCached;
  const KnownRoute& route = known->second;
  if (path) path->clear();
  if (path && route.length > 0 && !route.points.empty()) {
    *path = route.points;
    // Stored as D, p, q, S, the route serves a trip from S as it is and yields D, p, q. For a trip
    // from D it is turned round first and yields S, q, p.
    if (path->back() != from) std::ranges::reverse(*path);
    path->pop_back();
  }
  return route.length;
}

void StoreFreightPath(Hex from, Hex to, int length, std::span<const Hex> points) {
  KnownRoute& route = KnownRoutes()[KeyOf(from, to)];
  route.length = length;
  // For a failed or empty route only the length is kept. Points from an older result may remain,
  // but they are not handed out while the length is below 1.
  if (length < 1 || points.empty()) return;
  points = points.first(std::min(points.size(), static_cast<std::size_t>(length)));
  route.points.assign(points.begin(), std::ranges::find_if(points, [](Hex hex) { return hex.x < 1; }));
  route.points.push_back(from);
}

// Routes depend on the side to move, on who controls the water and on enemy task forces, none of
// which is in the key, so results found before such a change hold only until this is called.
void ClearSeaRouteCache() { KnownRoutes().clear(); }

}  // namespace qv
