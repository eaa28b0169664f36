// The cheapest way from one hex to another.
#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Every search returns the length of the path, 0 for equal hexes or on giving up, and kNoPath when there is none.
// It fills `path`, when given, backwards: entry 0 is the target, the last is next to the start, which is left out.
using HexPath = std::vector<Hex>;

inline constexpr int kNoPath = -1;

// Modes of FindMovePath. Any mode is also how many hexes may stay open once the target has been reached.
inline constexpr int kMovePathOwnGroundQuick = 101;  // Never enters an enemy hex.
inline constexpr int kMovePathOwnGround = 998;       // The same, searching longer.
inline constexpr int kMovePathCostOnly = 999;        // The same, but returns the cost in move points and no path.

// Modes of FindLandPath. Any mode is also the budget.
inline constexpr int kLandPathIgnoreStacks = 333;
inline constexpr int kLandPathAvoidZoc = 555;
inline constexpr int kLandPathAvoidEnemyUnits = 556;
inline constexpr int kLandPathShunZoc = 666;
inline constexpr int kLandPathAlongFront = 777;
inline constexpr int kLandPathCountSteps = 789;
inline constexpr int kLandPathOwnGround = 800;
inline constexpr int kLandPathWeighEnemies = 999;

// The terrain cost of the hexes of the paths that FindMovePath has returned since a caller cleared it.
extern int gPathCostTotal;

// A unit's way overland within a budget of move points. Cached.
int FindMovePath(UnitId unit, int budget, Hex from, Hex to, HexPath* path, int mode);
// The way along the working rail of the side to move, shorter than `budget` hexes.
int FindRailPath(Hex from, Hex to, HexPath* path, int budget);
// Leaves a budget in gSearchGrid on every hex to which that search would find a way.
void FindRailRange(Hex from, int budget);
// A planner's way overland, priced by terrain and by the mode.
int FindLandPath(Hex from, Hex to, HexPath* path, int mode);
// A long way by rail, sea and road through the supplied hexes of the side to move.
int FindStrategicPath(Hex from, Hex to, HexPath* path, int budget, bool ferryRules);
// Forgets the cached paths. Due whenever a hex's controller or zone of control changes.
void ClearPathCaches();

// While this lives, FindMovePath prices each step of the unit once. Only for a stretch in which nothing that a step's
// price depends on changes: the unit itself, the map, the units on it and the weather.
class RememberedStepPrices {
 public:
  explicit RememberedStepPrices(UnitId unit);
  // For a scratch unit of the side, which may be placed anywhere in the meantime, while the other units stay where
  // they are but may change. Its steps into hexes that hold units are priced afresh.
  RememberedStepPrices(UnitId unit, Side side);
  ~RememberedStepPrices();
  RememberedStepPrices(const RememberedStepPrices&) = delete;
  RememberedStepPrices& operator=(const RememberedStepPrices&) = delete;
};

// While this lives, the remembered step prices of the side's units that stay put share what they learn of the
// enemy's zones of control, from one unit to the next. Only for a stretch in which no unit moves, no hex changes hands
// and nothing else that a zone of control depends on changes: the enemy's units, the map and the ice.
class SharedEnemyZones {
 public:
  explicit SharedEnemyZones(Side side);
  ~SharedEnemyZones();
  SharedEnemyZones(const SharedEnemyZones&) = delete;
  SharedEnemyZones& operator=(const SharedEnemyZones&) = delete;
};

// The planners' rating of the side's strength on a hex and, for the side not to move, around it.
int HexEnemyStrengthAround(Hex hex, Side side, int threshold);

}  // namespace qv
