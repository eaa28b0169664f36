/*
 * Evens out the line of front points of the side to move, in two separate walks over gFrontPoints.
 * ConsolidateFrontPoints thins each stack and sorts its units under the point's HQs, then either
 * gives a spare unit away or brings one in; a Consolidation record carries an emptied point on to
 * the next crowded one. FillEmptyFrontPoints deals with empty points under enemy influence,
 * searching along the line first and beside the point second, in repeated passes. Both read the
 * point list, the AI grids and gAIPosture, which must be up to date before the call.
 */
#include "game/ai/operations/front_consolidation.h"

#include <algorithm>
#include <optional>

#include "game/ai/core/area_strength.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/break_down.h"

namespace qv {

// Written only when a point stays empty, so a run that fills everything leaves the older value
// standing.
Hex gLastUnfilledFrontPoint{0, 0};

namespace {

// Bounds the loop in SortOutStack, which would otherwise depend on each relocation really taking a
// unit off the hex.
constexpr int kMostStackRelocations = 4;
constexpr int kSearchAlongLine = 20;
// Tested with >=, so a donor may stand at most 20 steps away.
constexpr int kFarthestDonorSteps = 21;
constexpr int kNearDonorSteps = 6;
// The passes after the first that may still fill points.
constexpr int kMostFillPasses = 10;
constexpr int kFillSearchAlongLine = 30;
// Send codes of AISendUnitsToHex: any size, or a mobile unit.
constexpr int kSendAnyUnit = 3;
constexpr int kSendMobileUnit = 9;

// Index 0 is not a point: with a count of 5 the valid indices are 1 to 4.
bool IsPointIndex(int point) { return point >= 1 && point < gFrontPointCount; }

bool IsFree(UnitId id) { return AIUnitStatus(id) != UnitStatus::AiLocked; }

int SideCombatUnits(Hex hex, Side side, hexUnitList_s* out = nullptr) {
  return ListSideCombatUnitsInHex(hex, side, out);
}

// Breaks a division down when the rules allow it, without a word to the player.
void BreakDownQuietly(UnitId id) {
  if (IsDivisibleDivision(id)) BreakDownDivision(id);
}

bool IsUsableOwnLand(Hex hex, Side side) {
  return HexController(hex) == side && IsHexOnMap(hex) && !HexIsWater(hex) && !IsFixedHoldHex(hex);
}

bool EnemyInfluences(Hex hex, Side side) { return gAIInfluence.get(hex).get(OtherSide(side)) != 0; }

// Raises cur to at least 1 and leaves a higher value alone: 0 becomes 1, 3 stays 3.
void ReadyToHold(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.role = 1;
  unit.cur = std::max<std::int16_t>(unit.cur, 1);
}

// What the walk of ConsolidateFrontPoints carries from one point to the next.
struct Consolidation {
  // 0 or less takes the points of all HQs; above 0, points and donors must have frontHq as their
  // first HQ.
  int front = 0;
  UnitId frontHq = 0;
  int pass = 0;
  // The latest point found empty and not yet served; x of 0 means none. It holds a single hex, so
  // a later empty point replaces an earlier one.
  Hex pendingEmpty{0, 0};
  // First HQ of the point walked just before, including points that the front filter passed over.
  UnitId previousHq = 0;
};

// An allied Axis unit among the first three of the stack; 0 when none, with its place in the list (1 to 3).
UnitId FirstAlliedOfStack(const hexUnitList_s& units, int& place) {
  // Writes place only when a unit is found, so the caller has to give it a starting value.
  for (int i = 0; i < std::min(units.Size(), 3); ++i) {
    const UnitId id = units.ids[i];
    if (gUnits[id].nat >= 2 && gUnits[id].player == kSideAxis) {
      place = i + 1;
      return id;
    }
  }
  return 0;
}

// Thins allied units out of the stack, or breaks a lone German division down. False when the HQ step is to be
// skipped.
bool SortOutStack(Hex hex, Side side, hexUnitList_s& units) {
  for (int relocations = 0; relocations < kMostStackRelocations; ++relocations) {
    // Listed afresh each round, because the relocation below has changed the stack.
    const int count = SideCombatUnits(hex, side, &units);
    if (count == 1) {
      const UnitId only = units.ids[0];
      if (gUnits[only].nat == kNationGermany && IsUnitAtFullStrength(only) && gAIPosture < 2 && IsFree(only)) {
        BreakDownQuietly(only);
        // The breakdown changes what stands here, and the caller goes on to work with this list.
        SideCombatUnits(hex, side, &units);
        return true;
      }
    }
    int place = 0;
    const UnitId allied = FirstAlliedOfStack(units, place);
    if (allied == 0) return true;
    if (gAIPosture > 1) return place != 3;
    const Hex away = FindPlacementHexNear(hex, side, 1, 2, 0);
    // No hex to move to: the stack stays as it is.
    if (away.x <= 0) return true;
    AIRelocateUnit(allied, away, true);
    // Cleared after the move, so the relocation itself still runs with the unit's old values.
    gUnits[allied].curStrat = 0;
    gUnits[allied].cur = 0;
  }
  // The fourth relocation came after the last listing, so the list must be read once more before
  // the caller uses it.
  SideCombatUnits(hex, side, &units);
  return true;
}

// The second HQ comes first, provided it answers to the first and shares the unit's nationality.
// Failing that, the first HQ takes units of its own nationality, and others keep the HQ they have.
void PutUnitsUnderPointHqs(const hexUnitList_s& units, UnitId hq1, UnitId hq2, Side side) {
  for (UnitId id : units.Ids()) {
    if (hq2 > 0 && HigherHq(hq2) == hq1 && gUnits[id].nat == gUnits[hq2].nat) {
      SetUnitHq(id, hq2);
    } else if (hq1 > 0 && gUnits[hq1].player == side && gUnits[id].nat == gUnits[hq1].nat) {
      SetUnitHq(id, hq1);
    }
  }
}

// A unit from a neighbour of the point that can spare it; the unit sent, 0 when none.
UnitId BringFromNeighbour(Hex hex, Side side, int front) {
  // Front 0 means the point has no HQ or its HQ has no front; no record is read then and the hold
  // rule does not apply.
  const bool frontHolds = front >= 1 && gFrontRecords[front].mode == FrontMode::Hold;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (!IsUsableOwnLand(next, side) || HexBordersUnusableHex(next)) continue;
    const int strength = HexOwnerAIStrength(next);
    // A hex off the target grid may give its only unit; one on it must keep a unit, so it gives
    // only from two up.
    const bool spare = gAITargetGrid.get(next) <= 0 || SideCombatUnits(next, side) > 1;
    if (!spare || frontHolds || strength <= 0) continue;
    const UnitId donor = PickBestDefenderInHex(next, 0);
    // Checks for room before the breakdown, so that no division is split for a point that already
    // holds three units.
    if (donor <= 0 || !IsFree(donor) || ListUnitsInHex(hex) >= 3) continue;
    const UnitId part = AIBreakDownDivision(donor);
    AIRelocateUnit(part, hex, true);
    return part;
  }
  return 0;
}

// Looks at the points one index either side; at the ends of the line only one of them exists.
bool AnyNeighbourPointHoldsUnits(int point) {
  for (int other : {point - 1, point + 1}) {
    if (IsPointIndex(other) && ListCombatUnitsInHex(gFrontPoints[other].hex) > 0) return true;
  }
  return false;
}

bool IsDonorPoint(int point, int candidate, UnitId hq1, int front, Side side, const Consolidation& walk) {
  const FrontPoint& donor = gFrontPoints[candidate];
  const Hex hex = donor.hex;
  if (!IsFrontStretchClear(point, candidate, side)) return false;
  // The HQ matters only at posture 2 or more in 1941 or earlier; a unit of the same front on the
  // hex then makes up for a different HQ.
  if (!(donor.hqs[0] == hq1 || gAIPosture < 2 || gGame.year > 1941 || HexHasUnitOfFront(hex, front))) return false;
  const int units = ListCombatUnitsInHex(hex);
  // A lone unit may be taken in the first pass only, and only when a point next to its own holds
  // combat units, so the gap it leaves has some cover.
  if (!(units >= 2 || (units == 1 && walk.pass == 0 && AnyNeighbourPointHoldsUnits(candidate)))) return false;
  if (HexController(hex) != side || !IsHexTraced(hex) || gAINetworkGrid.get(hex) <= 0 || !IsHexOnMap(hex)) return false;
  if (MapHexSteps(gFrontPoints[point].hex, hex) >= kFarthestDonorSteps || CountNeighboursControlledBy(hex, side) < 1) {
    return false;
  }
  // A walk limited to one front must not draw units from the points of another HQ.
  return (walk.front < 1 || donor.hqs[0] == walk.frontHq) && !IsFixedHoldHex(hex);
}

// The strongest nearby point of the line that can give a unit, searched outward; none when no distance gives one.
std::optional<int> FindDonorPoint(int point, UnitId hq1, int front, Side side, const Consolidation& walk) {
  // Distance counts before strength: for point 12, a donor of strength 4 at point 11 beats one of
  // strength 9 at point 14. Strength decides only between the two points at the same distance, a
  // tie goes to the higher index, and a strength of 0 is passed over.
  for (int d = 1; d <= kSearchAlongLine; ++d) {
    int best = 0;
    std::optional<int> chosen;
    for (int candidate : {point + d, point - d}) {
      if (!IsPointIndex(candidate) || (candidate == point - d && d > point)) continue;
      if (!IsDonorPoint(point, candidate, hq1, front, side, walk)) continue;
      const int strength = HexOwnerAIStrength(gFrontPoints[candidate].hex);
      if (strength > best) {
        best = strength;
        chosen = candidate;
      }
    }
    if (chosen) return chosen;
  }
  return std::nullopt;
}

// Brings a unit into a point that needs one; the unit sent, 0 when none.
UnitId StrengthenPoint(int point, UnitId hq1, Side side, const Consolidation& walk) {
  const Hex hex = gFrontPoints[point].hex;
  // Comes first to make room, since BringFromNeighbour sends nothing to a hex that already holds
  // three units.
  if (ListSideUnitsInHex(hex, side) > 2) AIPullUnitsOutOfHex(hex, side, 2);
  const int front = hq1 > 0 ? gUnits[hq1].front : 0;
  if (const UnitId sent = BringFromNeighbour(hex, side, front)) return sent;
  const std::optional<int> donor = FindDonorPoint(point, hq1, front, side, walk);
  if (!donor) return 0;
  const Hex from = gFrontPoints[*donor].hex;
  const int steps = MapHexSteps(hex, from);
  if (steps >= kFarthestDonorSteps || (steps >= kNearDonorSteps && !IsFrontStretchClear(point, *donor, side))) return 0;
  const UnitId unit = PickBestDefenderInHex(from, front);
  if (unit > 0 && IsFree(unit)) {
    BreakDownQuietly(unit);
    AIRelocateUnit(unit, hex, false);
    return unit;
  }
  // Reached with a donor point whose stack yielded no unit, in the second pass and from 1 January
  // 1943 on. A mobile unit is asked for first, any size second. The caller still gets 0, which is
  // why FinishPoint counts the hex itself.
  if (walk.pass == 1 && !DateIsBefore(1943, 1, 1) && unit <= 0 &&
      AISendUnitsToHex(hex, walk.frontHq, kSendMobileUnit, false) <= 0) {
    AISendUnitsToHex(hex, walk.frontHq, kSendAnyUnit, false);
  }
  return 0;
}

void FillFromSpareStack(Hex hex, Consolidation& walk) {
  // Gives one unit of this crowded point to the remembered empty one, then forgets that point so
  // the next crowded stack does not serve it again.
  const UnitId spare = PickDefenderAboveValue(hex, 0);
  if (walk.pendingEmpty.x <= 0 || spare <= 0) return;
  AIRelocateUnit(AIBreakDownDivision(spare), walk.pendingEmpty, true);
  walk.pendingEmpty = {0, 0};
}

// An emptied point is remembered for the next crowded one, and gets the released unit or one sent for.
void FinishPoint(int point, UnitId hq2, UnitId released, Side side, Consolidation& walk) {
  const Hex hex = gFrontPoints[point].hex;
  hexUnitList_s units;
  // Counted anew, because StrengthenPoint may have filled the point or its relocation may not have
  // reached it.
  if (SideCombatUnits(hex, side, &units) == 0) {
    walk.pendingEmpty = hex;
    // A released unit of nationality 2 is not used here; another is sent for in its place.
    if (released > 0 && gUnits[released].nat == 2) released = 0;
    if (released <= 0) released = AISendUnitsToHex(hex, walk.frontHq, kSendAnyUnit, true);
    if (released > 0) {
      BreakDownQuietly(released);
      AIRelocateUnit(released, hex, true);
      walk.pendingEmpty = {0, 0};
    }
    return;
  }
  if (hq2 <= 0 || !(gAIPosture < 2 || gGame.year > 1941)) return;
  for (UnitId id : units.Ids()) {
    // Only units without an HQ are taken over, so assignments made earlier in the walk stand.
    if (gUnits[id].hq <= kHqNone && gUnits[id].nat == gUnits[hq2].nat) SetUnitHq(id, hq2);
  }
}

void ConsolidatePoint(int point, Side side, Consolidation& walk) {
  const FrontPoint& entry = gFrontPoints[point];
  const Hex hex = entry.hex;
  const UnitId hq1 = entry.hqs[0];
  const UnitId hq2 = entry.hqs[1];
  hexUnitList_s units;
  // Stack and HQ sorting happen at every point, even when the walk is limited to one front; only
  // the moves below are filtered.
  const bool sortHqs = SortOutStack(hex, side, units);
  if (sortHqs && gAIPosture < 2) PutUnitsUnderPointHqs(units, hq1, hq2, side);
  if (walk.front < 1 || hq1 == walk.frontHq) {
    UnitId released = 0;
    // With two or more units the point gives, if it shares its first HQ with the point before or
    // posture is 1 or less. Otherwise it may receive, if worth holding.
    if (units.Size() >= 2 && (hq1 == walk.previousHq || gAIPosture <= 1)) {
      FillFromSpareStack(hex, walk);
    } else if (IsFrontPointWorthHolding(point, walk.pass)) {
      released = StrengthenPoint(point, hq1, side, walk);
    }
    FinishPoint(point, hq2, released, side, walk);
  }
  walk.previousHq = hq1;
}

// Whether the Axis keeps the unit for its own front, its contact hex being far and the unit nearer to it already.
bool KeptForFarContact(UnitId id, int point, int front) {
  if (gGame.side != kSideAxis) return false;
  // The clamp keeps a front number outside the table from reading past the slots.
  const Hex contact = gGame.frontContactHex.get(gGame.side).get(std::clamp(front, 0, kFrontSlots - 1));
  const Hex hex = gFrontPoints[point].hex;
  // With the contact hex 20 steps from the point, a unit 12 steps from the contact is kept and one
  // 25 steps away may go. At 16 steps or fewer nothing is kept.
  return MapHexSteps(contact, hex) > 16 && DistanceUnitToHex(id, contact) < MapHexSteps(hex, contact);
}

UnitId PlaceableOn(UnitId id, Hex hex) {
  if (id <= 0) return 0;
  // Must precede the movement test, which then sees the raised cur. Role and cur stay changed even
  // if the test fails.
  ReadyToHold(id);
  return CanAIMoveUnitToHex(id, hex) ? id : 0;
}

// The candidate of one neighbour of a nearby point: its only unit, broken down when large and of this front, or the
// one that may best leave a stack.
UnitId CandidateBesidePoint(Hex next, Side side, int largest) {
  hexUnitList_s units;
  const int count = SideCombatUnits(next, side, &units);
  // -1 means this neighbour has no say and an earlier candidate stands, whereas 0 replaces that
  // candidate with none.
  if (count == 0) return -1;
  if (gAITargetGrid.get(next) > 0 && count == 1 && UnitSizeValue(units.ids[0]) <= largest) return -1;
  UnitId candidate = IsUnitObType7Or17Or18(units.ids[0]) ? 0 : units.ids[0];
  if (count == 1 && UnitSizeValue(units.ids[0]) > largest &&
      (gUnits[units.ids[0]].role == 1 || gUnits[units.ids[0]].front == gAICurrentFront)) {
    candidate = AIBreakDownDivision(candidate);
  } else if (count >= 2) {
    candidate = PickDefenderAboveValue(next, 0);
  }
  return candidate;
}

UnitId TakeFromPoint(int point, int other, int front, Side side) {
  const Hex hex = gFrontPoints[point].hex;
  const Hex there = gFrontPoints[other].hex;
  hexUnitList_s units;
  const int count = SideCombatUnits(there, side, &units);
  if (count == 1) {
    const UnitId only = units.ids[0];
    if (KeptForFarContact(only, point, front)) return 0;
    if (UnitSizeValue(only) > 8) return PlaceableOn(AIBreakDownDivision(only), hex);
    // A small lone unit may leave only if more than one hex around it holds units of its side.
    return CountNeighboursWithOwnUnits(there, side) > 1 ? PlaceableOn(only, hex) : 0;
  }
  if (count >= 2) {
    const UnitId spare = PickDefenderAboveValue(there, 0);
    if (spare <= 0 || KeptForFarContact(spare, point, front)) return 0;
    return PlaceableOn(spare, hex);
  }
  return 0;
}

UnitId FindUnitNearPointAt(int point, int other, int front, Side side, int largest) {
  const Hex hex = gFrontPoints[point].hex;
  UnitId candidate = 0;
  // The last neighbour with an answer wins; candidates are not compared. The point's own stack is
  // asked only after these.
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const UnitId found = CandidateBesidePoint(HexNeighbor(gFrontPoints[other].hex, direction), side, largest);
    if (found >= 0) candidate = found;
  }
  if (candidate > 0 && !KeptForFarContact(candidate, point, front)) {
    if (const UnitId placed = PlaceableOn(candidate, hex)) return placed;
  }
  return TakeFromPoint(point, other, front, side);
}

bool TryFillFromNeighbour(Hex hex, Side side, int pass, UnitId hq) {
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (!IsUsableOwnLand(next, side) || SideCombatUnits(next, side) == 0) continue;
    // A target hex under enemy influence gives nothing in pass 0, and later only if it holds two
    // units or more.
    if (gAITargetGrid.get(next) > 0 && EnemyInfluences(next, side) && (pass < 1 || SideCombatUnits(next, side) < 2)) {
      continue;
    }
    const UnitId unit = PickDefenderAboveValue(next, 0);
    if (unit > 0 && !IsUnitObType7Or17Or18(unit) && IsFree(unit)) {
      ReadyToHold(unit);
      AIRelocateUnit(unit, hex, true);
      if (gAIPosture < 2) SetUnitHq(unit, hq);
      return true;
    }
    return false;
  }
  return false;
}

// In passes 0 and 1 a friendly unit on an adjacent hex is cover enough; from pass 2 on the point
// needs its own. Points with no enemy within seven steps are left empty.
bool NeedsFilling(Hex hex, Side side, int pass) {
  return !HexBordersUnusableHex(hex) && SideCombatUnits(hex, side) == 0 && !IsEstoniaHex(hex) &&
         !(pass <= 1 && HasAdjacentHexWithUnitsOf(hex, side)) && DistanceToNearestEnemy(hex, side, 8) <= 7;
}

}  // namespace

void ConsolidateFrontPoints(int front) {
  const Side side = gGame.side;
  gFrontPointCountCopy = std::max(gFrontPointCountCopy, gFrontPointCount);
  // Lives across both passes, so a point still empty at the end of the first can be served in the
  // second.
  Consolidation walk;
  walk.front = front;
  walk.frontHq = gFrontRecords[std::clamp(front, 0, kFrontSlots - 1)].hq;
  for (walk.pass = 0;; walk.pass = 1) {
    for (int point = 1; point < gFrontPointCount; ++point) ConsolidatePoint(point, side, walk);
    // The second pass happens only at posture 0 or below, and so does all in StrengthenPoint that
    // asks for pass 1.
    if (walk.pass > 0 || gAIPosture > 0) return;
  }
}

int FillEmptyFrontPoints() {
  const Side side = gGame.side;
  UnitId lastFound = 0;
  for (int pass = 0;; ++pass) {
    int count = 0;
    for (int point = 1; point < gFrontPointCount; ++point) {
      const Hex hex = gFrontPoints[point].hex;
      // Set before the search, because CandidateBesidePoint compares units with this front when it
      // decides on a breakdown.
      gAICurrentFront = NearestFrontTargetHex(point);
      const UnitId hq = gFrontRecords[std::clamp(gAICurrentFront, 0, kFrontSlots - 1)].hq;
      if (hq > 0 && gUnits[hq].player == side && !HexIsWater(hex) && IsHexOnMap(hex) && EnemyInfluences(hex, side) &&
          NeedsFilling(hex, side, pass)) {
        lastFound = FindUnitNearFrontPoint(point);
        if (lastFound > 0 && !IsUnitObType7Or17Or18(lastFound) && IsFree(lastFound)) {
          ReadyToHold(lastFound);
          AIRelocateUnit(lastFound, hex, true);
          ++count;
        }
        if (SideCombatUnits(hex, side) == 0 && TryFillFromNeighbour(hex, side, pass, hq)) ++count;
      }
      if (pass >= 1 && lastFound <= 0 && EnemyInfluences(hex, side) && SideCombatUnits(hex, side) == 0 &&
          !HasAdjacentHexWithUnitsOf(hex, side)) {
        if (const UnitId unit = FindUnitNearFrontPoint(point); unit > 0) {
          ReadyToHold(unit);
          AIRelocateUnit(unit, hex, true);
        }
        if (SideCombatUnits(hex, side) == 0) {
          gLastUnfilledFrontPoint = hex;
          // A point left empty counts as well, so another pass follows while the limit allows.
          ++count;
        }
      }
    }
    if (count < 1 || pass >= kMostFillPasses) return gFrontPointCount;
  }
}

UnitId FindUnitNearFrontPoint(int point) {
  const Side side = gGame.side;
  const UnitId hq = gFrontPoints[point].hqs[0];
  const int front = hq > 0 ? gUnits[hq].front : 0;
  // A lone unit up to this size stays on a target hex: one of size 10 stays for the Soviets, but
  // counts as large for the Axis.
  const int largest = side == kSideSoviet ? 12 : 8;
  // Searches outward by index, the higher side first, and takes the first unit that can be placed,
  // not the strongest.
  for (int i = 1; i <= kFillSearchAlongLine; ++i) {
    for (int other : {point + i, point - i}) {
      if (other <= 0 || other >= gFrontPointCount) continue;
      if (const UnitId found = FindUnitNearPointAt(point, other, front, side, largest)) return found;
    }
  }
  return 0;
}

}  // namespace qv
