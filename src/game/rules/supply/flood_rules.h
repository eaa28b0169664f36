#pragma once

// What the two supply floods have in common. Both spread a budget like a path search, and trace a hex with what was
// spent on the way to it, plus 1.

#include <array>
#include <cstddef>

#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {

inline constexpr int kFloodBudget = 999'999;
// A step with this cost is closed.
inline constexpr int kFloodClosed = 999'999;
// A flood ends at once when this many hexes are open.
inline constexpr int kFloodListCapacity = 18'995;
// Rail is next to free only out of hexes traced below this.
inline constexpr int kRailheadTrace = 800;
// The trace that is reached only from stranded depots lies above this.
inline constexpr int kStrandedTrace = 299'000;

constexpr int TraceOfBudget(int budget) { return kFloodBudget + 1 - budget; }

// True for a hex whose six neighbours are all playable cells (IsPlayableCell). Their cells are then found from the
// hex's own, with no test.
constexpr bool IsInnerHex(Hex hex) {
  return hex.x >= 2 && hex.x < kMapColumns - 1 && hex.y >= 1 && hex.y < kMapRows - 1;
}
// How far a neighbour's cell lies from the hex's own in a grid stored column by column.
template <class Grid>
constexpr std::ptrdiff_t CellOffset(Hex hex, Hex neighbour) {
  return (neighbour.x - hex.x) * Grid::rows() + (neighbour.y - hex.y);
}
// How far the neighbour in each direction lies from a hex, on even rows and on odd ones.
struct NeighbourOffset {
  int x;
  int y;
};
inline constexpr NeighbourOffset kNeighbourOffsets[2][kDirectionCount] = {
    {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}},
    {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}},
};
// Hexsides(hex)[direction], without working out the other five.
constexpr Hexside HexsideTowards(Hex hex, int direction) {
  const NeighbourOffset offset = kNeighbourOffsets[hex.y & 1][direction];
  return {hex, {hex.x + offset.x, hex.y + offset.y}, direction};
}
// The same as Hexsides on an even row and on an odd one.
static_assert([] {
  for (const Hex hex : {Hex{7, 10}, Hex{7, 11}}) {
    for (const Hexside& side : Hexsides(hex)) {
      if (HexsideTowards(hex, side.direction).to != side.to) return false;
    }
  }
  return true;
}());
// CellOffset of the neighbour in each direction, on even rows and on odd ones. Worked out here, it costs one look-up.
template <class Grid>
inline constexpr auto kNeighbourCellOffsets = [] {
  std::array<std::array<std::ptrdiff_t, kDirectionCount>, 2> offsets{};
  for (int odd = 0; odd < 2; ++odd) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      const NeighbourOffset offset = kNeighbourOffsets[odd][direction];
      offsets[odd][direction] = offset.x * Grid::rows() + offset.y;
    }
  }
  return offsets;
}();
// CellOffset of the neighbour in that direction.
template <class Grid>
constexpr std::ptrdiff_t NeighbourCellOffset(Hex hex, int direction) {
  return kNeighbourCellOffsets<Grid>[hex.y & 1][direction];
}
// The same as CellOffset.
static_assert([] {
  using Traces = decltype(gSupplyTrace);
  for (const Hex hex : {Hex{7, 10}, Hex{7, 11}}) {
    for (const Hexside& side : Hexsides(hex)) {
      if (NeighbourCellOffset<Traces>(hex, side.direction) != CellOffset<Traces>(hex, side.to)) return false;
    }
  }
  return true;
}());
// Fetches a grid's cells of an inner hex and of its six neighbours ahead of time. The rows above and below it meet the
// column to its east on odd rows and the one to its west on even rows, so each cell lies at a fixed distance from one
// of two. Always inlined: as a call it would look free of effects, and the compiler would leave it out.
template <class Grid>
[[gnu::always_inline]] inline void PrefetchCellsAround(const Grid& grid, Hex hex) {
  constexpr std::ptrdiff_t kColumn = Grid::rows();
  const auto* here = grid.data() + hex.x * kColumn + hex.y;
  const auto* aslant = here + ((hex.y & 1) != 0 ? kColumn : -kColumn);
  __builtin_prefetch(here);
  __builtin_prefetch(here + kColumn);
  __builtin_prefetch(here - kColumn);
  __builtin_prefetch(here + 1);
  __builtin_prefetch(here - 1);
  __builtin_prefetch(aslant + 1);
  __builtin_prefetch(aslant - 1);
}

// Makes the supply pseudo-unit a motorized unit of the side.
void PrepareSupplyPseudoUnit(Side side);
// True when so many enemies stand around a source that nothing gets out.
bool IsSourceBesieged(Hex hex, Side side);
// True when the side's rail leads across the hexside between hexes that it owns.
inline bool JoinsOwnRail(const Hexside& step, Side side, const HexRecords& from, const HexRecords& to) {
  return (from.data.rail.get(side) & (1 << step.direction)) != 0 && to.data.rail.get(side) != 0 &&
         from.control.owner == side && to.control.owner == side;
}
inline bool JoinsOwnRail(const Hexside& step, Side side) {
  return (gHexes[step.from].rail.get(side) & (1 << step.direction)) != 0 && gHexes[step.to].rail.get(side) != 0 &&
         HexOwner(step.from) == side && HexOwner(step.to) == side;
}
// The same, when no enemy covers the first.
bool IsOwnRailStep(const Hexside& step, Side side);
// The same for a flood that knows the zones of control of the side's enemy and holds the records of both hexes.
inline bool IsOwnRailStep(const Hexside& step, Side side, EnemyZones& zones, const HexRecords& from,
                          const HexRecords& to) {
  return JoinsOwnRail(step, side, from, to) && !zones.Cover(step.from);
}
// The cost of such a step near the source: next to nothing, unless it ends beside the enemy.
int NearRailCost(const Hexside& step, Side side);
int NearRailCost(const Hexside& step, EnemyZones& zones);
// A city is linked to the main network when its hex is traced below this.
inline constexpr int kLinkedTrace = 5 * kTracePerMovePoint;
// Marks the side's city on the hex as linked to the main network.
void LinkCity(Hex hex, Side side);
// The same for a city that is the side's.
void LinkCity(CityId city, Side side);
// The same when the hex's trace is short enough. Most hexes are far from their source, so that is asked first.
inline void LinkCityIfNear(Hex hex, int trace, Side side) {
  if (trace < kLinkedTrace) LinkCity(hex, side);
}
// The same for a hex whose records are at hand, which tell without a call whether it holds a city.
inline void LinkCityIfNear(const HexRecords& hex, int trace, Side side) {
  if (trace < kLinkedTrace && hex.data.city > 0) LinkCity(hex.data.city, side);
}

}  // namespace qv
