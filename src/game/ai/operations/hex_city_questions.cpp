/*
 * Answers planning questions from shared state: city owners, hex control, the supply trace, the
 * influence grid, front records and objective lists. Nothing is kept between calls, so an answer
 * is only as current as the grids and records behind it. City questions walk fixed id tables,
 * neighbour questions walk the hexsides, and front questions go from a front record to its target
 * point or its row of objective cities. HexLineScore, IsFrontInCrimea and IsObjectiveRowActive
 * read gGame.side, so their answers change with the side to move.
 */
#include "game/ai/operations/hex_city_questions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/ai/core/hex_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/objective_lists.h"
#include "game/ai/grids.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr std::array<CityId, 4> kEarlyObjectives = {2150, 2141, 1703, 1590};
constexpr std::array<CityId, 8> kSouthernKeyCities = {1511, 1633, 1483, 1487, 1562, 1498, 1659, 1792};

struct ThreatenedCity {
  CityId city;
  int radius;
};
// The order of the rows matters: IsNearThreatenedAxisCity gathers the westmost lost city as it
// walks down, so a row is judged by the losses at or above it.
constexpr ThreatenedCity kThreatenedAxisCities[] = {
    {1328, 10}, {1330, 10}, {17, 8},    {30, 12},   {2, 12},    {9, 12},    {1118, 12}, {11, 12},   {6, 10},
    {1481, 10}, {1501, 10}, {1633, 10}, {1630, 10}, {1629, 10}, {1690, 10}, {1514, 10}, {1542, 4},  {1519, 4},
    {1526, 4},  {2202, 8},  {1531, 8},  {1648, 8},  {1538, 8},  {1515, 8},  {1521, 8},  {1537, 8},  {765, 8},
    {767, 8},   {1528, 8},  {1516, 10}, {1640, 10}, {880, 10},  {1467, 6},  {1589, 6},  {1626, 6},  {1470, 10},
    {1612, 4},  {1634, 4},  {1511, 10}, {1486, 10}, {1500, 10}, {1489, 10}, {1492, 10}, {1505, 10}, {1873, 10},
    {1490, 10}, {1510, 10}, {1503, 10}, {1502, 10}, {1468, 10}, {1509, 10}, {1517, 10}, {1532, 10}, {1530, 10}};

// The trace values from which a hex is deep in the network: there the threat must be at the city's door.
constexpr int kDeepInNetwork = 16'000;
constexpr int kFullSlot = 99;

Side CityOwner(CityId city) { return gCities[city].player; }

bool IsOnMapLand(Hex hex) { return IsHexOnMap(hex) && !HexIsWater(hex); }

// A city on the threatened list counts while its front faces east: the ground ten columns west of it is the Axis's
// or sea, and it is not far east of the westmost listed city that the Axis has lost.
bool ThreatensCity(Hex hex, const ThreatenedCity& entry, int westmostLost, int eastwardMargin) {
  const Hex city = CityHex(entry.city);
  const Hex west{city.x - 10, city.y};
  int radius = entry.radius;
  if (gSupplyTrace.get(hex) >= kDeepInNetwork) radius = std::min(radius, 2);
  return (HexIsWater(west) || HexController(west) == kSideAxis) && city.x <= westmostLost - eastwardMargin + 50 &&
         CityOwner(entry.city) == kSideAxis && IsHexOnMap(city) && MapHexSteps(hex, city) <= radius &&
         DistanceToNearestEnemy(city, kSideAxis, radius) < radius;
}

// A hex that is safer than the best so far: nearer the network's source, in the enemy's reach but far from its
// units, and where the side's own reach is slight.
bool IsSaferHex(Hex candidate, Side side, int bestTrace) {
  const Side enemy = OtherSide(side);
  if (HexController(candidate) != side || HasEnemyNeighbourHex(candidate, side)) return false;
  const int trace = gSupplyTrace.get(candidate);
  const int enemyReach = gAIInfluence.get(candidate).get(enemy);
  // The division drops the remainder: an enemy reach of 40 allows an own reach of up to 4, while
  // one below 8 makes the limit 0, which an own reach of 0 does not pass.
  return trace > 0 && trace < bestTrace && enemyReach != 0 && gAIInfluence.get(candidate).get(side) < enemyReach / 8 &&
         DistanceToNearestEnemy(candidate, side, 4) > 3;
}

bool IsObjectiveListRow(int row) { return row >= 1 && row < kObjectiveListRows; }

// A row is worked along while the side holds the head of its city list and has a city of it still to take.
bool HoldsTheHeadOfItsCities(const ObjectiveListRow& list, Side side) {
  for (int index = 0; index < list.cities.size(); ++index) {
    const CityId city = list.cities[index];
    if (city <= 0) return false;
    // The first city not held decides. With the first two held and the third not, the index is 2
    // and the row counts; with the very first not held it is 0 and the row does not. A list held
    // to its end gives false, having nothing left to take.
    if (CityOwner(city) != side) return index > 0;
  }
  return false;
}

}  // namespace

bool AreKeyCitiesNotSovietBefore1942() {
  if (gGame.year >= 1942) return false;
  return std::none_of(kEarlyObjectives.begin(), kEarlyObjectives.end(),
                      [](CityId city) { return CityOwner(city) == kSideSoviet; });
}

bool IsKeyCityListContested() {
  return std::any_of(kSouthernKeyCities.begin(), kSouthernKeyCities.end(),
                     [](CityId city) { return CityOwner(city) == kSideSoviet || gAINoGoCache.get(CityHex(city)); });
}

bool IsNearThreatenedAxisCity(Hex hex) {
  if (DistanceToNearestEnemy(hex, kSideAxis, 6) >= 6) return false;
  // The margin moves the eastern limit in ThreatensCity westward as the war goes on. With a lost
  // city at column 200, March 1942 gives -10 and admits cities up to column 260; August 1944 gives
  // 15 and admits them up to 235.
  const int margin = (gGame.year - 1943) * 10 + (gGame.month > 6 ? 5 : 0);
  int westmostLost = 9999;
  for (const ThreatenedCity& entry : kThreatenedAxisCities) {
    if (CityOwner(entry.city) != kSideAxis) westmostLost = std::min(westmostLost, CityHex(entry.city).x);
    if (ThreatensCity(hex, entry, westmostLost, margin)) return true;
  }
  return false;
}

int FrontLeastLoadedHQSlot(int front) {
  const FrontRecord& record = gFrontRecords[front];
  int best = 0;
  int fewest = kFullSlot;
  for (int slot = 0; slot < kFrontHqSlots; ++slot) {
    // The strict comparison keeps the lowest slot on a tie and passes over a slot with 99 units or
    // more. Counts of 7, 3 and 3 in the first three slots give slot 2, counted from 1.
    if (record.hqSlots[slot] <= 0 || record.slotUnitCounts[slot] >= fewest) continue;
    fewest = record.slotUnitCounts[slot];
    best = slot + 1;
  }
  return best;
}

Hex FindSaferHexNear(Hex hex, Side side, int radius) {
  Hex safer{0, 0};
  // The trace of the starting hex is the bar to get under. As a candidate also needs a trace above
  // 0, a start with a trace of 1 or less finds nothing.
  int bestTrace = gSupplyTrace.get(hex);
  for (int x = hex.x - radius; x <= hex.x + radius; ++x) {
    for (int y = hex.y - radius; y <= hex.y + radius; ++y) {
      const Hex candidate{x, y};
      if (!IsHexOnMap(candidate) || !IsSaferHex(candidate, side, bestTrace)) continue;
      safer = candidate;
      bestTrace = 10 * DistanceToNearestEnemy(candidate, side, radius + 1) - MapHexSteps(hex, candidate);
    }
  }
  return safer;
}

bool IsHexAtNationBorder(Hex hex) {
  const int nation = gHexes.get(hex).nation;
  // Sea and cells off the map are passed over, so a coast or the map's edge is no border in
  // itself.
  return AnyHexside(
      hex, [nation](const Hexside& edge) { return IsOnMapLand(edge.to) && gHexes.get(edge.to).nation != nation; });
}

bool IsHexNearNation7Or18(Hex hex) {
  const auto ofNation7Or18 = [](Hex at) { return HexNationIs(7, at) || HexNationIs(18, at); };
  return ofNation7Or18(hex) ||
         AnyHexside(hex, [&](const Hexside& edge) { return IsHexOnMap(edge.to) && ofNation7Or18(edge.to); });
}

bool HasEnemyControlledLandNeighbour(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  return AnyHexside(hex,
                    [enemy](const Hexside& edge) { return IsOnMapLand(edge.to) && HexController(edge.to) == enemy; });
}

int HexLineScore(Hex hex) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  int score = 0;
  if (ListSideUnitsInHex(hex, side) > 0 && !HexInEnemyZoc(hex, side) && gAIMarkGrid.get(hex) == 0 &&
      !HexHasObType20OrClass6Unit(hex)) {
    score = -10;
  }
  const bool inEnemyZone = (gHexControl.get(hex).zocBits & (1 << enemy)) != 0;
  int enemyStacks = 0;
  // The 100 is for each enemy unit, not each hex. In an enemy zone with six neighbours on the
  // grid, two enemy stacks of 3 and 1 units that control their hexes and one neighbour with own
  // units give 400 + 50 + 60 + 2 = 512. A third enemy stack discards the whole sum.
  for (const Hexside& edge : Hexsides(hex)) {
    if (!MapGrid<int>::contains(edge.to)) continue;
    if (const int enemies = ListSideUnitsInHex(edge.to, enemy)) {
      score += 100 * enemies;
      if (++enemyStacks == 3) return 0;
    }
    if (ListSideUnitsInHex(edge.to, side) > 0) score += 50;
    if (inEnemyZone) score += 10;
    if (HexController(edge.to) == enemy) score += 1;
  }
  return score;
}

bool IsFrontInCrimea(int front) {
  const FrontRecord& record = gFrontRecords[front];
  if (record.objectiveRow == 0) return false;
  // This test is for fronts under a German HQ only. A target point of 0 stands for none, and the
  // upper bound keeps the index inside the points in use.
  if (gUnits.get(record.hq).nat == kNationGermany && record.targetPoint > 0 && record.targetPoint < gFrontPointCount &&
      IsCrimeaHex(gFrontPoints[record.targetPoint].hex, true)) {
    return true;
  }
  if (!IsObjectiveListRow(record.objectiveRow)) return false;
  const Side side = gGame.side;
  for (const CityId city : gAIObjectiveLists[record.objectiveRow].cities) {
    if (city <= 0) break;
    const Hex hex = CityHex(city);
    if (HexController(hex) != side && IsCrimeaHex(hex, true)) return true;
  }
  return false;
}

bool IsObjectiveRowActive(int row) {
  if (!IsObjectiveListRow(row)) return false;
  if (IsFrontCommandActive(row)) return true;
  const ObjectiveListRow& list = gAIObjectiveLists[row];
  if (!HoldsTheHeadOfItsCities(list, gGame.side) || DateIsBefore(list.firstYear, list.firstMonth, 1)) return false;
  // The window runs to the end of the last month: a last month of 6 ends before 1 July, and 12
  // rolls over to 1 January of the next year.
  const bool december = list.lastMonth >= 12;
  return DateIsBefore(december ? list.lastYear + 1 : list.lastYear, december ? 1 : list.lastMonth + 1, 1);
}

}  // namespace qv
