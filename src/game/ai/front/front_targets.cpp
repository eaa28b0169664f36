/*
 * Builds the front records of a side from the active rows of the army names, then works out where
 * on the line each front aims, attacks, gathers or advances. BuildFrontRecords has to run first:
 * the aiming functions go from a record's objectiveRow to its list of cities and write
 * targetPoint, targetValue and heldCity back into the record, where FrontAdvanceHex and the target
 * value rankings read them. Points of the line are indexes into gFrontPoints, and the searches
 * find them through gAITargetGrid, so both must be filled before a search. Most questions take the
 * side from gGame.side instead of a parameter, so their answers change with the side to move.
 */
#include "game/ai/front/front_targets.h"

#include <algorithm>
#include <cstdlib>

#include "engine/hex_grid.h"
#include "game/ai/core/cost_search.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/front/front_commands.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_subordinates.h"
#include "game/ai/front/objective_lists.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/hq_lookup.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

// A row's city list is in order of advance and ends at its first entry of 0 or less; row 0 is read
// as no row.
Table<ObjectiveListRow, kObjectiveListRows> gAIObjectiveLists;

namespace {

// Fronts are numbered from 1, because a unit whose front is 0 belongs to none.
constexpr int kLastFront = kFrontSlots - 1;
constexpr int kFrontHqCombatSupport = 6;
constexpr int kFrontHqPriority = 4;
// Searches that start below this column or row answer 0, while a search that finds nothing answers
// -1, so callers test for less than 1.
constexpr int kEdgeOfSearch = 50;

// Index 0 is not a point, so both 0 and negative grid values read as no point here.
bool IsPoint(int index) { return index >= 1 && index < gFrontPointCount; }
const FrontPoint& LinePoint(int index) { return gFrontPoints.get(index); }
int PointOnHex(Hex hex) { return gAITargetGrid.get(hex); }

int NetworkValue(Hex hex) { return gSupplyTrace.get(hex); }
Side SideToMove() { return gGame.side; }

// The first unit of the nation whose name is the text or, unless `exact`, contains it.
UnitId FindUnitOfNationByName(NationId nation, const std::string& name, bool exact) {
  if (name.empty()) return 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.nat != nation || unit.player == kSideNone) continue;
    if (exact ? UnitFullName(id) == name : UnitNameContains(id, name)) return id;
  }
  return 0;
}

UnitId OfNation(UnitId unit, NationId nation) { return unit > 0 && gUnits[unit].nat == nation ? unit : 0; }

// The HQ that the row names, by its name or else its other name.
UnitId FindRowHq(const ObjectiveListRow& row, NationId nation, int level) {
  // The tries go from strict to loose and the first hit ends them: the exact name within the
  // nation, the name in any nation, an HQ of the level by name, then the other name within the
  // nation, exact before partial.
  if (const UnitId hq = FindUnitOfNationByName(nation, row.name, true); hq > 0) return hq;
  // The nation is not checked in this step; MayLeadFront later tests side and HQ level, and a row
  // whose hit fails there is skipped.
  for (const bool exact : {true, false}) {
    if (const UnitId hq = row.name.empty() ? 0 : FindUnitByName(row.name, exact); hq > 0) return hq;
  }
  if (const UnitId hq = row.name.empty() ? 0 : FindHqByExactName(row.name, level); hq > 0) {
    return hq;
  }
  if (const UnitId hq = row.alternative.empty() ? 0 : OfNation(FindUnitByName(row.alternative, true), nation)) {
    return hq;
  }
  return FindUnitOfNationByName(nation, row.alternative, false);
}

bool MayLeadFront(UnitId hq, Side side, int level) {
  const unit_s& unit = gUnits[hq];
  return unit.delay < 1 && unit.player == side && unit.hq == level && !UnitIsAirHq(hq);
}

}  // namespace

void BuildFrontRecords(Side side) {
  gFrontRecords.fill({});
  // The old front numbers point into the records just emptied, so they go too; units get a number
  // again as their front is built.
  for (UnitId id : CountedUnitIds()) gUnits[id].front = 0;
  const bool soviet = side >= kSideSoviet;
  const int firstRow = soviet ? kFirstSovietFrontRow : kFirstAxisArmyRow;
  const int lastRow = soviet ? kLastSovietFrontRow : kLastAxisArmyRow;
  const NationId nation = soviet ? kNationSovietUnion : kNationGermany;
  // A Soviet front is led by an army group HQ and an Axis one by an army HQ, so the same record
  // stands for different levels of command.
  const int level = soviet ? kHqArmyGroup : kHqArmy;
  const UnitId stavka = soviet ? FindUnitByName("STAVKA", false) : 0;
  // It becomes its own superior and so the top of the chain under which the Soviet front HQs are
  // put below.
  if (stavka > 0) SetUnitHq(stavka, stavka);
  int front = 1;
  for (int row = firstRow; row <= lastRow && front <= kLastFront; ++row) {
    // Skipped rows use up no front number, so fronts stay without gaps and differ from rows: if
    // the first row is inactive, the second row's HQ leads front 1. The record keeps its row for
    // that reason.
    if (!IsObjectiveRowActive(row)) continue;
    const UnitId hq = FindRowHq(gAIObjectiveLists[row], nation, level);
    if (hq <= 0 || !MayLeadFront(hq, side, level)) continue;
    unit_s& head = gUnits[hq];
    head.front = static_cast<std::int16_t>(front);
    head.combatSupport = kFrontHqCombatSupport;
    head.priority = kFrontHqPriority;
    FrontRecord& record = gFrontRecords[front];
    record.hq = hq;
    record.objectiveRow = row;
    record.unitTotal = 0;
    AttachNamedUnitsToFront(row, front, hq, side);
    // This call gets just the front number, so the record must hold its HQ by now.
    ReattachUnitsToFrontHQ(front);
    if (soviet && stavka > 0) SetUnitHq(hq, stavka);
    ++front;
  }
  RunArmyStrategicMoves();
}

namespace {

// Moves the filled HQ slots down over the empty ones, keeping their order and counts.
void CompactHqSlots(FrontRecord& record) {
  int filled = 0;
  for (int slot = 0; slot < kFrontHqSlots; ++slot) {
    if (record.hqSlots[slot] <= 0) continue;
    const UnitId hq = record.hqSlots[slot];
    const std::int32_t count = record.slotUnitCounts[slot];
    // Cleared before the write below because `filled` can equal `slot`; in the other order an HQ
    // already in its place would be wiped. Slots 0, 12, 0, 7 become 12, 7, 0, 0.
    record.hqSlots[slot] = 0;
    record.slotUnitCounts[slot] = 0;
    record.hqSlots[filled] = hq;
    record.slotUnitCounts[filled] = count;
    ++filled;
  }
}

// The units directly under the HQ, of its side, on the map, that are neither support nor security units.
int CountLineUnitsUnder(UnitId hq) {
  const Side side = gUnits[hq].player;
  int count = 0;
  for (UnitId id : UnitsUnder(hq)) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.x <= 0 || IsSupportUnit(id) || UnitIsObType19(id)) continue;
    ++count;
  }
  return count;
}

}  // namespace

void RunArmyStrategicMoves() {
  for (FrontRecord& record : gFrontRecords) {
    if (record.active > 0) CompactHqSlots(record);
  }
  for (FrontRecord& record : gFrontRecords) {
    if (record.active <= 0) continue;
    // Counted from zero, so a repeated call gives the same total. Units directly under the front
    // HQ belong to no slot but count in the total: slots of 4 and 3 with 2 under the front HQ make
    // 9.
    record.unitTotal = 0;
    record.hqSlotCount = 0;
    for (int slot = 0; slot < kFrontHqSlots; ++slot) {
      if (record.hqSlots[slot] <= 0) continue;
      ++record.hqSlotCount;
      record.slotUnitCounts[slot] = CountLineUnitsUnder(record.hqSlots[slot]);
      record.unitTotal += record.slotUnitCounts[slot];
    }
    if (record.hq > 0) record.unitTotal += CountLineUnitsUnder(record.hq);
  }
}

UnitId PickArmyHQForUnit(int unitOrCity) {
  // The argument is either a unit id or a city index raised by kCityLocationBase, and the two are
  // told apart here.
  const bool city = IsCityLocation(unitOrCity);
  // A city counts as front 0, so for it the HQs that serve no front are the ones preferred.
  const int front = city ? 0 : gUnits[unitOrCity].front;
  const Side side = city ? gCities.get(unitOrCity - kCityLocationBase).player : gUnits[unitOrCity].player;
  UnitId best = 0;
  int lowest = 999;
  for (UnitId id : UnitIds()) {
    const unit_s& hq = gUnits[id];
    if (hq.hq != kHqArmy || hq.theaterBox >= 1 || UnitIsAirHq(id) || hq.player != side || hq.delay >= 1) continue;
    if (hq.attachedToFort >= 1 || hq.cur <= 0 || UnitNameContains(id, "Reserve")) continue;
    const bool ownFront = hq.front == front;
    int cost = 0;
    if (hq.x <= 0) {
      // An HQ waiting off the map costs next to nothing and so beats one on the map two or more
      // hexes away.
      cost = ownFront ? 1 : 2;
    } else if (CountOnMapClass1UnitsOfHq(id) >= 1) {
      // This lies above the starting 999, so an HQ that already has such units on the map is never
      // picked.
      cost = 9'999;
    } else {
      // Another front's HQ counts as twice as far: one of the own front at 5 hexes (5) beats a
      // foreign one at 3 (6). On equal cost the first in the unit list stays.
      cost = DistanceUnitToUnit(unitOrCity, id) * (ownFront ? 1 : 2);
    }
    if (cost < lowest) {
      best = id;
      lowest = cost;
    }
  }
  return best;
}

namespace {

constexpr int kSectorSweeps = 10;

// The sector HQ of a point (its second HQ field); 0 beyond the list's ends.
UnitId SectorHq(int point) { return point >= 0 && point < kMaxFrontPoints ? LinePoint(point).hqs[1] : 0; }

// Moves the unit's size from the tally of its present HQ to that of the new one. It reads the old
// HQ from the unit, so it must run before SetUnitHq; afterwards it would subtract from the wrong
// HQ.
void MoveSizeToHq(UnitId unit, UnitId hq) {
  const int size = UnitSizeValue(unit);
  if (NamesUnit(gUnits[unit].hhq)) gHqSupportTally[gUnits[unit].hhq][kTallyOnMapSize] -= size;
  gHqSupportTally[hq][kTallyOnMapSize] += size;
}

// Puts the sector's units on the point under the army.
void HandSectorToArmy(int point, UnitId army, int front) {
  const Hex hex = LinePoint(point).hex;
  hexUnitList_s list;
  ListSideCombatUnitsInHex(hex, kSideSoviet, &list);
  for (int k = 0; k < list.count; ++k) {
    const UnitId id = list.ids[k];
    unit_s& unit = gUnits[id];
    unit.front = static_cast<std::int16_t>(front);
    MoveSizeToHq(id, army);
    SetUnitHq(id, army);
    // With no movement left, the units stay on the point for the rest of the turn.
    unit.curStrat = 0;
    unit.cur = 0;
  }
}

// Gives the sector that starts at the point an army HQ of its own; true when one came.
bool GiveSectorAnArmy(int front, int point) {
  const FrontRecord& record = gFrontRecords[front];
  const UnitId army = PickArmyHQForUnit(record.hq);
  const Hex hex = LinePoint(point).hex;
  AIPullUnitsOutOfHex(hex, kSideSoviet, 0);
  if (const Hex place = FindPlacementHexNear(hex, kSideSoviet, 3, 2, 0); place.x > 0 && army > 0) {
    AIRelocateUnit(army, place, false);
    gUnits[army].curStrat = 0;
    gUnits[army].cur = 0;
  }
  // Tested after the attempt to place it: an HQ that already stood on the map passes even when no
  // free hex was found, while one that is still off the map fails.
  if (army <= 0 || !IsUnitOnMap(army) || gUnits[army].player != kSideSoviet) return false;
  SetUnitHq(army, record.hq);
  gUnits[army].front = static_cast<std::int16_t>(front);
  // Just this point changes its sector HQ, so the rest of the old run begins one point later and
  // the next sweep can find it there.
  gFrontPoints[point].hqs[1] = army;
  HandSectorToArmy(point, army, front);
  TopUpArmyHQ(army);
  return true;
}

}  // namespace

void SplitFrontSectorsToArmies() {
  // Each sweep can take one more point off the front of a run, and the tally is rebuilt because
  // the last sweep moved units between HQs. It ends early once a sweep places no army.
  for (int sweep = 0; sweep < kSectorSweeps; ++sweep) {
    BuildHqSupportTally();
    int moved = 0;
    for (int front = 1; front <= kLastFront; ++front) {
      const FrontRecord& record = gFrontRecords[front];
      for (int point = std::max(record.firstPoint, 1); point <= record.endPoint && point < kMaxFrontPoints; ++point) {
        const UnitId sector = SectorHq(point);
        // Picks the first point of a run of at least two; a sector of one point keeps its HQ. With
        // sectors A A A B, point 1 gets an army, then in the next sweep point 2, and the last A
        // stays.
        if (sector == SectorHq(point - 1) || sector != SectorHq(point + 1)) continue;
        if (GiveSectorAnArmy(front, point)) ++moved;
        // Steps over the second point of the run, whose predecessor may just have changed and
        // would make it look like a new start.
        ++point;
      }
    }
    if (moved == 0) return;
  }
}

namespace {

// Points into the shared table, or is null when the front has no valid row, which callers must
// test before use.
const Array<CityId, kObjectiveCities>* ObjectiveCitiesOf(int front) {
  const int row = gFrontRecords.get(front).objectiveRow;
  return row >= 1 && row < kObjectiveListRows ? &gAIObjectiveLists[row].cities : nullptr;
}

bool IsHeld(CityId city) { return gCities.get(city).player == SideToMove(); }
// Asks for the controller of the hex and a supply trace value above 0, where IsHeld asks for the
// owner of the city; the objective walks need both.
bool IsHeldOnNetwork(CityId city) {
  const Hex hex = CityHex(city);
  return NetworkValue(hex) > 0 && HexController(hex) == SideToMove();
}

}  // namespace

// Also resets the record's heldCity and leaves in it the last city held on the network before the
// answer. With 10 held, 20 the enemy's but off the network and 30 the enemy's on it, the answer is
// 30 and heldCity is 10.
CityId FrontFirstOpenObjective(int front) {
  const auto* cities = ObjectiveCitiesOf(front);
  if (cities == nullptr) return 0;
  FrontRecord& record = gFrontRecords[front];
  record.heldCity = 0;
  CityId last = 0;
  for (const CityId city : *cities) {
    if (city <= 0) break;
    last = city;
    const Hex hex = CityHex(city);
    if (IsHeld(city) && IsHeldOnNetwork(city)) record.heldCity = city;
    // An enemy city off the network is passed over, as is one whose hex the side already controls.
    if (!IsHeld(city) && NetworkValue(hex) > 0 && HexController(hex) != SideToMove()) return city;
  }
  return last;
}

// Unlike FrontFirstOpenObjective, this reads the list to its end, so a held city beyond an open
// one still counts.
CityId FrontLastHeldObjective(int front) {
  const auto* cities = ObjectiveCitiesOf(front);
  if (cities == nullptr) return 0;
  CityId last = 0;
  for (const CityId city : *cities) {
    if (city <= 0) break;
    if (!IsHeld(city) || !IsHeldOnNetwork(city)) continue;
    last = city;
    // A city with a trace value of 1,000 or more can be the answer but does not become heldCity.
    if (NetworkValue(CityHex(city)) < 1'000) gFrontRecords[front].heldCity = city;
  }
  return last;
}

// Looks for the first neighbouring pair in the list whose earlier city is held and later one is
// not. With 10 and 20 held and 30 open, the target is 30. When no pair fits, the old target stays;
// targetValue is not touched in either case.
void SetFrontObjectiveTarget(int front) {
  FrontRecord& record = gFrontRecords[front];
  const auto* cities = ObjectiveCitiesOf(front);
  if (cities == nullptr || record.hq <= 0 || (*cities)[0] <= 0) return;
  const Side side = SideToMove();
  for (int k = 1; k < kObjectiveCities; ++k) {
    const CityId held = (*cities)[k - 1];
    CityId city = (*cities)[k];
    if (held <= 0 || city <= 0) return;
    if (held >= kCitySlots || city >= kCitySlots || !IsHeld(held) || IsHeld(city)) continue;
    // The Soviet side aims one city further when an enemy stands fewer than 10 hexes from the open
    // one, provided the list goes on.
    if (side == kSideSoviet && DistanceToNearestEnemy(CityHex(city), OtherSide(side), 10) < 10 &&
        k + 1 < kObjectiveCities && (*cities)[k + 1] > 0) {
      city = (*cities)[k + 1];
    }
    // The Axis searches the whole line at once; the Soviet side tries its own HQ's points first
    // and falls back to the whole line below.
    int point = FindFrontPointNear(CityHex(city), side == kSideAxis ? 0 : record.hq);
    if (point < 1) point = FindFrontPointNear(CityHex(city), 0);
    record.targetCity = city;
    record.targetPoint = point;
    return;
  }
}

namespace {

constexpr int kAIRouteToObjective = 7654;

// The first point along the route from the unit to the city that the side holds.
int FirstPointOnRoute(Hex from, Hex to) {
  HexPath path;
  const int length = AIPathCostSearch(from, to, &path, kAIRouteToObjective, 0);
  for (int k = 0; k < length && k < static_cast<int>(path.size()); ++k) {
    if (HexController(path[k]) == SideToMove() && IsPoint(PointOnHex(path[k]))) return PointOnHex(path[k]);
  }
  return -1;
}

}  // namespace

// Starts from the supplied unit nearest the open city and takes the line point near that unit,
// else the first point on its route to the city, else the point nearest the city itself. The
// stored point can be 0 or -1 when all three fail.
int SetFrontTargetPoint(int front) {
  FrontRecord& record = gFrontRecords[front];
  const Side side = SideToMove();
  const CityId city = FrontFirstOpenObjective(front);
  const Hex target = CityHex(city);
  const UnitId unit = city > 0 ? FindNearestTracedUnit(target, side, 999) : 0;
  int point = unit > 0 ? FindFrontPointNear(gUnits[unit].hex(), 0) : -1;
  if (point < 1) {
    point = unit > 0 ? FirstPointOnRoute(gUnits[unit].hex(), target) : -1;
    if (point < 1) point = FindFrontPointNear(target, 0);
  }
  record.targetPoint = point;
  // Without a point the front has nothing to aim at, and no value.
  record.targetValue = IsPoint(point) ? NetworkValue(LinePoint(point).hex) : 0;
  return point;
}

// Adds up own minus enemy influence over the neighbouring enemy hexes that hold combat units and
// the enemy hexes around each. A neighbour with 30 against 20 gives 10, and one hex beyond it with
// 5 against 15 gives -10, so the score is 0. A hex that touches several such neighbours counts
// once for each.
std::int32_t FrontPointAttackScore(Hex hex) {
  const Side side = SideToMove();
  const Side enemy = OtherSide(side);
  const auto balance = [&](Hex at) {
    const auto& influence = gAIInfluence.get(at);
    return static_cast<int>(influence.get(side)) - static_cast<int>(influence.get(enemy));
  };
  const auto isEnemyGround = [&](Hex at) { return IsHexOnMap(at) && HexController(at) == enemy; };
  std::int32_t score = 0;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (!isEnemyGround(next) || ListSideCombatUnitsInHex(next, enemy) == 0) continue;
    score += balance(next);
    for (int around = 0; around < kHexDirections; ++around) {
      if (const Hex beyond = HexNeighbor(next, around); isEnemyGround(beyond)) score += balance(beyond);
    }
  }
  return score;
}

void SetFrontAttackPoint(int front) {
  FrontRecord& record = gFrontRecords[front];
  int best = -999'999;
  int bestPoint = 0;
  for (int point = record.firstPoint; point < record.endPoint; ++point) {
    // A point with nothing to attack scores 0 and so ranks above one with a negative balance; on
    // equal scores the earlier point stays.
    if (const int score = FrontPointAttackScore(LinePoint(point).hex); score > best) {
      best = score;
      bestPoint = point;
    }
  }
  // An empty run leaves the previous target and its value in place.
  if (bestPoint <= 0) return;
  record.targetPoint = bestPoint;
  record.targetValue = NetworkValue(LinePoint(bestPoint).hex);
}

namespace {

// Calls `take` with the hexes of rings 1 to `lastRing` around the hex and the ring, each ring two columns wide a step,
// column by column and each column's rows in order, until it answers a point; -1 when none did. Each ring covers the
// inner ones again.
template <class Take>
int SearchRings(Hex centre, int lastRing, Take take) {
  for (int ring = 1; ring <= lastRing; ++ring) {
    // Ring 1 around (100, 100) covers columns 98 to 102 and rows 99 to 101. Within a ring the
    // leftmost fitting hex wins, even if another is closer.
    for (int x = centre.x - 2 * ring; x <= centre.x + 2 * ring; ++x) {
      for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
        // Any answer of 0 or more ends the search, so `take` must refuse a hex with -1.
        if (const int point = take(Hex{x, y}, ring); point >= 0) return point;
      }
    }
  }
  return -1;
}

bool IsInWesternBoxes(Hex hex) {
  return (hex.x >= 115 && hex.x <= 123 && hex.y >= 261 && hex.y <= 279) ||
         (hex.x >= 117 && hex.x <= 122 && hex.y >= 247 && hex.y <= 259);
}

// Without an HQ every point fits; with one, just its own points do, and unclaimed points are
// refused.
bool IsOfHq(UnitId pointHq, UnitId hq) {
  return (pointHq < 1 && hq < 1) || (pointHq >= 1 && (hq < 1 || pointHq == hq));
}

}  // namespace

int FindFrontPointNear(Hex hex, UnitId hq) {
  if (hex.x < kEdgeOfSearch || hex.y < kEdgeOfSearch) return 0;
  const Side side = SideToMove();
  return SearchRings(hex, 50, [&](Hex at, int /*ring*/) {
    if (at.x <= 0 || at.y <= 0 || !gHexes.contains(at)) return -1;
    const int point = PointOnHex(at);
    if (!IsPoint(point) || HexIsWater(at) || HexController(at) != side || gHexes[at].unusable != 0) return -1;
    // A hex that already holds three units has no room for another.
    if (ListUnitsInHex(at) >= 3) return -1;
    // A hex beside a restricted one counts as contact too, but just when no HQ was asked for.
    if (!HexAdjacentToEnemyHex(at, side) && !(hq == 0 && BordersAIRestrictedHex(at))) return -1;
    // Another HQ's claim is tested on the point's own hex; an unclaimed point passes for any HQ.
    if (hq > 0 && LinePoint(point).hex == at && LinePoint(point).hqs[0] > 0 && LinePoint(point).hqs[0] != hq) return -1;
    return point;
  });
}

FrontPointHexes::FrontPointHexes() {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      // The column by column order matters: FindFrontPointForUnit keeps the first of equals and
      // relies on it to match a ring search.
      if (const int point = PointOnHex({x, y}); IsPoint(point)) hexes_.push_back({{x, y}, point});
    }
  }
}

// The search goes out ring by ring, each ring a box two columns wide a step that covers the inner ones again, and
// takes the first hex, column by column, whose point's HQ is fewer than the ring plus 6 hexes from the unit. So a hex
// counts from the ring whose box first holds it, or from the one that its HQ's distance asks for if that is later;
// the answer is the earliest such hex of the smallest such ring.
int FindFrontPointForUnit(UnitId id, const FrontPointHexes& points) {
  constexpr int kLastRing = 99;
  const unit_s& unit = gUnits[id];
  const UnitId frontHq = unit.front > 0 ? gGame.frontHq.get(unit.player).get(unit.front) : 0;
  int best = -1;
  int bestRing = kLastRing + 1;
  for (const FrontPointHexes::PointHex& at : points.Hexes()) {
    if (HexController(at.hex) != unit.player) continue;
    const FrontPoint& entry = LinePoint(at.point);
    // The sector HQ stands for the point when there is one, otherwise the front HQ does.
    const UnitId hq = entry.hqs[1] > 0 ? entry.hqs[1] : entry.hqs[0];
    if (hq <= 0 || gUnits[hq].nat != unit.nat || (frontHq != 0 && entry.hqs[0] != frontHq)) continue;
    const int boxRing = std::max((std::abs(at.hex.x - unit.x) + 1) / 2, std::abs(at.hex.y - unit.y));
    // The distance must be under ring plus 6, hence distance minus 5. For a unit at (100, 100),
    // hex (105, 102) enters the box at ring 3, but an HQ 12 hexes away asks for ring 7, so 7
    // counts.
    const int ring = std::max({boxRing, DistanceUnitToUnit(id, hq) - 5, 1});
    if (ring < bestRing) {
      best = at.point;
      bestRing = ring;
    }
  }
  return best;
}

int FindFrontPointByInfluence(Hex hex, UnitId hq, int threshold, int radius) {
  if (hex.x < kEdgeOfSearch || hex.y < kEdgeOfSearch) return 0;
  const Side side = SideToMove();
  const Side enemy = OtherSide(side);
  // Each further pass widens the box by one and halves the threshold: 200 within 4 hexes, then 100
  // within 5, then 50 within 6.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int bestScore = threshold;
    int best = -1;
    int fallback = -1;
    int nearest = 999;
    for (int x = hex.x - radius; x <= hex.x + radius; ++x) {
      for (int y = hex.y - radius; y <= hex.y + radius; ++y) {
        const Hex at{x, y};
        if (x <= 0 || y <= 0 || !gHexes.contains(at)) continue;
        const int point = PointOnHex(at);
        if (!IsPoint(point) || gAINetworkGrid.get(at) <= 0 || HexIsWater(at)) continue;
        const auto& influence = gAIInfluence.get(at);
        // Own influence as a percentage of the enemy's, where the added 1 keeps the divisor above
        // zero: 30 against 19 gives 3000 / 20 = 150.
        const int ratio = static_cast<int>(static_cast<unsigned>(influence.get(side)) * 100u /
                                           (static_cast<unsigned>(influence.get(enemy)) + 1u));
        const UnitId pointHq = LinePoint(point).hqs[0];
        if (pointHq < 1) {
          if (hq < 1 && ratio > bestScore) {
            best = point;
            bestScore = ratio;
          }
        } else if (hq < 1 || pointHq == hq) {
          // On the third pass a claimed point that fits is taken whatever its ratio, so the last
          // one scanned wins.
          if (ratio > bestScore || attempt == 2) {
            best = point;
            bestScore = ratio;
          }
        } else if (const int steps = MapHexSteps(hex, at); steps < nearest) {
          // Remembers the nearest point of another HQ, which is used just when the threshold was
          // negative.
          fallback = point;
          nearest = steps;
        }
      }
    }
    // A negative threshold asks for a single pass, since a ratio of 0 already beats it and there
    // is nothing to relax.
    if (attempt == 0 && threshold < 0) return best >= 0 ? best : fallback;
    if (best >= 0) return best;
    ++radius;
    threshold /= 2;
  }
  return -1;
}

int FindFrontPointWithRoom(Hex hex, UnitId hq, int limit) {
  const Side side = SideToMove();
  return SearchRings(hex, 50, [&](Hex at, int /*ring*/) {
    if (!gHexes.contains(at)) return -1;
    const int point = PointOnHex(at);
    if (!IsPoint(point) || HexIsWater(at) || HexController(at) != side || IsInWesternBoxes(at)) return -1;
    // Two limits apply: the caller's on combat units, and three for all of the side's units in the
    // hex.
    if (ListSideCombatUnitsInHex(at, side) >= limit || ListSideUnitsInHex(at, side) >= 3) return -1;
    return IsOfHq(LinePoint(point).hqs[0], hq) ? point : -1;
  });
}

namespace {

constexpr std::uint8_t kRoleFar = 1;
constexpr int kNearStopHex = 8;

// Days 1 to 7 of January, March, May and so on.
bool IsStopHexDay() { return !DateIsBefore(1941, 8, 1) && gGame.day <= 7 && gGame.month % 2 == 1; }

bool IsLineUnitOfFront(UnitId id, int front, Side side) {
  const unit_s& unit = gUnits[id];
  return unit.player == side && unit.front == front && unit.hq < 1 && IsCombatUnit(id);
}

// Far means beyond the movement the unit has left, and just for a unit that has not moved yet:
// with 12 of 12 left, 15 hexes is far and 12 is not. One that has spent movement counts as near
// wherever it stands.
bool IsFarFromStopHex(UnitId id, Hex stop) {
  const unit_s& unit = gUnits[id];
  return unit.role != kRoleFar && unit.cur == unit.move && DistanceUnitToHex(id, stop) > unit.cur;
}

}  // namespace

bool ConcentrateFrontOnStopHex(int front) {
  if (!IsStopHexDay() || front < 0 || front > kLastFront) return false;
  const Side side = SideToMove();
  Hex stop = gGame.frontStopHex.get(side).get(front);
  if (HexController(stop) != side) {
    // When the enemy holds the old stop hex, a free hex near it takes its place; if there is none,
    // the old hex stays the goal.
    if (const Hex place = FindPlacementHexNear(stop, side, 3, 1, 0); place.x > 0) stop = place;
  }
  int far = 0;
  int near = 0;
  for (UnitId id : UnitIds()) {
    // The two groups are weighed by unit size, not by number, and units with role kRoleFar are
    // left out.
    if (!IsLineUnitOfFront(id, front, side) || gUnits[id].role == kRoleFar) continue;
    (IsFarFromStopHex(id, stop) ? far : near) += UnitSizeValue(id);
  }
  // Nothing has been changed up to here, so a false answer leaves the units' orders as they were;
  // a tie counts as false.
  if (far <= near) return false;
  for (UnitId id : UnitIds()) {
    // The role is not asked here, so a unit left out of the weighing can still get its preparation
    // when it stands close. Units neither far nor within 8 hexes are left alone.
    if (!IsLineUnitOfFront(id, front, side)) continue;
    unit_s& unit = gUnits[id];
    if (IsFarFromStopHex(id, stop)) {
      unit.tx = stop.x;
      unit.ty = stop.y;
    } else if (DistanceUnitToHex(id, stop) <= kNearStopHex) {
      unit.comPrep = 100;
    }
  }
  return true;
}

int FrontWithLargestTargetValue() {
  int best = 0;
  int largest = 0;
  for (int front = 1; front <= kLastFront; ++front) {
    const FrontRecord& record = gFrontRecords[front];
    // Starting from 0 shuts out fronts without a target value; on equal values the lower front
    // number stays.
    if (record.attachedUnit > 0 || record.targetValue <= largest) continue;
    best = front;
    largest = record.targetValue;
  }
  return best;
}

int FrontWithSmallestTargetValue() {
  int best = 0;
  int smallest = 999'999;
  for (int front = 1; front <= kLastFront; ++front) {
    const FrontRecord& record = gFrontRecords[front];
    // A value of 0 qualifies here, unlike in the search for the largest.
    if (record.attachedUnit <= 0 || record.targetValue >= smallest) continue;
    best = front;
    smallest = record.targetValue;
  }
  return best;
}

int FrontRunStart(int front) {
  const UnitId hq = gFrontRecords.get(front).hq;
  if (hq <= 0) return 0;
  for (int point = 1; point < gFrontPointCount; ++point) {
    // A run starts where the HQ differs from that of the point before; if the HQ has several
    // separate runs, the first is the answer.
    if (LinePoint(point).hqs[0] == hq && LinePoint(point - 1).hqs[0] != hq) return point;
  }
  return 0;
}

int FrontRunEnd(int front) {
  const UnitId hq = gFrontRecords.get(front).hq;
  if (hq <= 0) return 0;
  for (int point = 1; point < gFrontPointCount; ++point) {
    // For the last point this looks at the entry just past the count, which must not name the same
    // HQ, or a run reaching the end of the list is not found.
    if (LinePoint(point).hqs[0] == hq && LinePoint(point + 1).hqs[0] != hq) return point;
  }
  return 0;
}

namespace {

// Where the Soviet side's first front always advances.
constexpr CityId kFirstSovietFrontGoal = 1467;

Hex FirstContactOnRoute(Hex from, Hex to) {
  HexPath path;
  const int length = AIPathCostSearch(from, to, &path, kAIRouteToObjective, 0);
  for (int k = 0; k < length && k < static_cast<int>(path.size()); ++k) {
    if (HexController(path[k]) == SideToMove() && HexAdjacentToEnemyHex(path[k], SideToMove())) return path[k];
  }
  return {};
}

}  // namespace

// Tries in order the fixed goal of the first Soviet front, the target point already set, and last
// the gap between the held and the open objective city.
Hex FrontAdvanceHex(int front) {
  if (front == 1 && SideToMove() == kSideSoviet) return CityHex(kFirstSovietFrontGoal);
  FrontRecord& record = gFrontRecords[front];
  if (record.targetPoint > 0) return LinePoint(record.targetPoint).hex;
  CityId held = FrontLastHeldObjective(front);
  const CityId open = FrontFirstOpenObjective(front);
  // FrontFirstOpenObjective ran second and reset heldCity, so this is the last city held before
  // the open one and replaces a held city further down the list.
  if (record.heldCity > 0) held = record.heldCity;
  // Both answers are the same city when the whole list is held, and the front then stays on that
  // last city.
  if (held == open) return held > 0 ? CityHex(held) : Hex{};
  if (held <= 0 || open <= 0) return {};
  // The route runs from the open city back to the held one, so the first own hex in contact on it
  // is the edge of the line that faces the goal.
  return FirstContactOnRoute(CityHex(open), CityHex(held));
}

int NearestFrontTargetHex(int point) {
  const Hex hex = LinePoint(point).hex;
  int best = 0;
  int nearest = 999;
  for (int front = 1; front <= kLastFront; ++front) {
    const Hex contact = gGame.frontContactHex.get(SideToMove()).get(front);
    // A coordinate of 0 marks a front without a contact hex; counted, it would pull points near
    // the map's corner to that front.
    if (contact.x <= 0 || contact.y <= 0) continue;
    if (const int steps = MapHexSteps(hex, contact); steps < nearest) {
      best = front;
      nearest = steps;
    }
  }
  return best;
}

// An index out of range answers false, so the -1 of a failed search can be passed in as it is.
bool IsFrontPointAttackAllowed(int point) {
  // The plan's dated holds are kept by the front modes; here a point is open to attack when it serves a front.
  return point >= 0 && point < kMaxFrontPoints && LinePoint(point).front > 0;
}

}  // namespace qv
