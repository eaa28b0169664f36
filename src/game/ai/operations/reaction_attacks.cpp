/*
 * Rearranges the computer's units along the list of front points, which the passes walk by index
 * up to gFrontPointCount. Some passes move units between points of the line, others bring units in
 * for empty points, ready the units on holding fronts or claim water beside the line. They work on
 * shared state: the point list, gAITargetGrid, which maps a hex back to its point index,
 * gAINetworkGrid, and the posture values. Moves take effect at once, so each step sees the
 * positions left by the one before.
 */
#include "game/ai/operations/reaction_attacks.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "game/ai/core/area_sweep.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/battle_aftermath.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kLastPointIndex = kMaxFrontPoints - 1;

// An index outside the array yields an unset hex, so callers may probe one or two entries past
// either end without a bounds check.
Hex PointHex(int point) { return point >= 0 && point <= kLastPointIndex ? gFrontPoints[point].hex : Hex{}; }
int CombatUnitsOf(Hex hex, Side side) { return ListSideCombatUnitsInHex(hex, side, nullptr, true); }

}  // namespace

// Adds up each unit's strength for the hex's terrain class, scales the sum by the hex defence on
// request, then cuts it for interdiction. The figures come from gAIUnitTable, so they are only as
// fresh as that table.
int HexHeldDefenceStrength(Hex hex, Side side, bool withHexDefence) {
  const int terrainClass = MapCodeToClass(HexTerrain(hex));
  hexUnitList_s list;
  ListSideCombatUnitsInHex(hex, side, &list, true);
  int strength = 0;
  for (int k = 0; k < list.count; ++k) {
    const unit_s& unit = gUnits[list.ids[k]];
    // Units that are still delayed, have no type or belong to the other side add nothing.
    if (unit.type <= 0 || unit.player != side || unit.delay >= 1) continue;
    strength += gAIUnitTable[list.ids[k]].byTerrainClass[terrainClass];
  }
  if (withHexDefence) strength *= HexDefenceValue(hex, false);
  const int interdiction = gHexes.contains(hex) ? gHexes[hex].interdiction.get(side) : 0;
  // Multiplying before dividing keeps the integer result exact enough: strength 300 under
  // interdiction 35 gives 70 * 300 / 105 = 200. Interdiction of 105 would leave nothing.
  return interdiction != 0 ? (105 - interdiction) * strength / 105 : strength;
}

namespace {

// Folds this near on the map, and at least this many points apart along the list, are crossed.
constexpr int kFoldSteps = 6;
constexpr int kFoldMinEntries = 7;
// Limits the look-ahead, so one starting point is paired with at most 54 others, 7 to 60 entries
// further on.
constexpr int kFoldMaxEntries = 60;

// Moves the unit of `from` with the most move points, at least twice the steps across, over to `to`.
void CrossFold(const hexUnitList_s& units, Hex from, Hex to, int steps) {
  HexPath path;
  int length = FindLandPath(from, to, &path, kLandPathAvoidZoc);
  // With a posture above 0 a route through enemy zones of control is accepted, but only after the
  // search that avoids them found none.
  if (length < 1 && gAIPosture > 0) length = FindLandPath(from, to, &path, kLandPathAvoidEnemyUnits);
  if (length < 2) return;
  UnitId mover = 0;
  int most = 0;
  for (int k = 0; k < units.count; ++k) {
    const int moves = gUnits[units.ids[k]].cur;
    // The strict comparison keeps the first unit in the list on a tie. A gap of 3 steps asks for
    // at least 6 move points.
    if (moves >= 2 * steps && moves > most) {
      mover = units.ids[k];
      most = moves;
    }
  }
  if (mover == 0) return;
  // The path is cut to the length the search reported; taking the smaller of the two means it is
  // never padded with unset hexes.
  path.resize(std::min<std::size_t>(path.size(), static_cast<std::size_t>(length)));
  ClearPathItems();
  // The path has to be in place before the move is executed on the next line.
  SetOrderMovePath(path);
  AIExecuteUnitMove(mover, to);
  // The floor goes up only when the unit really arrived, since the move may stop short.
  if (gUnits[mover].hex() == to) gAIPostureFloor = 1;
}

// Looks for two points that are close on the map but far apart along the list. The far end gives
// up a unit first; the near end is asked only when the far one is empty, so a pair causes at most
// one crossing.
void ReactAcrossFold(int first, int last, Side side) {
  const Hex near = PointHex(first);
  const Hex far = PointHex(last);
  const int steps = MapHexSteps(far, near);
  // The detour along the list must be more than twice the direct distance: points 3 steps apart
  // need at least 7 entries between their indexes, points 5 steps apart at least 11.
  if (steps >= kFoldSteps || last - first <= 2 * steps) return;
  hexUnitList_s units;
  if (ListSideCombatUnitsInHex(far, side, &units, true) > 0) {
    CrossFold(units, far, near, steps);
  } else if (ListSideCombatUnitsInHex(near, side, &units, true) > 0) {
    CrossFold(units, near, far, steps);
  }
}

}  // namespace

void RunReactionAttacks() {
  const Side side = gGame.side;
  const int count = gFrontPointCount;
  // Lists of fewer than 11 points are left alone, and each starting point has at least 10 points
  // after it.
  for (int first = 0; first <= count - 11; ++first) {
    if (HexIsWater(PointHex(first)) && HexIsWater(PointHex(first + 1))) continue;
    // Runs from the widest pair inwards, so the longest folds are handled first and shorter ones
    // are judged on the positions that result.
    for (int last = std::min(first + kFoldMaxEntries, count - 1); last >= first + kFoldMinEntries; --last) {
      ReactAcrossFold(first, last, side);
    }
  }
  // A strong side drops the floor again, including one that CrossFold has just raised.
  if (SideLevelPercent(side) > 109 && gAIPostureFloor > 0) gAIPostureFloor = 0;
}

namespace {

// Upper bound on the moves of one pass; normally the pass ends earlier, when no donor or no unit
// is found.
constexpr int kLineShifts = 99;
// Starting value for the search: a hex has to be worth less than this to become the weakest point.
constexpr int kNoValue = 9'999'999;
constexpr int kDonorReach = 100;

int EnemyInfluence(Hex hex, Side side) { return gAIInfluence.get(hex).get(OtherSide(side)); }

// What a line hex is worth to its holder against the enemy's pressure there and the weather.
int LineShiftValue(Hex hex, Side side) {
  int value = HexHeldDefenceStrength(hex, side, true) * 1000;
  if (const int pressure = EnemyInfluence(hex, side); pressure >= 1) {
    // Pressure and bad weather shrink the value sharply. Strength 50 gives 50000; pressure 1000
    // makes that 50000 / 2000 = 25, and weather 1 halves it to 12. A hex without pressure keeps
    // the full 50000, whatever the weather, and so ranks high as a donor.
    value = value / (pressure + 1000) / (gHexes[hex].weather + 1);
  }
  return value;
}

// Applied to both ends of a shift, so neither the weakest point nor the donor can be water,
// enemy-held or untraced.
bool IsShiftableLineHex(Hex hex, Side side) {
  return !HexIsWater(hex) && HexController(hex) == side && IsHexTraced(hex);
}

// The result of the search for the point most in need. An unset hex means that no point qualified,
// and callers must test for it before using the index.
struct WeakestPoint {
  int point = 0;
  Hex hex;
  int value = kNoValue;
};

WeakestPoint FindWeakestPoint(Side side) {
  WeakestPoint weakest;
  for (int point = 0; point < gFrontPointCount; ++point) {
    const Hex hex = PointHex(point);
    if (!IsShiftableLineHex(hex, side)) continue;
    // Weakness matters only in contact with the enemy or beside a restricted hex; a thinly held
    // point elsewhere is ignored.
    if (!HexAdjacentToEnemyHex(hex, side) && !BordersAIRestrictedHex(hex)) continue;
    const int value = LineShiftValue(hex, side);
    // On equal values the earlier point in the list stays.
    if (value >= weakest.value) continue;
    weakest.point = point;
    weakest.hex = hex;
    // An empty point is the weakest there can be.
    if (CombatUnitsOf(hex, side) < 1) {
      // Value 0 makes the donor threshold 0 as well, so a qualifying hex of any positive value can
      // help. The scan stops here; further empty points get their turn in later shifts.
      weakest.value = 0;
      return weakest;
    }
    weakest.value = value;
  }
  return weakest;
}

// Returns the most valuable qualifying hex above the threshold, or an unset hex. The threshold
// rises to each new best, so ties go to the earlier point. Because callers pass one and a half
// times the weakest value and the test is strict, the weakest point cannot be its own donor.
template <class Qualifies>
Hex FindDonorPoint(Side side, int threshold, Qualifies qualifies) {
  Hex donor;
  for (int point = 0; point < gFrontPointCount; ++point) {
    const Hex hex = PointHex(point);
    if (!IsShiftableLineHex(hex, side) || !qualifies(hex)) continue;
    if (const int value = LineShiftValue(hex, side); value > threshold) {
      donor = hex;
      threshold = value;
    }
  }
  return donor;
}

// Tells a found hex from the default one that the searches return when they find nothing.
bool IsSet(Hex hex) { return hex.x > 0 && hex.y > 0; }

// The unit that came to the weakest point serves the HQ of that point's entry in the list.
void PutUnderPointHq(UnitId unit, const WeakestPoint& weakest) {
  // An entry without a first HQ leaves the unit under the HQ it has.
  if (const UnitId hq = gFrontPoints[weakest.point].hqs[0]; hq > 0) SetUnitHq(unit, hq);
}

}  // namespace

// Evens out the line one unit at a time: find the weakest point, find the strongest donor, move a
// unit across, and start again with both values recalculated. The unit strengths are computed
// first because the hex values are built from them. A missing donor or unit ends the whole pass.
void RunAxisLineShift() {
  const Side side = kSideAxis;
  ComputeAIUnitStrengths();
  for (int shift = 0; shift < kLineShifts && gFrontPointCount >= 1; ++shift) {
    const WeakestPoint weakest = FindWeakestPoint(side);
    // The margin of one half keeps nearly equal hexes from trading units back and forth: a weakest
    // value of 200 asks for a donor worth at least 301.
    const Hex donor = FindDonorPoint(side, static_cast<int>(weakest.value * 1.5), [&](Hex hex) {
      if (MapHexSteps(hex, weakest.hex) >= kDonorReach) return false;
      const int units = CombatUnitsOf(hex, side);
      // A quiet hex out of contact may give up its only unit; a hex under pressure or in contact
      // must hold two or more, so that it is not left empty.
      return (EnemyInfluence(hex, side) == 0 && !HexAdjacentToEnemyHex(hex, side) && units >= 1) || units >= 2;
    });
    if (!IsSet(donor) || !IsSet(weakest.hex)) return;
    const UnitId picked = PickDefenderAboveValue(donor, 1);
    // The picked division is broken down first, and what that call returns is the unit that
    // travels.
    const UnitId unit = picked > 0 ? AIBreakDownDivision(picked) : 0;
    if (unit <= 0) return;
    AIPullUnitsOutOfHex(weakest.hex, kSideSoviet, 0);
    AIRelocateUnit(unit, weakest.hex, true);
    PutUnderPointHq(unit, weakest);
    // At a low posture, a unit larger than size 8 that went to a point worth nothing is broken
    // down again.
    if (UnitSizeValue(unit) > 8 && weakest.value < 1 && gAIPosture < 2) AIBreakDownDivision(unit);
  }
}

// The Soviet counterpart, run only at a side level of 101 percent or more. It has no distance
// limit for donors and sends the picked unit whole. The strength table must already be filled, as
// nothing here computes it.
void RunSovietLineShift() {
  const Side side = kSideSoviet;
  if (SideLevelPercent(side) < 101) return;
  for (int shift = 0; shift < kLineShifts && gFrontPointCount >= 1; ++shift) {
    const WeakestPoint weakest = FindWeakestPoint(side);
    // The influence grid is read only for a set hex, since the search may have found none.
    const int pressureOnWeakest = IsSet(weakest.hex) ? EnemyInfluence(weakest.hex, side) : 0;
    const Hex donor = FindDonorPoint(side, static_cast<int>(weakest.value * 1.5), [&](Hex hex) {
      // With pressure 900 on the weakest point, a hex under less than 450 may give a unit even if
      // it is its last; any other needs two units.
      return EnemyInfluence(hex, side) < pressureOnWeakest / 2 || CombatUnitsOf(hex, side) >= 2;
    });
    if (!IsSet(donor) || !IsSet(weakest.hex)) return;
    const UnitId unit = PickDefenderAboveValue(donor, 1);
    if (unit <= 0) return;
    AIPullUnitsOutOfHex(weakest.hex, kSideSoviet, 0);
    AIRelocateUnit(unit, weakest.hex, false);
    PutUnderPointHq(unit, weakest);
  }
}

namespace {

constexpr int kRegroupRings = 5;
constexpr int kRegroupMark = 78;
// Units whose column or row is below this are not regrouped, though the area around them is still
// marked.
constexpr int kEdgeOfSearch = 50;

bool IsInSupplyOnTheWay(const unit_s& unit) { return unit.inSupply >= 1 && unit.inSupply <= 99; }

// Whether a neighbour held by the side has been reached by the flood from its source.
bool HasFloodedNeighbourOf(Hex hex, Side side) {
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (gHexes.contains(next) && IsHexOnMap(next) && HexController(next) == side && gAINetworkGrid.get(next) > 0) {
      return true;
    }
  }
  return false;
}

// Whether a hex of the side (or water) on its network lies within three rings around the hex; the hex itself does not
// count.
bool IsNearOwnNetwork(Hex hex, Side side) { return NearestNetworkHexDistance(hex, OtherSide(side), 4) < 4; }

// Pass 0 takes units whose supply value lies outside 1 to 99. Pass 1 also admits those inside that
// range, provided neither their own hex nor a friendly neighbour was reached by the flood.
bool MayRegroup(UnitId id, Side side, int pass) {
  const unit_s& unit = gUnits[id];
  if (IsInSupplyOnTheWay(unit)) {
    if (pass == 0 || gAINetworkGrid.get(unit.hex()) >= 1) return false;
    if (HasFloodedNeighbourOf(unit.hex(), side)) return false;
  }
  if (unit.player != side || !IsUnitOnMap(id) || unit.hq >= 1 || !IsCombatUnit(id)) return false;
  return IsNearOwnNetwork(unit.hex(), side);
}

// The nearest point of the line on the network around the hex, in boxes growing from it; 0 when none.
int NearestNetworkPoint(Hex hex) {
  // Each box reaches twice as far in columns as in rows: ring 1 is 5 by 3 hexes, ring 5 is 21 by
  // 11. Larger boxes scan the inner hexes again, which is harmless because nothing was found
  // there. Within a box the lowest column wins, so the result is nearest only to the ring.
  for (int ring = 1; ring <= kRegroupRings; ++ring) {
    for (int x = hex.x - 2 * ring; x <= hex.x + 2 * ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex at{x, y};
        // The bounds are tested before any grid is read, because the boxes can run over the map
        // edge.
        if (x <= 0 || y <= 0 || !gHexes.contains(at)) continue;
        const int point = gAITargetGrid.get(at);
        if (point > 0 && point < gFrontPointCount && gAINetworkGrid.get(at) > 0 && !HexIsWater(at)) return point;
      }
    }
  }
  return 0;
}

}  // namespace

void AIRegroupUnitsAtFrontPoints() {
  const Side side = gGame.side;
  // The flood must come first: both the choice of units and the search for a point read the
  // network it leaves.
  FloodFromSafestSourceCity(kSideAxis);
  for (int pass = 0; pass < 2; ++pass) {
    for (UnitId id : UnitIds()) {
      if (!MayRegroup(id, side, pass)) continue;
      const Hex hex = gUnits[id].hex();
      MarkAreaAroundHexForSide(hex);
      if (hex.x < kEdgeOfSearch || hex.y < kEdgeOfSearch) continue;
      const int point = NearestNetworkPoint(hex);
      if (point == 0) continue;
      const Hex at = PointHex(point);
      // The line around the point is filled first, then the 11 by 11 box centred on it is worked
      // with the same mark.
      AIFillLineAroundHex(at, 0, 4, kRegroupMark);
      AIAreaOperation({at.x - 5, at.y - 5}, {at.x + 5, at.y + 5}, false, 0, kRegroupMark);
    }
  }
}

bool IsFrontPointUnmanned(int point) {
  if (point > 19'999) return false;
  const Hex hex = PointHex(point);
  if (HexIsWater(hex)) return false;
  return CombatUnitsOf(hex, gGame.side) == 0;
}

// A point further out counts only when the nearer one on that side is unmanned too. Water and
// manned points break the run.
int UnmannedPointRunLength(int point) {
  if (point > 19'999 || !IsFrontPointUnmanned(point)) return 0;
  int length = 1;
  // With points 10 and 11 unmanned but 9 and 12 manned, the run at point 10 is 1 + 1 = 2.
  if (IsFrontPointUnmanned(point + 1)) length += IsFrontPointUnmanned(point + 2) ? 2 : 1;
  if (IsFrontPointUnmanned(point - 1)) length += IsFrontPointUnmanned(point - 2) ? 2 : 1;
  return length;
}

namespace {

// The greatest value UnmannedPointRunLength can return: the point itself and two on either side.
constexpr int kLongestRun = 5;
// The kinds of unit that AISendUnitsToHex looks for: any, a Soviet line unit, an Axis line unit.
constexpr int kAnyUnit = 3;
constexpr int kSovietLineUnit = 15;
constexpr int kAxisLineUnit = 9;

bool IsRunPointToFill(int point, int front, UnitId hq, Side side, int run) {
  const FrontPoint& entry = gFrontPoints[point];
  const Hex hex = entry.hex;
  if (hex.x <= 0 || entry.front != front || HexIsWater(hex) || !IsHexOnMap(hex) || gAINoGoCache.get(hex)) return false;
  if (HexController(hex) != gUnits[hq].player || UnmannedPointRunLength(point) < run) return false;
  // Points near a restricted hex are skipped unless the enemy's zone of control already covers
  // them.
  if (!HexInEnemyZoc(hex, side) && IsNearAIRestrictedHex(hex)) return false;
  return CombatUnitsOf(hex, side) == 0;
}

void FillRunPoint(int point, int front, UnitId hq, Side side, int run) {
  const Hex hex = gFrontPoints[point].hex;
  // A single gap takes any unit; a longer one asks for a line unit of the side.
  const int kind = run == 1 ? kAnyUnit : side == kSideSoviet ? kSovietLineUnit : kAxisLineUnit;
  UnitId unit = AISendUnitsToHex(hex, hq, kind, false);
  // The Soviet side tries once more without naming an HQ and without regard to the kind.
  if (unit <= 0 && side == kSideSoviet) unit = AISendUnitsToHex(hex, 0, kAnyUnit, false);
  if (unit <= 0) return;
  gGame.mapMode = MapMode::Move;
  AIAdvanceUnitTo(unit, hex);
  unit_s& moved = gUnits[unit];
  SetUnitHq(unit, hq);
  moved.front = static_cast<std::int16_t>(front);
  // Both move allowances are used up, so that the unit stays where it has been put.
  moved.curStrat = 0;
  moved.cur = 0;
  gFrontend->ShowHexOnMap(hex);
}

}  // namespace

// Fills gaps on fronts of the side, widest first, at posture 2 or more and outside the first
// winter. The run length is measured afresh for each point, because every unit placed splits a
// gap.
void FillEmptyFrontPointRuns() {
  const Side side = gGame.side;
  if (gAIPosture < 2 || IsFirstWinterDecToMar()) return;
  for (int front = 0; front < kFrontSlots; ++front) {
    const FrontRecord& record = gFrontRecords[front];
    if (record.objectiveRow <= 0 || record.mode > FrontMode::Hold || record.hq <= 0) continue;
    // With five empty points between manned ones, only the middle one has a run of 5 and is filled
    // first. The two pairs left over then count as runs of 2.
    for (int run = kLongestRun; run >= 1; --run) {
      for (int point = 1; point < gFrontPointCount; ++point) {
        // The point's second HQ gets the unit if it belongs to the side; otherwise the HQ of the
        // front does.
        UnitId hq = gFrontPoints[point].hqs[1];
        if (hq == 0 || gUnits[hq].player != side) hq = record.hq;
        if (IsRunPointToFill(point, front, record.hq, side, run)) FillRunPoint(point, front, hq, side, run);
      }
    }
  }
}

namespace {

// Falling demands on unit strength: the fullest units are placed first, weaker ones fill what
// remains.
constexpr int kCrimeaThresholds[] = {60, 50, 40};
constexpr int kNetworkNear = 2'000;

bool IsCrimeanContactHex(Hex hex, Side side) {
  // A hex already carrying a point index is refused, which keeps repeated calls from listing it
  // twice.
  if (gAITargetGrid.get(hex) >= 1 || HexController(hex) != side) return false;
  if (!IsCrimeaHex(hex, false) && !(hex.x <= 240 && hex.y <= 200)) return false;
  return HexInEnemyZoc(hex, side);
}

void AppendCrimeanPoints(int front, UnitId hq, Side side) {
  for (int x = 231; x <= 250; ++x) {
    for (int y = 195; y <= 213; ++y) {
      const Hex hex{x, y};
      if (!IsCrimeanContactHex(hex, side) || gFrontPointCount >= kMaxFrontPoints) continue;
      FrontPoint& entry = gFrontPoints[gFrontPointCount];
      entry.hex = hex;
      entry.hqs[0] = hq;
      entry.front = front;
      // The index is stored before the count goes up, so the grid points at the entry just
      // written.
      gAITargetGrid(x, y) = static_cast<std::int16_t>(gFrontPointCount);
      ++gFrontPointCount;
    }
  }
}

int ToePercentForManning(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A routed or typeless unit counts as 0 percent and so fails every threshold.
  return unit.routed != 0 || unit.type <= 0 ? 0 : UnitToePercent(id, false);
}

bool CanManPoint(UnitId id, Hex hex, int front, Side side, int threshold) {
  const unit_s& unit = gUnits[id];
  if (unit.front != front || !IsUnitOnMap(id) || unit.hq >= 1 || unit.cur <= 0) return false;
  // Units of size 8 or less are held back at 60 and 50 percent and admitted only in the last
  // round, at 40.
  if (threshold >= 50 && UnitSizeValue(id) <= 8) return false;
  const int distance = DistanceUnitToHex(id, hex);
  // Three ways to be in reach: within the move points; within half the strategic allowance when
  // near supply, so 60 points cover 30 hexes; or, in the last round, at any distance if the point
  // is empty.
  const bool inReach = distance <= unit.cur ||
                       (gSupplyTrace.get(unit.hex()) < kNetworkNear && distance <= unit.curStrat / 2) ||
                       (threshold < 50 && CombatUnitsOf(hex, side) == 0);
  // A unit standing next to the enemy is not taken, as that would open a new gap.
  if (!inReach || HexAdjacentToEnemyHex(unit.hex(), side)) return false;
  return ToePercentForManning(id) >= threshold;
}

void ManCrimeanPoint(int point, int front, UnitId hq, Side side, int threshold) {
  const FrontPoint& entry = gFrontPoints[point];
  const Hex hex = entry.hex;
  gFrontend->ShowHexOnMap(hex);
  // Points in an enemy zone of control are reinforced instead, and no single unit is picked for
  // them.
  if (HexInEnemyZoc(hex, side)) {
    AIReinforceHex(hex, front, 20);
    return;
  }
  for (UnitId id : UnitIds()) {
    if (!CanManPoint(id, hex, front, side, threshold)) continue;
    AIAdvanceUnitTo(id, hex);
    AIRelocateUnit(id, hex, false);
    unit_s& unit = gUnits[id];
    // CanManPoint demands move points, so clearing them keeps this unit from being taken for
    // another point.
    unit.cur = 0;
    unit.curStrat = 0;
    unit.front = static_cast<std::int16_t>(front);
    SetUnitHq(id, entry.hqs[1] > 0 ? entry.hqs[1] : hq);
    return;
  }
}

}  // namespace

void ManCrimeaFrontPoints() {
  const Side side = gGame.side;
  for (const int threshold : kCrimeaThresholds) {
    for (int front = 2; front < kFrontSlots; ++front) {
      const FrontRecord& record = gFrontRecords[front];
      if (record.objectiveRow <= 0 || !IsFrontInCrimea(front)) continue;
      const UnitId hq = record.hq;
      // Points are added before the walk below, which therefore covers them too.
      AppendCrimeanPoints(front, hq, side);
      for (int point = 1; point < gFrontPointCount; ++point) {
        const Hex hex = gFrontPoints[point].hex;
        if (gFrontPoints[point].front != front || HexIsWater(hex) || hq <= 0) continue;
        // A hex with three units is treated as full.
        if (ListSideUnitsInHex(hex, side) >= 3 || HexController(hex) != side) continue;
        ManCrimeanPoint(point, front, hq, side, threshold);
      }
    }
  }
}

// Walks the list backwards and readies units at points of fronts in Hold mode that lie in an enemy
// zone of control. Suitable neighbouring hexes come first, then the point itself. Does nothing at
// posture 0 or below.
void PrepareHoldFrontUnits() {
  const Side side = gGame.side;
  if (gAIPosture <= 0) return;
  for (int point = gFrontPointCount - 1; point >= 1; --point) {
    const FrontPoint& entry = gFrontPoints[point];
    const Hex hex = entry.hex;
    if (entry.front <= 0 || gFrontRecords.get(entry.front).mode != FrontMode::Hold || HexIsWater(hex)) continue;
    if (HasSafeNeighbourOfListedNation(hex, side) || !HexInEnemyZoc(hex, side)) continue;
    for (int direction = 0; direction < kHexDirections; ++direction) {
      const Hex next = HexNeighbor(hex, direction);
      if (!gHexes.contains(next) || !IsHexOnMap(next) || HexIsWater(next) || HexOwner(next) != side) continue;
      if (HasSafeNeighbourOfListedNation(next, side)) continue;
      // Neighbours behind an impassable river are left out, and so are those in contact with the
      // enemy.
      if (HexsideRiverClass(direction, hex, next) >= RiverClass::Impassable || HexAdjacentToEnemyHex(next, side)) {
        continue;
      }
      PrepareHexUnitsForAttack(next, entry.front);
    }
    if (HexOwner(hex) == side) PrepareHexUnitsForAttack(hex, entry.front);
  }
}

namespace {

int NeighboursHeldBy(Hex hex, Side side, bool withCombatUnits) {
  int count = 0;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    // Water never counts as a shore, so a hex claimed earlier does not add to the count for the
    // next.
    if (!gHexes.contains(next) || HexIsWater(next) || HexController(next) != side) continue;
    if (!withCombatUnits || CombatUnitsOf(next, side) > 0) ++count;
  }
  return count;
}

// The side takes an enemy-held water hex by the line when it is outside the enemy's reach, the side holds more than
// two of its shores and the enemy stands on fewer than two.
bool MayClaimWater(Hex water, Side side, Side enemy) {
  if (!HexIsWater(water) || !IsHexOnMap(water) || HexController(water) != enemy) return false;
  if (CombatUnitsOf(water, enemy) > 0 || HexInEnemyZoc(water, side)) return false;
  // Three own shores against one garrisoned enemy shore are enough; a second enemy garrison
  // prevents the claim.
  return NeighboursHeldBy(water, side, false) > 2 && NeighboursHeldBy(water, enemy, true) < 2;
}

}  // namespace

void ClaimWaterHexesAtFrontPoints() {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  for (int point = 0; point < gFrontPointCount; ++point) {
    const Hex hex = PointHex(point);
    // Only land points that the side both controls and mans can start a claim.
    if (HexIsWater(hex) || HexController(hex) != side || CombatUnitsOf(hex, side) == 0) continue;
    for (int direction = 0; direction < kHexDirections; ++direction) {
      const Hex next = HexNeighbor(hex, direction);
      if (gHexes.contains(next) && MayClaimWater(next, side, enemy)) SetHexControl(next, side);
    }
  }
}

}  // namespace qv
