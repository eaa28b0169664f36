/*
 * Marks hexes in gAINoGoCache that the side should not hold, so that its line becomes shorter. One
 * pass compares the free units with the length of the contact line and gives up exposed ground
 * when they are too few. The other walks the front points, marks disks around salients and weak
 * sectors, and finishes with single points that are badly placed among their neighbours. Both read
 * the enemy's influence and the front-point list, and marks already set make nearby ground count
 * as open in later tests.
 */
#include "game/ai/front/front_shortening.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_stretches.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/port_services.h"
#include "game/ai/operations/unit_placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kWeakFortPoints = 149;
constexpr int kSovietNorthernmostMarkedRow = 104;
constexpr int kTracedStretch = 16'000;
// The depth of the weak-sector test by month, January first.
constexpr int kSectorDepthByMonth[12] = {4, 4, 4, 3, 5, 6, 6, 6, 6, 3, 4, 5};
constexpr int kSalientSpans[] = {8, 12, 16, 20, 24};
constexpr Hex kLeningrad{229, 122};

Side Enemy() { return OtherSide(gGame.side); }
int EnemyInfluence(Hex hex) { return gAIInfluence.get(hex)[Enemy()]; }
int FortPoints(Hex hex) { return gHexControl.get(hex).fortPoints; }
bool IsMarked(Hex hex) { return gAINoGoCache.contains(hex) && gAINoGoCache[hex]; }
// Hexes outside the grid are ignored, so disks may reach over the map's edge.
void Mark(Hex hex) {
  if (gAINoGoCache.contains(hex)) gAINoGoCache[hex] = true;
}
bool IsLandOnMap(Hex hex) { return IsHexOnMap(hex) && !HexIsWater(hex); }

// --- The thin front ---

bool ThinFrontMarkingIsOff(Side side) {
  // This call stands first so that it runs for the Axis whatever the posture or date; behind the
  // other tests it would often be skipped.
  if (side == kSideAxis && MarkCaucasusNoGo()) return true;
  if (gAIPosture > 0 || gGame.month == 4 || (gGame.month == 10 && gGame.day < 8)) return true;
  if (side == kSideAxis && DateIsBefore(1942, 11, 1)) return true;
  return gGame.scenarioAiId == 105 && gGame.turn < 3;
}

int CountContactPoints(Side side) {
  int count = 0;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const Hex hex = gFrontPoints[point].hex;
    if (!HexIsWater(hex) && HexController(hex) == side && HasEnemyNeighbourHex(hex, side)) ++count;
  }
  return count;
}

int SumFreeLineSize(Side side) {
  int sum = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.move <= 0 || unit.inSupply == 0 || unit.theaterBox >= 1) continue;
    if (unit.attachedToFort >= 1 || !IsUnitOnMap(id) || !IsCombatUnit(id) || IsAITaskedOrLocked(id)) continue;
    sum += UnitSizeValue(id);
  }
  return sum;
}

// The row beyond which the line may give ground: deeper the more the side has to spare.
int DepthLine(int freeSize, int contacts) {
  if (gFrontPointCount < 2) return 160;
  int depth = 100;
  // Suppose a free size of 2700 and 160 contacts: the budget is 300 - 160 = 140. At cost 1, 140
  // threatened points outside the Baltic move the line from row 100 to 240; from June to September
  // the cost is 2 and it gets to 170. The result is at least 160.
  int budget = std::max(freeSize / 9 - contacts, 60);
  const int cost = gGame.month >= 6 && gGame.month <= 9 ? 2 : 1;
  for (int point = 1; point < gFrontPointCount && budget > 0; ++point) {
    const Hex hex = gFrontPoints[point].hex;
    if (EnemyInfluence(hex) == 0 || IsBalticRegionHex(hex)) continue;
    ++depth;
    budget -= cost;
  }
  return std::max(depth, 160);
}

int BaseRadius(Hex hex, Side side) {
  const bool baltic = IsBalticRegionHex(hex);
  // North of row 150 the Axis radius before 1944 is 2 even in the Baltic region, because the year
  // is tested first.
  if (hex.y < 150) return side == kSideAxis && gGame.year < 1944 ? 2 : baltic ? 6 : 3;
  if (hex.y <= 190) {
    if (side == kSideSoviet && hex.y > 170) return 6;
    return baltic ? 6 : side == kSideSoviet ? 4 : 3;
  }
  return side == kSideSoviet ? 9 : baltic ? 6 : 3;
}

int SeasonalRadius(int radius) {
  const int month = gGame.month;
  // A radius of 9 becomes 4 from 8 October, 6 from November to March and in early May, and stays 9
  // in summer.
  if (month == 10 && gGame.day >= 8) return radius / 2;
  if (month < 4 || month > 10 || (month == 5 && gGame.day < 15)) return radius * 3 / 4;
  return radius;
}

int AxisRadius(int radius, Hex hex) {
  if (IsCaucasusRegionHex(hex)) return radius;
  // With radius 0 the test for deep rows cannot succeed, so before August 1943 a western hex is
  // given up only for one of the other reasons, such as lost supply.
  if (hex.x < 255 && DateIsBefore(1943, 8, 1)) return 0;
  return radius > 1 ? radius / 2 : radius;
}

bool IsExposedHex(Hex hex, Side side, int depth, int radius, int enemyDistance) {
  const int influence = EnemyInfluence(hex);
  if (gSupplyTrace.get(hex) < 1) return true;
  if (enemyDistance < 6 && influence > 100 && IsBalticRegionHex(hex)) return true;
  if (side == kSideAxis) {
    if (hex.x > 275) return true;
    if (hex.y > depth && enemyDistance < radius) return true;
    // After 1941 the turn number counts half. On turn 6 of 1942 the enemy must be closer than 3
    // hexes, on turn 6 of 1941 closer than 5.
    const int turns = gGame.year == 1941 ? gGame.turn : gGame.turn / 2;
    return hex.x > 259 && enemyDistance < 5 && enemyDistance < turns;
  }
  return hex.x <= 250 && hex.y > depth && hex.x < (gGame.year == 1941 ? 236 : 271) && !IsCaucasusRegionHex(hex) &&
         !IsCrimeaHex(hex) && influence > 500 * enemyDistance;
}

void MarkThinFrontHex(Hex hex, Side side, int depth) {
  // The radius cannot exceed the number of rows beyond the depth line: with depth 160, row 165
  // gets at most 5 and row 160 or less gets 0.
  int radius = SeasonalRadius(std::min(BaseRadius(hex, side), std::max(hex.y - depth, 0)));
  if (side == kSideAxis) radius = AxisRadius(radius, hex);
  if ((side == kSideSoviet && hex.x > 270) || (side == kSideAxis && hex.x < 205)) return;
  if (EnemyInfluence(hex) <= 0 && radius < 6) return;
  const bool weakFort = FortPoints(hex) <= kWeakFortPoints || (side == kSideSoviet && hex.y >= 200 && hex.x <= 240);
  if (!weakFort) return;
  // The search for the nearest enemy is made just for deep rows and the Baltic; elsewhere the
  // distance is taken as 1.
  const int distance = hex.y > depth || IsBalticRegionHex(hex) ? DistanceToNearestEnemy(hex, side, radius) : 1;
  if (IsExposedHex(hex, side, depth, radius, distance)) Mark(hex);
}

// --- Salients and weak sectors ---

int SectorDepth() { return gAIPosture > 0 ? 2 : kSectorDepthByMonth[std::clamp(gGame.month - 1, 0, 11)]; }

// A lower threshold marks more sectors. The Soviet 54 does not apply when the computer plays both
// sides; then 58 holds until November 1942. The random part lowers the result so that it varies
// between runs.
int WeaknessThreshold(Side side) {
  int threshold = 0;
  if (side == kSideAxis) {
    threshold = DateIsBefore(1943, 4, 1) ? 66 : 62;
  } else if (DateIsBefore(1942, 9, 1) && !(gGame.IsComputerRun(kSideAxis) && gGame.IsComputerRun(kSideSoviet))) {
    threshold = 54;
  } else {
    threshold = DateIsBefore(1942, 11, 1) ? 58 : 62;
  }
  return threshold - RandomBelow(6);
}

int ExtremeColumn(Side side) {
  int extreme = side == kSideAxis ? 0 : 1 << 30;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const int x = gFrontPoints[point].hex.x;
    extreme = side == kSideAxis ? std::max(extreme, x) : std::min(extreme, x);
  }
  return extreme;
}

bool MarkSovietTracedStretches() {
  bool marked = false;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const Hex hex = gFrontPoints[point].hex;
    if (hex.y <= 120 || IsHexNearThreatenedPort(hex) || !IsFrontStretchTraced(point, kTracedStretch, 3)) continue;
    MarkNoGoDisk(hex, 3);
    marked = true;
  }
  return marked;
}

// The span of the salient that the point lies on, 0 when none: the line doubles back on itself around it.
int SalientSpan(int index) {
  const int weights[] = {20, 19, 18, 17, 16};
  for (int step = 0; step < 5; ++step) {
    const int span = kSalientSpans[step];
    const int low = std::max(index - span, 0);
    const Hex a = gFrontPoints.get(low).hex;
    const Hex b = gFrontPoints.get(index + span).hex;
    if (HexController({(a.x + b.x) / 2, (a.y + b.y) / 2}) == Enemy()) return 0;
    if (weights[step] * MapHexSteps(a, b) < (span + index - low) * 10) return span;
  }
  return 0;
}

bool IsLeftOutOfSalientTest(Hex hex, Side side) {
  if (hex.x <= 159) return true;
  if (side == kSideAxis) {
    return IsCaucasusRegionHex(hex) || (gGame.year < 1944 && hex.y < 112 && hex.x < 211);
  }
  return (hex.x > 224 && hex.y < 130 && MapHexSteps(hex, kLeningrad) <= 20) || IsBalticRegionHex(hex);
}

int AxisCap(int value) {
  return !DateIsBefore(1942, 11, 1) || IsFirstWinterDecToMar() ? std::min(value, 6) : std::min(value, 3);
}

// Spans start at 8, so wherever the span enters the weight the cap decides: 6 for the Soviets, 3
// or 6 for the Axis. Near threatened cities and ports the distance to the extreme column chooses
// between 6 and 3.
int SalientWeight(int index, int span, Side side, int extreme) {
  const Hex hex = gFrontPoints[index].hex;
  const int offset = std::abs(hex.x - extreme);
  if (side == kSideAxis && gGame.year < 1943 && IsNearThreatenedAxisCity(hex)) return AxisCap(offset < 2 ? 6 : 3);
  if (side == kSideSoviet && IsHexNearThreatenedPort(hex)) return std::min(offset < 2 ? 6 : 3, 6);
  if (side == kSideSoviet && hex.y > 118 && IsFrontStretchTraced(index, kTracedStretch, 3)) {
    return std::min(offset > 1 ? span + 6 : span + 9, 6);
  }
  const int weight = offset > 1 ? span : span + 3;
  return side == kSideAxis ? AxisCap(weight) : std::min(weight, 6);
}

bool TouchesSide(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) { return HexController(edge.to) == side; });
}

// How weak the 7 x 7 box around the point is: its open and enemy ground against the defence of the side's own.
int SectorWeakness(Hex centre, Side side) {
  int open = 0;
  int own = 0;
  int openWeight = 0;
  int defence = 0;
  for (int x = centre.x - 3; x <= centre.x + 3; ++x) {
    for (int y = centre.y - 3; y <= centre.y + 3; ++y) {
      const Hex hex{x, y};
      // Hexes marked earlier in the same pass count as open, so one marked disk makes the
      // neighbouring sectors look weaker.
      if (HexController(hex) == Enemy() || HexIsWater(hex) || !IsHexOnMap(hex) || IsMarked(hex)) {
        ++open;
        openWeight += GetHexSeaZone(hex) >= 1 && TouchesSide(hex, side) ? 2 : 1;
      } else if (HexController(hex) == side) {
        ++own;
        defence += HexDefenceValue(hex, false);
      }
    }
  }
  // With 34 open hexes of weight 1, 15 own ones and a defence of 4, the result is 3400 / 50 = 68.
  // The constant keeps the divisor above zero when nothing defends. Unless open ground outnumbers
  // own ground the sector rates 0.
  return own < open ? openWeight * 100 / (defence / 4 + 49) : 0;
}

int WeakSectorRadius(int index, Side side, int depth) {
  const Hex hex = gFrontPoints[index].hex;
  if (side == kSideAxis && (IsNearThreatenedAxisCity(hex) || IsHexNearThreatenedPort(hex))) return 3;
  if (side == kSideSoviet && hex.y > 118 && IsFrontStretchTraced(index, kTracedStretch, 3)) return depth + 6;
  return depth;
}

bool IsOpenNeighbour(Hex hex, Side side) {
  return HexController(hex) != side || IsMarked(hex) || HexIsWater(hex) || !IsHexOnMap(hex) || IsAIRestrictedHex(hex);
}

}  // namespace

void MarkThinFrontNoGoHexes(Side side) {
  if (ThinFrontMarkingIsOff(side)) return;
  MarkBalticWithdrawalNoGo();
  // The influence must be refreshed before the depth line and the hex tests, which read it.
  RefreshAIStrengthAndInfluence(side, 0, OtherSide(side));
  const int contacts = CountContactPoints(side);
  const int freeSize = SumFreeLineSize(side);
  // Enough units means two for each contact after dividing by 9: with 90 contacts a free size of
  // 1620 ends the pass without thinning the line.
  if (freeSize / 9 >= 2 * contacts) return;
  const int depth = DepthLine(freeSize, contacts);
  const MapLimits& limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east; ++x) {
    for (int y = limits.north; y < limits.south; ++y) {
      const Hex hex{x, y};
      if (HexController(hex) == side && IsLandOnMap(hex)) MarkThinFrontHex(hex, side, depth);
    }
  }
}

int MarkSalientNoGoHexes() {
  if (gGame.scenarioAiId == 105 || gGame.scenarioAiId == 106) return 0;
  const Side side = gGame.side;
  const int depth = SectorDepth();
  const int threshold = WeaknessThreshold(side);
  const int extreme = ExtremeColumn(side);
  // The list is built again because the new marks change which hexes can carry the line, and the
  // loop below walks that list.
  if (side == kSideSoviet && MarkSovietTracedStretches()) BuildFrontPointList();

  int total = 0;
  for (int index = 1; index < gFrontPointCount; ++index) {
    const Hex hex = gFrontPoints[index].hex;
    if (IsMarked(hex)) continue;
    const int span = SalientSpan(index);
    if (IsLeftOutOfSalientTest(hex, side)) continue;
    if (span > 0) {
      const int weight = SalientWeight(index, span, side, extreme);
      // A weight of 6 gives a disk of radius 2, a weight of 3 one of radius 1.
      MarkNoGoDisk(hex, weight / 3);
      total += weight;
    } else if (IsHexOnMap(hex) && EnemyInfluence(hex) > 0 && depth > 2 && SectorWeakness(hex, side) > threshold) {
      // Depth 6 gives radius 4; a traced Soviet stretch with depth 6 uses 12 and gets 7.
      MarkNoGoDisk(hex, WeakSectorRadius(index, side, depth) / 2 + 1);
      total += 3;
    }
  }
  // Runs after all disks are set, because the point test treats marked neighbours as open. These
  // single marks do not add to the returned total.
  for (int index = 1; index < gFrontPointCount; ++index) {
    if (!IsMarked(gFrontPoints[index].hex)) MarkWeakPointNoGo(gFrontPoints[index].hex);
  }
  return total;
}

// Radius 0 marks just the centre. For the Soviet side rows north of 104 are left out even when
// they lie within the disk.
void MarkNoGoDisk(Hex centre, int radius) {
  const bool soviet = gGame.side == kSideSoviet;
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      if (soviet && y < kSovietNorthernmostMarkedRow) continue;
      if (MapHexSteps({x, y}, centre) <= radius) Mark({x, y});
    }
  }
}

bool MarkWeakPointNoGo(Hex point) {
  const Side side = gGame.side;
  const int own = HexDefenceValue(point, true);
  int stronger = 0;
  bool open[kDirectionCount] = {};
  const auto sides = Hexsides(point);
  for (const Hexside& edge : sides) {
    const Hex hex = edge.to;
    open[edge.direction] = IsOpenNeighbour(hex, side);
    if (HexController(hex) != side || FortPoints(hex) > kWeakFortPoints || !IsLandOnMap(hex)) continue;
    // A neighbour counts when its defence is at least 2 higher. With an own value of 3, two
    // neighbours of 5 add 2 each, and the sum of 4 is enough to mark the point.
    if (const int defence = HexDefenceValue(hex, true); defence > own + 1) stronger += defence - own;
  }
  int openness = 0;
  // Needs its own loop, since the opposite direction must already be known. Two open sides facing
  // each other score 5 each and mark the point at once, while three adjacent open sides score 3
  // and do not.
  for (const Hexside& edge : sides) {
    if (open[edge.direction]) openness += open[OppositeDirection(edge.direction)] ? 5 : 1;
  }
  if (stronger <= 3 && openness <= 3) return false;
  Mark(point);
  return true;
}

}  // namespace qv
