/*
 * Answers questions about how near the enemy is to a hex: whether he is adjacent or within two
 * hexes, how many of his units or hexes touch it, and how far off the nearest one lies. Most
 * answers come from small tests on a hexside, applied around the hex and sometimes once more
 * around its neighbours. Distance searches walk outward ring by ring instead. The tests differ in
 * whether they ask for control or ownership, a crossable side, land or a traced hex, so they are
 * not interchangeable.
 */
#include "game/rules/hex/enemy_contact.h"

#include <climits>
#include <vector>

#include "engine/random.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Returned in place of a count when the enemy is adjacent.
constexpr int kPressureInContact = 99;

// True when the side can be crossed into a hex in play that `holder` controls.
bool LeadsToHexOf(const Hexside& edge, Side holder) {
  return HexController(edge.to) == holder && IsHexOnMap(edge.to) && IsCrossable(edge);
}

bool LeadsToLandOf(const Hexside& edge, Side holder) { return LeadsToHexOf(edge, holder) && !HexIsWater(edge.to); }

bool LeadsToCombatUnitsOf(const Hexside& edge, Side holder) {
  return LeadsToHexOf(edge, holder) && HexHasSideCombatUnit(edge.to, holder);
}

// Asks who owns the hex, where LeadsToHexOf() asks who controls it.
bool LeadsToHexOwnedBy(const Hexside& edge, Side owner) {
  return HexOwner(edge.to) == owner && IsHexOnMap(edge.to) && IsCrossable(edge);
}

// Counts units, not hexes, and leaves out those in the hex itself. A water hex has none around it
// by this count.
int CombatUnitsAround(Hex hex, Side holder) {
  if (HexIsWater(hex)) return 0;
  return SumOverHexsides(hex, [holder](const Hexside& edge) {
    return LeadsToHexOf(edge, holder) ? ListSideCombatUnitsInHex(edge.to, holder) : 0;
  });
}

bool HoldsSuppliedUnitsOfWaitingSide(Hex hex) { return ListInSupplyUnitsInHex(hex, SideFilter::Other) > 0; }

// The far north-west of the map, where no enemy's control holds.
bool IsBeyondEnemyReach(Hex hex, Side enemy) {
  // The strip is narrower against the Axis: the hex at 8, 20 is beyond Soviet reach but not beyond
  // Axis reach.
  return hex.x < 43 && hex.y < 41 && (enemy == kSideSoviet || hex.x > 12);
}

template <class Test>
bool AnyHexOfRing(Hex centre, int radius, Test passes) {
  // Starts at the western corner and walks `radius` steps along each of the six edges, which
  // brings it back to the start. A radius of 2 visits 12 hexes.
  Hex hex{centre.x - radius, centre.y};
  for (int direction : {kNorthEast, kEast, kSouthEast, kSouthWest, kWest, kNorthWest}) {
    for (int step = 0; step < radius; ++step, hex = HexNeighbor(hex, direction)) {
      if (passes(hex)) return true;
    }
  }
  return false;
}

// Steps, at least 1, to the nearest hex in play that is the enemy's or water and passes the test.
template <class Test>
int StepsToEnemyHex(Hex centre, Side enemy, int maxRadius, Test passes) {
  const auto matches = [&](Hex hex) {
    return (HexController(hex) == enemy || HexIsWater(hex)) && IsHexOnMap(hex) && passes(hex);
  };
  // A match in the centre hex itself counts as one step, the same as a match next to it.
  if (maxRadius > 1 && matches(centre)) return 1;
  // The ring at `maxRadius` is not searched. With a limit of 5, rings 1 to 4 are tried, and 5
  // means that nothing was found in them.
  for (int radius = 1; radius < maxRadius; ++radius) {
    if (AnyHexOfRing(centre, radius, matches)) return radius;
  }
  return maxRadius;
}

struct BackedUnit {
  UnitId id;
  int backing;  // its side's combat units in the hexes around it
};

// Backing is worked out once here, so that the caller can try several minimums without scanning
// the map again.
std::vector<BackedUnit> SuppliedCombatUnitsNotOf(Side side) {
  std::vector<BackedUnit> units;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == side || !unit.inSupply || !IsUnitOnMap(id) || !IsCombatUnit(id)) continue;
    units.push_back({id, CombatUnitsAround(GetUnitHex(id), unit.player)});
  }
  return units;
}

// Distances are blurred, so that the same unit is not picked every time.
UnitId RoughlyNearest(UnitId unit, const std::vector<BackedUnit>& candidates, int leastBacking) {
  UnitId nearest = 0;
  int nearestDistance = INT_MAX;
  for (const auto& [id, backing] : candidates) {
    if (backing < leastBacking) continue;
    // The blur adds 0 to 2, so a unit one farther away can win, as when 5 + 2 loses to 6 + 0. A
    // unit three or more farther away cannot.
    const int distance = DistanceUnitToUnit(unit, id) + RandomBelow(3);
    // Equal distances are settled by a coin toss, so the order of the list does not always decide.
    if (distance < nearestDistance || (distance == nearestDistance && RandomBelow(2) == 1)) {
      nearest = id;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

// Not a pure query: an enemy hex beyond his reach loses its controller and owner.
bool HexAdjacentToEnemyHex(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  for (const Hexside& edge : Hexsides(hex)) {
    if (!LeadsToLandOf(edge, enemy) || HexTerrain(edge.to) == kTerrainImpassable) continue;
    if (!IsBeyondEnemyReach(edge.to, enemy)) return true;
    gHexControl[edge.to].controller = gHexControl[edge.to].owner = kSideNone;
    // The hexsides after this one are not looked at.
    return false;
  }
  return false;
}

// Counts hexes by control alone, whether or not units stand in them, and includes water hexes.
int CountAdjacentEnemyHexes(Hex hex, Side side) {
  if (HexIsWater(hex)) return 0;
  return SumOverHexsides(hex, [side](const Hexside& edge) { return LeadsToHexOf(edge, OtherSide(side)); });
}

int CountAdjacentEnemyUnitHexes(Hex hex, Side side) {
  if (HexIsWater(hex)) return 0;
  int count = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!LeadsToCombatUnitsOf(edge, OtherSide(side))) continue;
    // Enemy units on this side and its opposite end the count with the highest value, so two such
    // hexes weigh as much as a full ring.
    if (LeadsToCombatUnitsOf(edge.Opposite(), OtherSide(side))) return kDirectionCount;
    ++count;
  }
  return count;
}

// The side need not be crossable, so an enemy across a barrier still counts.
bool HasAdjacentEnemyTracedHex(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) {
    return HexController(edge.to) == OtherSide(side) && IsHexOnMap(edge.to) && !HexIsWater(edge.to) &&
           IsHexTraced(edge.to);
  });
}

// Looks for the units themselves, whoever controls their hex.
bool HasAdjacentEnemyTracedUnitHex(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) {
    return IsHexOnMap(edge.to) && IsHexTraced(edge.to) && IsCrossable(edge) &&
           HexHasSideCombatUnit(edge.to, OtherSide(side));
  });
}

bool EnemyWithinTwoHexes(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  return AnyHexside(hex, [enemy](const Hexside& edge) {
    // The first step goes by ownership and the second by control. The hex between need not be
    // enterable for the second step to count.
    return (LeadsToHexOwnedBy(edge, enemy) && !HexIsWater(edge.to)) ||
           AnyHexside(edge.to, [enemy](const Hexside& onward) { return LeadsToLandOf(onward, enemy); });
  });
}

// Goes by control at both steps, unlike EnemyWithinTwoHexes(), and needs combat units in the enemy
// hex.
bool EnemyCombatUnitsWithinTwoHexes(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  const auto leadsToEnemyCombatLand = [enemy](const Hexside& edge) {
    return LeadsToLandOf(edge, enemy) && HexHasSideCombatUnit(edge.to, enemy);
  };
  return AnyHexside(hex, [&](const Hexside& edge) {
    return leadsToEnemyCombatLand(edge) || AnyHexside(edge.to, leadsToEnemyCombatLand);
  });
}

// The hex or a neighbour must both touch enemy-owned ground and hold the supplied units itself;
// the two conditions may not be split between two hexes.
bool EnemyOwnerNearOtherSideUnits(Hex hex, Side side) {
  const auto isGuardedBorder = [side](Hex border) {
    return AnyHexside(border, [side](const Hexside& edge) { return LeadsToHexOwnedBy(edge, OtherSide(side)); }) &&
           HoldsSuppliedUnitsOfWaitingSide(border);
  };
  return isGuardedBorder(hex) || AnyHexside(hex, [&](const Hexside& edge) { return isGuardedBorder(edge.to); });
}

int EnemyPressureAround(Hex hex, Side side) {
  const auto presses = [side](const Hexside& edge) {
    return IsHexTraced(edge.to) && LeadsToCombatUnitsOf(edge, OtherSide(side));
  };
  if (AnyHexside(hex, presses)) return kPressureInContact;
  // An enemy hex two steps away counts once for each neighbour that leads to it, so one reached
  // through two neighbours adds 2.
  return (HoldsSuppliedUnitsOfWaitingSide(hex) ? 1 : 0) +
         SumOverHexsides(hex, [&](const Hexside& edge) { return SumOverHexsides(edge.to, presses); });
}

bool HasAdjacentHexWithUnitsOf(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) {
    return HexController(edge.to) == side && IsHexOnMap(edge.to) && HexHasSideCombatUnit(edge.to, side);
  });
}

// Either control or ownership is enough, and barriers and water are ignored.
bool HasAdjacentHexOf(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) {
    return (HexController(edge.to) == side || HexOwner(edge.to) == side) && IsHexOnMap(edge.to);
  });
}

bool EnemyCombatUnitAdjacent(Hex hex, Side side) {
  return AnyHexside(
      hex, [side](const Hexside& edge) { return LeadsToCombatUnitsOf(edge, OtherSide(side)) && !HexIsWater(edge.to); });
}

int AdjacentEnemyCombatUnitCount(Hex hex, Side side) { return CombatUnitsAround(hex, OtherSide(side)); }

// A single adjacent hex with enemy combat units, reached over a crossable side, makes this false,
// however many weak units are around.
bool OnlyWeakEnemiesAdjacent(Hex hex, Side side) {
  return !AnyHexside(hex, [side](const Hexside& edge) { return LeadsToCombatUnitsOf(edge, OtherSide(side)); }) &&
         AdjacentWeakEnemyUnitCount(hex, side) > 0;
}

// Units are weak here when their hex holds no combat unit of their side; any combat unit there
// removes the whole hex from the count.
int AdjacentWeakEnemyUnitCount(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  return SumOverHexsides(hex, [enemy](const Hexside& edge) {
    return LeadsToHexOf(edge, enemy) && !HexHasSideCombatUnit(edge.to, enemy) ? ListSideUnitsInHex(edge.to, enemy) : 0;
  });
}

// Takes no side: the units are those that SideFilter::Current selects.
bool FriendlyUnitOnAdjacentFerry(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) {
    return HexTerrain(edge.to) == kTerrainFerry && ListUnitsInHex(edge.to, SideFilter::Current) > 0;
  });
}

int DistanceToNearestEnemy(Hex hex, Side side, int maxRadius) {
  const Side enemy = OtherSide(side);
  return StepsToEnemyHex(hex, enemy, maxRadius,
                         [enemy](Hex other) { return IsHexTraced(other) && HexHasSideCombatUnit(other, enemy); });
}

// Needs no units, so an empty traced hex under enemy control is enough, and so is traced water
// under anyone's control.
int DistanceToNearestEnemyHex(Hex hex, Side side, int maxRadius) {
  return StepsToEnemyHex(hex, OtherSide(side), maxRadius, IsHexTraced);
}

// Unlike DistanceToNearestEnemy(), this also accepts hexes that are not traced.
int NearestEnemyCombatDistance(Hex hex, Side side, int maxRadius) {
  const Side enemy = OtherSide(side);
  return StepsToEnemyHex(hex, enemy, maxRadius, [enemy](Hex other) { return HexHasSideCombatUnit(other, enemy); });
}

// Leaves out the starting hex, which DistanceToNearestEnemyHex() would report as 1.
int NearestNetworkHexDistance(Hex hex, Side side, int limit) {
  const Side enemy = OtherSide(side);
  const auto onNetwork = [enemy](Hex other) {
    return (HexController(other) == enemy || HexIsWater(other)) && IsHexOnMap(other) && IsHexTraced(other);
  };
  for (int ring = 1; ring < limit; ++ring) {
    if (AnyHexOfRing(hex, ring, onNetwork)) return ring;
  }
  return limit;
}

UnitId FindNearestSupportedEnemyUnit(UnitId unit) {
  if (!IsUnitOnMap(unit)) return 0;
  const std::vector<BackedUnit> enemies = SuppliedCombatUnitsNotOf(gUnits[unit].player);
  // Better backing comes before distance: a far unit with four friends around it is taken before a
  // near one with three. A unit with no backing is not chosen, and 0 means that none was found.
  for (int leastBacking : {4, 3, 2, 1}) {
    if (const UnitId nearest = RoughlyNearest(unit, enemies, leastBacking)) return nearest;
  }
  return 0;
}

}  // namespace qv
