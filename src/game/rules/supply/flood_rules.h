#pragma once

// What the two supply floods have in common. Both spread a budget like a path search, and trace a hex with what was
// spent on the way to it, plus 1.

#include "game/rules/hex/hexsides.h"

namespace qv {

class EnemyZones;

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

// Makes the supply pseudo-unit a motorized unit of the side.
void PrepareSupplyPseudoUnit(Side side);
// True when so many enemies stand around a source that nothing gets out.
bool IsSourceBesieged(Hex hex, Side side);
// True when the side's rail leads across the hexside, between hexes that it owns, and no enemy covers the first.
bool IsOwnRailStep(const Hexside& step, Side side);
// The same for a flood that knows the zones of control of the side's enemy.
bool IsOwnRailStep(const Hexside& step, Side side, EnemyZones& zones);
// The cost of such a step near the source: next to nothing, unless it ends beside the enemy.
int NearRailCost(const Hexside& step, Side side);
int NearRailCost(const Hexside& step, EnemyZones& zones);
// Marks the side's city on the hex as linked to the main network when its trace is short enough.
void LinkCityIfNear(Hex hex, Side side);

}  // namespace qv
