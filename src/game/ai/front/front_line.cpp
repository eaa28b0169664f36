/*
 * Turns the hexes where the moving side meets the enemy into an ordered list of front points and
 * then gets combat units onto them. Marking writes a category for each front hex to gAIMarkGrid;
 * the trace walks from one marked neighbour to the next, clears each mark it uses and stores the
 * hex's list position in gAITargetGrid. Manning, slot claims and division splitting work from that
 * list and grid, so they need a trace made beforehand. Listed hexes start at position 1, since 0
 * in gAITargetGrid means that a hex is not on the list.
 */
#include "game/ai/front/front_line.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr std::uint8_t kNotFront = 111;
constexpr int kFirstFrontRow = 96;
constexpr int kFullHex = 3;
constexpr int kDivisionSize = 8;
constexpr Hex kLeningradFront{105, 45};

enum FrontCategory : std::uint8_t {
  kFacingTracedEnemy = 1,
  kByClosedHex = 3,
  kFacingEnemy = 5,
  kWaterBySide = 11,
  kByUnusable = 22,
  kOtherFront = 99,
};

bool IsTraced(Hex hex) { return gSupplyTrace.get(hex) > 0; }
bool IsLand(Hex hex) { return !HexIsWater(hex); }
bool Held(Hex hex, Side side) { return HexController(hex) == side; }

bool TouchesSide(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) { return HexController(edge.to) == side; });
}

// Water is exempt from the tests of control and supply trace, because water beside the side's
// hexes can bound the line; land must be both held and traced. Row 95 fails and row 96 passes.
bool IsFrontCandidate(Hex hex, Side side) {
  if (hex.y < kFirstFrontRow || IsAIRestrictedHex(hex) || !IsHexOnMap(hex) || gAINoGoCache[hex]) return false;
  const bool water = HexIsWater(hex);
  if ((!Held(hex, side) && !water) || (!IsTraced(hex) && !water)) return false;
  return BordersAIRestrictedHex(hex) || HexAdjacentToEnemyHex(hex, side) || HexBordersUnusableHex(hex) ||
         (water && TouchesSide(hex, side));
}

// The first matching test wins, so a land hex that faces traced enemy ground and also borders a
// closed hex gets 1, not 3. Land candidates match one of the tests; 99 is left for water that
// borders a closed hex or the enemy but neither the side's own hexes nor unusable ground.
FrontCategory CategoryOf(Hex hex, Side side) {
  const bool land = IsLand(hex);
  if (land && HasAdjacentEnemyTracedHex(hex, side)) return kFacingTracedEnemy;
  if (land && BordersAIRestrictedHex(hex)) return kByClosedHex;
  if (land && HexAdjacentToEnemyHex(hex, side)) return kFacingEnemy;
  if (!land && TouchesSide(hex, side)) return kWaterBySide;
  if (HexBordersUnusableHex(hex)) return kByUnusable;
  return kOtherFront;
}

// A mark of 0 means the hex is already on the list, and 111 lies above each limit in use (5, 6 and
// 10), so both fail.
bool HasCategoryBelow(Hex hex, int limit) {
  const int mark = gAIMarkGrid.get(hex);
  return mark > 0 && mark < limit;
}

// A hex from which the walk may go on along the line.
bool IsNextLineHex(Hex hex, int limit, Side side) {
  return IsHexOnMap(hex) && HasCategoryBelow(hex, limit) && CountAdjacentEnemyHexes(hex, side) < 4;
}

bool IsSeedHex(Hex hex, int limit, Side side) {
  return hex.y >= kFirstFrontRow && HasCategoryBelow(hex, limit) && IsLand(hex) && IsHexOnMap(hex) &&
         CountAdjacentEnemyHexes(hex, side) < 4;
}

// An end of the line, at water or the map's edge, or (strictly) a hex next to the list.
bool IsLineEndNeighbour(Hex hex, bool relaxed) {
  if (!IsHexOnMap(hex) || !IsTraced(hex)) return false;
  // The range 7 to 29 catches marks 11 and 22. The strict search also accepts a listed neighbour,
  // so a walk that broke off resumes beside a stretch already traced.
  const int mark = gAIMarkGrid[hex];
  return (mark >= 7 && mark <= 29) || (!relaxed && gAITargetGrid[hex] > 0);
}

bool IsOpenFrontNeighbour(Hex hex, Side side) {
  return hex.y >= kFirstFrontRow && gAITargetGrid.get(hex) == 0 && IsTraced(hex) && IsLand(hex) && IsHexOnMap(hex) &&
         HasEnemyNeighbourHex(hex, side);
}

// The copy of the count moves with each point, but gFrontPointCount follows it just in a strict
// trace. After a relaxed trace gFrontPointCount is still 1, and loops bounded by it do not visit
// the points found. Clearing the mark keeps the walk from coming back to the hex.
void AppendPoint(Hex hex, bool relaxed, Side side) {
  static_assert(kMaxFrontPoints <= 32'767, "a point's position is kept in 16 bits");
  const int position = gFrontPointCountCopy;
  if (position >= kMaxFrontPoints) return;
  gAIMarkGrid[hex] = 0;
  gFrontPoints[position] = {};
  gFrontPoints[position].hex = hex;
  gAITargetGrid[hex] = static_cast<std::int16_t>(position);
  ++gFrontPointCountCopy;
  if (!relaxed) gFrontPointCount = gFrontPointCountCopy;
  if (HexAdjacentToEnemyHex(hex, side)) ++gFrontContactCount;
}

// The units that may go onto a line point.
int SideCombatUnits(Hex hex, Side side, hexUnitList_s* out = nullptr) {
  return ListSideCombatUnitsInHex(hex, side, out);
}

bool HasHqOrGuns(const hexUnitList_s& units) {
  return std::ranges::any_of(units.Ids(), [](int id) { return gUnits[id].hq > kHqNone || IsUnitObType7Or17Or18(id); });
}

void LeaveAtLeastOnePoint(UnitId unit) {
  if (gUnits[unit].cur < 1) gUnits[unit].cur = 1;
}

// Widens the search ring by ring, so the first match lies in the smallest ring that has one. The
// loops cover a square, hence the distance test: at ring 2 they visit 25 cells, of which at most
// 19 are within 2 steps.
std::optional<Hex> FreeNetworkHexNear(Hex hex, Side side) {
  for (int ring = 1; ring <= 8; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex cell{x, y};
        if (!IsPlayableCell(cell) || MapHexSteps(cell, hex) > ring || gAINetworkGrid[cell] <= 0) continue;
        if (IsTraced(cell) && Held(cell, side) && ListSideUnitsInHex(cell, side) == 0) return cell;
      }
    }
  }
  return std::nullopt;
}

// Brings the chosen unit onto the point, by rail where both ends lie on the side's own ground.
void BringOntoPoint(UnitId unit, Hex hex, Side side) {
  if (IsUnitObType7Or17Or18(unit)) return;
  const bool pointHome = HexOwner(hex) == side;
  const bool unitHome = HexOwner(gUnits[unit].hex()) == side;
  if (pointHome && unitHome) {
    AIAdvanceUnitTo(unit, hex);
    LeaveAtLeastOnePoint(unit);
    AIRelocateUnit(unit, hex, true);
  } else if (unitHome) {
    // The staging hex is looked up before the moves, but the distance is measured after them. A
    // unit left 4 hexes short goes straight to the point; one left 7 short goes to the staging hex
    // if that is nearer, say 3 from the point, and otherwise stays where it got to.
    const std::optional<Hex> staging = FreeNetworkHexNear(hex, side);
    AIMoveUnitInto(unit, hex);
    AIMoveUnitOverland(unit, hex);
    LeaveAtLeastOnePoint(unit);
    const int distance = DistanceUnitToHex(unit, hex);
    if (distance < 5) {
      AIRelocateUnit(unit, hex, true);
    } else if (staging && MapHexSteps(*staging, hex) < distance) {
      AIRelocateUnit(unit, *staging, false);
    }
  } else if (DistanceUnitToHex(unit, hex) < 9) {
    LeaveAtLeastOnePoint(unit);
    AIRelocateUnit(unit, hex, true);
  }
}

// Tries its sources in order and keeps the first unit found. Enemy units in two or more adjacent
// hexes rule out the early AISendUnitsToHex call. The last two sources also serve when a breakdown
// yields no unit.
UnitId ChooseLineUnit(Hex hex, int position, int front, UnitId commandUnit, Side side) {
  UnitId unit = PickNearestUnitForLineHex(hex, front);
  if (unit < 1 && CountAdjacentEnemyUnitHexes(hex, side) < 2) unit = AISendUnitsToHex(hex, commandUnit, 1, false);
  if (unit < 1) unit = FindUnitNearFrontPoint(position);
  // Size 8 is left whole and size 9 is split; the unit returned by the breakdown then goes in
  // place of the division.
  if (unit > 0 && ListSideUnitsInHex(gUnits[unit].hex(), side) < 2 && UnitSizeValue(unit) > kDivisionSize) {
    unit = AIBreakDownDivision(unit);
  }
  if (unit < 1) unit = AISendUnitsToHex(hex, 0, 1, false);
  if (unit < 1) unit = FindNearestFreeUnitForHex(hex, commandUnit, 3, true, 0);
  return unit;
}

void FillLinePoint(Hex hex, int position, int front, UnitId commandUnit, Side side) {
  const UnitId unit = ChooseLineUnit(hex, position, front, commandUnit, side);
  if (unit > 0) {
    if (gUnits[unit].front != front) gUnits[unit].role = 1;
    BringOntoPoint(unit, hex, side);
    // Arrival is checked by position, because BringOntoPoint may leave the unit at a staging hex
    // or not move it at all. A second source is then tried for the same point.
    if (gUnits[unit].hex() == hex) {
      SetAIUnitStatus(unit, UnitStatus::AiTasked);
      return;
    }
  }
  if (const UnitId brought = AIBringUnitsToHex(hex, true); brought > 0) AIRelocateUnit(brought, hex, true);
}

void ManLinePoint(int position, int pass, Side side) {
  const Side enemy = OtherSide(side);
  const Hex hex = gFrontPoints[position].hex;
  const int front = NearestFrontTargetHex(position);
  gAICurrentFront = front;
  const UnitId commandUnit = gFrontRecords.contains(front) ? gFrontRecords[front].hq : 0;
  hexUnitList_s units;
  int count = SideCombatUnits(hex, side, &units);
  const int threat = gAIInfluence.get(hex)[enemy];
  // The last pass clears a threatened stack if one unit in it matches, and then treats the hex as
  // empty so that the fill below can bring in another unit at once.
  if (pass == 2 && threat > 0 && count > 0 && HasHqOrGuns(units)) {
    AIPullUnitsOutOfHex(hex, side, 0);
    count = 0;
  }
  const bool ours = IsPlayableCell(hex) && IsLand(hex) && Held(hex, side);
  // Passes 0 and 1 fill just the points under enemy influence; pass 2 also fills quiet ones.
  if (ours && count == 0 && (threat > 0 || pass == 2) && HasEnemyNeighbourHex(hex, side)) {
    FillLinePoint(hex, position, front, commandUnit, side);
  } else if (ours && threat > 0 && count > 0) {
    SetAIUnitStatus(units.ids[0], UnitStatus::AiTasked);
  }
}

// A final try for points still empty after the three passes, without regard to influence. Supply
// reach is the test instead: the hex must be on the network or have a trace from 1 to 40,000, so
// 40,001 off the network is not enough.
void SweepLinePoint(int position, Side side) {
  const Hex hex = gFrontPoints[position].hex;
  gAICurrentFront = NearestFrontTargetHex(position);
  hexUnitList_s units;
  if (SideCombatUnits(hex, side, &units) > 0) {
    SetAIUnitStatus(units.ids[0], UnitStatus::AiTasked);
    return;
  }
  const int trace = gSupplyTrace.get(hex);
  const bool reached = gAINetworkGrid.get(hex) > 0 || (trace >= 1 && trace <= 40'000);
  if (!IsPlayableCell(hex) || !IsLand(hex) || !HasEnemyNeighbourHex(hex, side) || !reached || hex.y < kFirstFrontRow) {
    return;
  }
  if (const UnitId unit = AIBringUnitsToHex(hex, true); unit > 0) {
    AIRelocateUnit(unit, hex, true);
    if (gUnits[unit].hex() == hex) SetAIUnitStatus(unit, UnitStatus::AiTasked);
  }
}

bool HoldsSlot(const FrontPoint& point, UnitId unit) {
  return std::ranges::find(point.holders, unit) != point.holders.end();
}

// Asking can change the list: a unit of the four types in a hex with fewer than two combat units
// overwrites holders[0], whoever is there. The check for an existing slot comes first, so a holder
// does not displace another.
bool ClaimsPoint(UnitId unit, int position) {
  FrontPoint& point = gFrontPoints[position];
  if (HoldsSlot(point, unit)) return true;
  if (ListCombatUnitsInHex(gUnits[unit].hex()) < 2 && IsUnitObType4Or5Or13Or24(unit)) {
    point.holders[0] = unit;
    return true;
  }
  return false;
}

// A hex beside the split that one of its parts may take.
bool IsSplitTarget(Hex hex, Side side, bool listPointOnly) {
  if (!IsPlayableCell(hex) || !Held(hex, side) || !IsLand(hex) || ListSideUnitsInHex(hex, side) >= kFullHex)
    return false;
  if (listPointOnly) {
    const int position = gAITargetGrid[hex];
    return position >= 1 && position < gFrontPointCount && SideCombatUnits(hex, side) == 0;
  }
  return SideCombatUnits(hex, side) < 2;
}

bool IsOccupiedPoint(Hex hex, Side side) {
  return HexIsWater(hex) || SideCombatUnits(hex, side) > 0 || ListSideUnitsInHex(hex, side) > 2;
}

// Looks one place along the list and, if that is taken, one further: from position 10 with step -1
// it tries 9 and then 8. A position outside the list yields an empty Hex, which the test on x
// rejects.
std::optional<Hex> LineTarget(int position, int step, Side side) {
  const auto at = [](int p) { return gFrontPoints.contains(p) ? gFrontPoints[p].hex : Hex{}; };
  Hex hex = at(position + step);
  if (IsOccupiedPoint(hex, side)) hex = at(position + 2 * step);
  if (hex.x < 1 || IsOccupiedPoint(hex, side)) return std::nullopt;
  return hex;
}

std::vector<Hex> NeighbourTargets(Hex hex, Side side) {
  std::vector<Hex> targets;
  // The strict round comes first so that empty list points are preferred. Hexes taken in it pass
  // the loose round as well, hence the duplicate test.
  for (const bool strictTest : {true, false}) {
    for (const Hexside& edge : Hexsides(hex)) {
      if (targets.size() >= 2) return targets;
      if (std::ranges::find(targets, edge.to) == targets.end() && IsSplitTarget(edge.to, side, strictTest)) {
        targets.push_back(edge.to);
      }
    }
  }
  // With one target so far, the second is sought among that target's own neighbours, so it can lie
  // two hexes from the split.
  if (targets.size() == 1) {
    for (const Hexside& edge : Hexsides(targets[0])) {
      if (edge.to != hex && edge.to != targets[0] && IsSplitTarget(edge.to, side, false)) {
        targets.push_back(edge.to);
        break;
      }
    }
  }
  return targets;
}

bool IsNamedDivision(UnitId unit) { return UnitNameContains(unit, "Division"); }

// Which rule lets the lone unit be split: 0 none, 1 the German division before a free point, 2 the others.
int SplitRule(UnitId unit, Hex hex, Side side, bool firstTargetIsFreePoint) {
  const unit_s& u = gUnits[unit];
  if (side == kSideAxis) {
    // Rule 1 is tested before rule 2, so an infantry division gets 1 when its first target is a
    // free list point and 2 when it is not.
    if (u.nat == kNationGermany && u.subTo < 1) {
      if (IsNamedDivision(unit) && firstTargetIsFreePoint) return 1;
      if (UnitNameContainsAny(unit, {"Infantry Division", "Security Division", "Cavalry Division"})) return 2;
    }
    const bool alone = !AnyHexside(hex, [side](const Hexside& edge) { return ListSideUnitsInHex(edge.to, side) > 0; });
    if ((u.nat == 1 || u.nat == 2) && IsNamedDivision(unit) && HexOwner(hex) != side && !UnitIsObType19(unit) &&
        alone && SideCombatUnits(hex, side) == 1) {
      return 2;
    }
    return 0;
  }
  return u.subTo < 1 && IsNamedDivision(unit) && u.nat >= 13 ? 2 : 0;
}

}  // namespace

void MarkFrontHexCategories() {
  const Side side = gGame.side;
  gAIMarkGrid.fill(kNotFront);
  const MapLimits& limits = gGame.mapLimits;
  for (int y = limits.north; y < limits.south; ++y) {
    for (int x = limits.west; x < limits.east; ++x) {
      if (IsFrontCandidate({x, y}, side)) gAIMarkGrid(x, y) = CategoryOf({x, y}, side);
    }
  }
}

// Scans row by row from the north. A seed that merely has an open front neighbour is remembered,
// so a line end found later in the scan still wins.
Hex FindFrontSeedHex(bool relaxed) {
  const Side side = gGame.side;
  const int limit = relaxed ? 10 : 6;
  const MapLimits& limits = gGame.mapLimits;
  std::optional<Hex> fallback;
  for (int y = limits.north; y < limits.south; ++y) {
    for (int x = limits.west; x < limits.east; ++x) {
      const Hex hex{x, y};
      if (!IsSeedHex(hex, limit, side)) continue;
      for (const Hexside& edge : Hexsides(hex)) {
        if (IsLineEndNeighbour(edge.to, relaxed)) return hex;
      }
      if (!fallback && AnyHexside(hex, [side](const Hexside& edge) { return IsOpenFrontNeighbour(edge.to, side); })) {
        fallback = hex;
      }
    }
  }
  return fallback.value_or(Hex{});
}

void BuildFrontPointList() {
  const Side side = gGame.side;
  // The supply trace has to be fresh before marking, because both the candidates and the later
  // seed tests read it.
  TraceSupplyNetwork();
  gAITargetGrid.clear();
  gFrontPoints.clear();
  gFrontPointCount = gFrontPointCountCopy = 1;
  gFrontContactCount = 0;
  MarkFrontHexCategories();
  bool relaxed = false;
  Hex hex = FindFrontSeedHex(false);
  if (hex.x < 1) {
    relaxed = true;
    hex = FindFrontSeedHex(true);
  }
  // Strict seeds may have category 5, as their limit is 6, but the strict walk takes marks below
  // 5. Hexes of category 5 therefore enter the list as seeds, not as steps of a walk.
  const int limit = relaxed ? 10 : 5;
  // Each turn takes one hex, whose mark drops to 0 so that it cannot be found again; this is what
  // ends the trace. When no neighbour qualifies, a new seed starts the next stretch and the
  // positions go on counting across the gap.
  while (hex.x >= 1 && gFrontPointCountCopy < kMaxFrontPoints) {
    if (IsLand(hex)) AppendPoint(hex, relaxed, side);
    std::optional<Hex> next;
    for (const Hexside& edge : Hexsides(hex)) {
      if (IsNextLineHex(edge.to, limit, side)) {
        next = edge.to;
        break;
      }
    }
    hex = next ? *next : FindFrontSeedHex(relaxed);
  }
}

void FormFrontLine(Side side) {
  if (side == kSideAxis) {
    RefreshAIPlanA(2);
  } else {
    RefreshAIPlanB(2);
  }
  FloodFromSafestSourceCity(side);
  ComputeAIUnitStrengths();
  // The passes read gAIInfluence for each point, so the maps are built before the first one.
  BuildInfluenceMaps(side, 0, OtherSide(side));
  constexpr int kAllowanceOfPass[] = {-1, 4, -1};
  for (int pass = 0; pass < 3; ++pass) {
    gAIMotorizedAllowance = kAllowanceOfPass[pass];
    for (int position = 0; position < gFrontPointCount; ++position) ManLinePoint(position, pass, side);
  }
  for (int position = 1; position < gFrontPointCount; ++position) SweepLinePoint(position, side);
}

// A slot whose unit no longer stands in this hex counts as free. When each slot has a unit that is
// still here, the call changes nothing.
void AddFrontPointUnit(UnitId unit) {
  const Hex hex = gUnits[unit].hex();
  const int position = gAITargetGrid.get(hex);
  if (position < 1 || !gFrontPoints.contains(position)) return;
  FrontPoint& point = gFrontPoints[position];
  if (HoldsSlot(point, unit)) return;
  for (UnitId& slot : point.holders) {
    if (slot < 1 || gUnits[slot].hex() != hex) {
      slot = unit;
      return;
    }
  }
}

bool ClaimFrontPointForUnit(UnitId unit) {
  const int position = gAITargetGrid.get(gUnits[unit].hex());
  if (position < 1 || position >= gFrontPointCount) return false;
  return ClaimsPoint(unit, position);
}

bool ClaimFrontPointSlot(UnitId unit) {
  const unit_s& u = gUnits[unit];
  const int position = gAITargetGrid.get(u.hex());
  if (position < 1 || !gFrontPoints.contains(position)) return false;
  if (position >= gFrontPointCount && (u.player != kSideSoviet || MapHexSteps(u.hex(), kLeningradFront) >= 9)) {
    return false;
  }
  return ClaimsPoint(unit, position);
}

void SplitDivisionToFillLine(Hex hex, bool strict) {
  const Side side = gGame.side;
  const int position = gAITargetGrid.get(hex);
  // The tail is left out so that a look two places ahead stays on the list: with a count of 20 the
  // last accepted position is 17, and 19 is the last one listed.
  if (position < 1 || position >= gFrontPointCount - 2 || !IsLand(hex)) return;
  std::vector<Hex> targets;
  const std::optional<Hex> next = LineTarget(position, 1, side);
  const std::optional<Hex> previous = LineTarget(position, -1, side);
  const auto usable = [side](Hex target) { return ListSideUnitsInHex(target, side) < kFullHex && Held(target, side); };
  if (next && previous && usable(*next) && usable(*previous)) {
    targets = {*next, *previous};
  } else {
    targets = NeighbourTargets(hex, side);
    if (targets.size() < 2 && strict) return;
  }
  hexUnitList_s units;
  if (ListSideUnitsInHex(hex, side, &units) != 1 || targets.empty()) return;
  const UnitId unit = units.ids[0];
  const int rule = SplitRule(unit, hex, side, IsSplitTarget(targets[0], side, true));
  if (rule == 0 || !BreakDownDivision(unit)) return;
  if (ListSideUnitsInHex(hex, side, &units) < 3 || (rule == 1 && !strict)) return;
  // The first unit stays on the hex and the others go out: with three units, ids[1] goes to
  // targets[0] and ids[2] to targets[1].
  for (std::size_t k = 0; k < targets.size() && k + 1 < static_cast<std::size_t>(units.Size()); ++k) {
    const UnitId part = units.ids[k + 1];
    // The coordinates are set before AddFrontPointUnit, which finds the point from the unit's own
    // hex.
    gUnits[part].x = targets[k].x;
    gUnits[part].y = targets[k].y;
    AddFrontPointUnit(part);
  }
  // The parts were moved by writing their coordinates, so the stacks have to be rebuilt to match.
  RebuildHexStacks();
}

}  // namespace qv
