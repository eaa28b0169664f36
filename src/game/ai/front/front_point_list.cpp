/*
 * Rebuilds the ordered list of front points by tracing where a side meets its enemy and copying
 * the traced hexes into gFrontPoints. RefreshFrontPointList keeps the plainly built list when that
 * is long enough; otherwise it traces between two given ends, or marks the map hex by hex for the
 * tracer. The supply trace must be fresh before the marking, because the line test and the
 * occupation of enemy hexes both read it. Marking can change the game itself: undefended enemy
 * hexes may be taken and units moved. Results are shared through gFrontPoints, its counters,
 * gAIMarkGrid and gAITargetGrid.
 */
#include "game/ai/front/front_point_list.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "game/ai/assists/opponent_services.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_line_trace.h"
#include "game/ai/front/front_path_searches.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/offset_moves.h"

namespace qv {
namespace {

// The nations whose ground neither side enters.
bool IsClosedNation(int nation) {
  return nation == kNationFinland || nation == kNationBulgaria || nation == kNationYugoslavia || nation == 48 ||
         nation == 51 || nation == 62;
}

}  // namespace

bool IsNeutralOrUnusableHex(Hex hex) {
  if (!gHexes.contains(hex)) return false;
  // The unusable flag is tested before water, so a flagged water hex still counts while other
  // water does not, whatever its nation or controller.
  if (gHexes[hex].unusable != 0) return true;
  if (HexIsWater(hex)) return false;
  return HexController(hex) == kSideNeutral || IsClosedNation(gHexes[hex].nation);
}

bool BordersNeutralOrUnusableHex(Hex hex) {
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (gHexes.contains(next) && IsNeutralOrUnusableHex(next)) return true;
  }
  return false;
}

namespace {

// The traced values at or above this mark hexes taken for occupation in this pass.
constexpr int kOccupationMark = 49'999;
constexpr int kCrossableTraceLimit = 48'999;

// The predicate receives the neighbour and the direction leading to it. Neighbours outside the
// grid are skipped, so a hex at the map's edge simply has fewer to count.
template <class Counts>
int CountNeighbours(Hex hex, Counts counts) {
  int count = 0;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (gHexes.contains(next) && counts(next, direction)) ++count;
  }
  return count;
}

bool IsEnemyPortCity(CityId city, Side side) {
  return city > 0 && gCities[city].player == OtherSide(side) && gCities[city].portValue > 0;
}

}  // namespace

int CountCrossableTracedNeighbours(Hex hex, Side side) {
  const Side other = OtherSide(side);
  return CountNeighbours(hex, [&](Hex next, int direction) {
    if (!IsHexOnMap(next) || HexIsWater(next) || HexController(next) != other) return false;
    // The upper limit shuts out hexes carrying kOccupationMark, so ground taken earlier in the
    // same pass does not count. The river is looked up from the neighbour's side: direction 1
    // outward is direction 4 on the way back.
    const int trace = gSupplyTrace.get(next);
    return trace >= 1 && trace <= kCrossableTraceLimit &&
           HexsideRiverClass((direction + 3) % kHexDirections, next, hex) < RiverClass::Impassable;
  });
}

bool IsNearEnemyPort(Hex hex, Side side) {
  if (IsEnemyPortCity(HexCityId(hex), side)) return true;
  return CountNeighbours(hex, [&](Hex next, int) {
           return IsHexOnMap(next) && HexController(next) == OtherSide(side) && IsEnemyPortCity(HexCityId(next), side);
         }) > 0;
}

namespace {

// The flood modes an occupation tries, in order, by the hex's ground: clear, mountain or other.
int GroundKind(Hex hex) {
  const int terrain = HexTerrain(hex);
  return terrain == kTerrainClear ? 1 : terrain == kTerrainMountain ? 2 : 0;
}

// Indexed by GroundKind. Each row starts with the mode of the same number and then tries the other
// two in ascending order, so clear ground (1) gives 1, 0, 2.
constexpr int kFloodModes[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};

// The first combat unit of the side that the last flood reached with the move points to get there.
UnitId FirstUnitThatReaches(Side side) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.x <= 0 || unit.hq >= 1) continue;
    // The grid holds costs in thousandths of a move point. A reach of 2500 becomes 2, so the unit
    // needs at least 3 points and still has one left after paying. A reach of 0 means the flood
    // did not get there.
    const int reach = gAINetworkGrid.get(unit.hex());
    if (reach > 0 && unit.cur > reach / 1000) return id;
  }
  return 0;
}

}  // namespace

// The caller must have made sure that nobody defends the hex; here only the two excluded map boxes
// are tested. Each mode first tries to take the hex by control alone, which costs no unit any
// movement, and then by sending a unit. When every mode fails the hex stays as it was.
void AIOccupyUndefendedEnemyHex(Hex hex, Side side) {
  if (IsHexInBox117to122x247to259(hex) || IsHexInBox115to123x261to279(hex)) return;
  const Side enemy = OtherSide(side);
  const int ground = GroundKind(hex);
  const int cost = TerrainMoveCost(side, ground != 1 ? kMoveClassMotorized : kMoveClassFoot, hex) * 1000;
  for (const int mode : kFloodModes[ground]) {
    FloodNetworkFrom(hex, side, cost, mode, false, 999);
    if (HasAdjacentEnemyTracedUnitHex(hex, enemy) && CountAdjacentEnemyUnitHexes(hex, enemy) > 2) {
      SetHexControl(hex, side);
      return;
    }
    FloodNetworkFrom(hex, side, cost, 1, false, 999);
    if (const UnitId id = FirstUnitThatReaches(side); id > 0) {
      // The cost is read before the relocation, because it is looked up at the hex the unit starts
      // from.
      const int reach = gAINetworkGrid.get(gUnits[id].hex());
      SetHexControl(hex, side);
      AIRelocateUnit(id, hex, false);
      gUnits[id].cur = static_cast<std::int16_t>(gUnits[id].cur - reach / 1000);
      return;
    }
  }
}

namespace {

// Mark 1 is not limited to water: LooseMark also gives it to the side's own land that touches the
// enemy but failed the stricter line test.
constexpr std::uint8_t kMarkWater = 1;
constexpr std::uint8_t kMarkLine = 2;
constexpr std::uint8_t kMarkCoast = 3;
constexpr std::uint8_t kMarkPoint = 4;

// The line-forming end hexes of the scenario, when set.
bool HasLineFormingEnds() { return gGame.aiLineX[0] > 0; }

struct Box {
  int west, north, east, south;
};

// The box that the scenario's map must cover for the default trace; otherwise the trace runs from corner to corner.
Box ReferenceBox(Side side) {
  if (side == kSideAxis) {
    const bool southHeldAlike = HexController({250, 202}) == HexController({252, 202});
    return southHeldAlike ? Box{183, 28, 356, 208} : Box{183, 28, 241, 198};
  }
  // The Soviet box narrows to the north only with a game counter that no scenario sets yet.
  return {183, 28, 217, 242};
}

// West and north may coincide with the map's limits, but east and south must lie strictly inside,
// as those limits are exclusive: a box reaching column 356 needs an east limit of at least 357.
bool MapContains(const Box& box) {
  const MapLimits& limits = gGame.mapLimits;
  return limits.west <= box.west && box.east < limits.east && limits.north <= box.north && box.south < limits.south;
}

void ClearPointList() {
  for (int point = 1; point < gFrontPointCount && point < kMaxFrontPoints; ++point) gFrontPoints[point] = {};
  gFrontPointCount = 1;
  gFrontPointCountCopy = 1;
}

bool IsLineHexOfSide(Hex hex, Side side) {
  if (HexIsWater(hex) || HexController(hex) != side || !IsHexTraced(hex)) return false;
  // A hex with fewer than two neighbours of its own side is too isolated to carry the line.
  if (CountNeighboursControlledBy(hex, side) <= 1) return false;
  if (BordersAIRestrictedHex(hex) && (IsHexNation3OutsideBoxes(hex) || IsLandHexOfNation1(hex) || hex.x < 128)) {
    return true;
  }
  if (BordersNeutralOrUnusableHex(hex) && hex.x < 128 && hex.y > 190) return true;
  return HasEnemyNeighbourHex(hex, side);
}

enum class EnemyHexMark { NotDecided, Occupied, Unmarked };

// An enemy hex that the side's traced units could cross into: occupied when nobody defends it and it is off the
// enemy's network or by an enemy port.
EnemyHexMark MarkEnemyHex(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  if (HexController(hex) != enemy || gHexes[hex].nation == kNationGermany) return EnemyHexMark::NotDecided;
  // The enemy is passed because the count looks at hexes held by the opponent of its argument,
  // here the side itself. At least two such neighbours are needed.
  if (CountCrossableTracedNeighbours(hex, enemy) <= 1) return EnemyHexMark::NotDecided;
  if (ListSideCombatUnitsInHex(hex, enemy) > 0 || IsAIRestrictedHex(hex)) return EnemyHexMark::NotDecided;
  if (!HasAdjacentEnemyTracedUnitHex(hex, enemy)) return EnemyHexMark::Unmarked;
  if (gSupplyTrace.get(hex) >= 1 && !IsNearEnemyPort(hex, side)) return EnemyHexMark::Unmarked;
  AIOccupyUndefendedEnemyHex(hex, side);
  // Lifts the hex above kCrossableTraceLimit, so it cannot serve as a stepping stone for hexes
  // scanned later. Otherwise one pass could eat its way hex by hex into enemy land.
  gSupplyTrace(hex.x, hex.y) = kOccupationMark;
  return EnemyHexMark::Occupied;
}

std::uint8_t LooseMark(Hex hex, Side side) {
  if (HexController(hex) == side && !HexIsWater(hex) && !IsAIRestrictedHex(hex) && HexAdjacentToEnemyHex(hex, side)) {
    return kMarkWater;
  }
  const int terrain = HexTerrain(hex);
  const bool open = terrain == kTerrainClear || terrain == kTerrainWoods || terrain == kTerrainCity;
  return open && HasUnheldSeaNeighbour(hex, side) ? kMarkCoast : 0;
}

// Classifies every hex of the scenario's map into the mark grid for the tracers.
void MarkTheMap(Side side, bool considerEnemyHexes) {
  const MapLimits& limits = gGame.mapLimits;
  for (int y = limits.north; y < limits.south; ++y) {
    for (int x = limits.west + 1; x < limits.east - 1; ++x) {
      const Hex hex{x, y};
      if (!gHexes.contains(hex)) continue;
      std::uint8_t& mark = gAIMarkGrid(x, y);
      if (HexIsWater(hex)) {
        mark = kMarkWater;
        continue;
      }
      if (IsLineHexOfSide(hex, side)) {
        mark = kMarkLine;
        continue;
      }
      if (considerEnemyHexes) {
        const EnemyHexMark enemyMark = MarkEnemyHex(hex, side);
        if (enemyMark == EnemyHexMark::Occupied) mark = kMarkLine;
        if (enemyMark != EnemyHexMark::NotDecided) continue;
      }
      if (const std::uint8_t loose = LooseMark(hex, side); loose != 0) mark = loose;
    }
  }
}

bool IsNation7Or18(Hex hex) { return gHexes[hex].nation == kNationBulgaria || gHexes[hex].nation == kNationYugoslavia; }

// Puts the traced hexes into the list after its last point.
void CopyTracedHexes(const TracedHexes& hexes, int count, Side side) {
  const Side mover = gGame.side;
  int slot = gFrontPointCount;
  for (int k = 0; k < count && slot < kMaxFrontPoints; ++k) {
    const Hex hex = hexes[k];
    const bool last = k == count - 1;
    if (!gHexes.contains(hex) || HexIsWater(hex)) continue;
    if (IsNeutralOrUnusableHex(hex) && gHexes[hex].unusable == 0) continue;
    const bool ownHex = HexController(hex) == side;
    const bool facing = HasEnemyControlledLandNeighbour(hex, side) || BordersAIRestrictedHex(hex);
    if ((ownHex && !facing) || !gGame.mapLimits.Contains(hex.x, hex.y)) continue;
    gFrontPoints[slot] = {};
    gFrontPoints[slot].hex = hex;
    ++gFrontPointCount;
    ++gFrontPointCountCopy;
    if (ownHex && HasEnemyNeighbourHex(hex, side)) ++gFrontContactCount;
    // Only own hexes that face something are entered in the mark and target grids. Other points
    // are in the list, but looking up their hex yields 0, except for the last traced hex, which is
    // entered below regardless.
    if (!IsNeutralOrUnusableHex(hex) && ownHex && facing) {
      gAIMarkGrid(hex.x, hex.y) = kMarkPoint;
      gAITargetGrid(hex.x, hex.y) = static_cast<std::int16_t>(slot);
      // The balance is seen from the side to move, which need not be the side the list is built
      // for.
      gFrontPoints[slot].influenceBalance = HexThreat(hex, mover) - HexThreat(hex, OtherSide(mover));
    }
    if (last) gAITargetGrid(hex.x, hex.y) = static_cast<std::int16_t>(slot);
    // A hex beside the closed Balkan countries holds its slot only where it faces the enemy from the side's ground.
    const bool heldBack = IsHexNearNation7Or18(hex) &&
                          (!HasEnemyControlledLandNeighbour(hex, side) || IsNation7Or18(hex)) &&
                          !(ownHex && BordersAIRestrictedHex(hex));
    if (!heldBack) ++slot;
  }
}

int TraceBetween(Hex start, Hex goal, TracedHexes& hexes) {
  AutoOffsetMoves();
  ClearPointList();
  return TraceFrontLinePath(start, goal, &hexes);
}

}  // namespace

void RefreshFrontPointList(Side side, bool considerEnemyHexes) {
  FloodFromSafestSourceCity(kSideSoviet);
  BuildFrontPointList();
  const MapLimits& limits = gGame.mapLimits;
  // The plain list is kept when it has more than half as many entries as the map has rows from row
  // 95 on. With north 20 and south 295 that is 200 rows: a count of 101 returns here, 100 goes on
  // to the tracing.
  if (2 * gFrontPointCount > limits.south - std::max<int>(limits.north, 95)) return;
  TraceSupplyNetwork();
  gAIMarkGrid.clear();
  gAITargetGrid.clear();
  TracedHexes hexes;
  int count = 0;
  if (HasLineFormingEnds()) {
    count = TraceBetween({gGame.aiLineX[0], gGame.aiLineY[0]}, {gGame.aiLineX[1], gGame.aiLineY[1]}, hexes);
  } else if (!MapContains(ReferenceBox(side))) {
    count = TraceBetween({limits.east, limits.south}, {limits.west, limits.north}, hexes);
  }
  // Reached when neither direct trace applied or the one tried found nothing. Enemy hexes are
  // considered only on this path, so considerEnemyHexes has no effect on the others.
  if (count <= 0) {
    MarkTheMap(side, considerEnemyHexes);
    AutoOffsetMoves();
    ClearPointList();
    count = TraceFrontLineHexes(hexes);
  }
  if (count > 0) CopyTracedHexes(hexes, count, side);
  if (IsCrimeaContested()) {
    TracedHexes crimea;
    // A Crimean trace of one or two hexes is dropped as too short to be a line.
    if (const int crimean = TraceCrimeaFrontHexes({241, 200}, {229, 200}, crimea, 16'000); crimean > 2) {
      CopyTracedHexes(crimea, crimean, side);
    }
  }
}

}  // namespace qv
