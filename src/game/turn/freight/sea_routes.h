#pragma once

#include <span>
#include <vector>

#include "engine/hex.h"

// The routes that freight takes by sea, and the ice that closes them.

namespace qv {

inline constexpr int kNoSeaRoute = -1;
inline constexpr int kSeaRouteNotCached = -2;

// The two budgets for which remembered routes are used.
inline constexpr int kSeaRouteBudget = 300;
inline constexpr int kLongSeaRouteBudget = 400;

enum IceState : int { kOpenWater = 0, kThinIce = 1, kFrozenSolid = 2 };

// Whether ships can pass between the two sea zones.
bool AreZonesLinked(int zoneA, int zoneB);
// Fills `path`, when given, with the route from a port of the moving side and answers its length: 0 for the same hex,
// kNoSeaRoute for none.
int FindSeaRoute(Hex from, Hex to, std::vector<Hex>* path, int budget);
// The remembered result for the two hexes in either order, or kSeaRouteNotCached.
int FindCachedSeaRoute(Hex from, Hex to, std::vector<Hex>* path);
// Remembers a route's length and points, replacing what was known for the two hexes.
void StoreFreightPath(Hex from, Hex to, int length, std::span<const Hex> points);
// Forgets the remembered routes.
void ClearSeaRouteCache();

// Today's ice on Lake Ladoga.
IceState IceStateWaterKind1();
// Today's ice on the Sea of Azov.
IceState IceStateWaterKind4();

}  // namespace qv
