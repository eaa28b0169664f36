/*
 * Judges whether a long move by a unit makes sense, tests whether it can get to a hex by sea, and
 * carries out such a move. IsStrategicMoveWorthwhile goes from hard refusals through network
 * distances and a path search to two sets of reasons, either of which is enough. Its answers rest
 * on the supply trace, the target grid, the posture and the motorized allowance, which have to be
 * set for the side to move beforehand. The sea tests borrow the global order record and map mode,
 * so they go through SeaPathProbe.
 */
#include "game/ai/operations/strategic_moves.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/unit_values.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kLongestSeaPath = 300;
constexpr int kUnreached = 9999;
constexpr int kUnrelated = 999;
// How much a ground condition (0 to 5) of the target shortens what a unit can cover.
constexpr std::array<int, 6> kGroundDivisor = {1, 2, 3, 2, 2, 3};

bool IsFrontPoint(Hex hex) { return gAITargetGrid.get(hex) > 0; }
// False on ground that one side has taken from the other, whichever side that is.
bool IsHeldByHomeSide(Hex hex) { return HexController(hex) == HexOwner(hex); }
// The points that Transport holds back when a unit should still be able to attack on arrival.
int ClassAttackCost(const unit_s& unit) { return unit.motorized > 0 ? 3 : 2; }

// The network distances of the unit's hex and of the target, and how far apart they are; an end off the network
// counts as beyond any move.
struct TraceDistances {
  int unit;
  int target;
  int difference;
};

TraceDistances TraceDistancesOf(Hex from, Hex to) {
  // The trace holds the distance in thousands, with a remainder that IsUnfitToTravel reads: 12500
  // gives a distance of 12 and a remainder of 500. Values from 1 to 999 give distance 0 and still
  // count as on the network.
  TraceDistances d{gSupplyTrace.get(from) / 1000, gSupplyTrace.get(to) / 1000, 0};
  d.difference = std::abs(d.unit - d.target);
  // Just one end is marked. If both are off the network, target keeps its small value, so callers
  // have to test unit before they trust target.
  if (gSupplyTrace.get(from) < 1) {
    d.unit = kUnreached;
    d.difference = kUnrelated;
  } else if (gSupplyTrace.get(to) < 1) {
    d.target = kUnreached;
    d.difference = kUnrelated;
  }
  return d;
}

// In a strong offensive the units near their front's stop line, and those in contact, stay where they are.
bool IsHeldByOffensive(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (gAIPosture <= 5) return false;
  const int front = gUnits[ArmyHQOfUnit(id)].front;
  // A stop hex 9 hexes away holds the unit and one 10 away does not. The index is checked first
  // because a unit may have no valid front.
  if (front > 0 && front < kFrontSlots && DistanceUnitToHex(id, gGame.frontStopHex[gGame.side][front]) < 10) {
    return true;
  }
  // Beyond the stop line's reach, a unit on captured ground or in an enemy zone of control is held
  // as well.
  return !IsHeldByHomeSide(unit.hex()) || HexInEnemyZoc(unit.hex(), gGame.side);
}

bool IsBarredTarget(const unit_s& unit, Hex hex) {
  const Hex from = unit.hex();
  // The box is closed from outside, but units already in it may move about within it.
  if (IsHexInBox137to155x284to296(hex) && !IsHexInBox137to155x284to296(from)) return true;
  if (HexNationIs(7, hex) || HexNationIs(18, hex)) return true;
  return HexNationIs(4, hex) && unit.nat == 5;
}

bool IsUnfitToTravel(UnitId id, Hex hex, int distance) {
  const unit_s& unit = gUnits[id];
  // A remainder of 500 or more in the trace limits the unit to moves of at most 9 hexes.
  if (gSupplyTrace.get(unit.hex()) % 1000 >= 500 && distance > 9) return true;
  if (unit.hq <= 0 && unit.cur < 2) return true;
  if (!IsHexOnMap(hex) || AIUnitStatus(id) == UnitStatus::Static) return true;
  // The northernmost rows are kept for Finnish units on the Axis side.
  if (hex.y < 15 && unit.player == kSideAxis && unit.nat != kNationFinland) return true;
  return !IsHeldByHomeSide(unit.hex()) || !CanUnitEnterHex(id, hex) || !IsUnitNotEncircled(id);
}

// The plain reasons for a long move, where the network carries the unit most of the way.
bool IsClearlyWorthwhile(const unit_s& unit, Hex hex, const TraceDistances& t) {
  // An end off the network stands at 9999, so the distance limits here and below also shut out
  // untraced units.
  if (gAIMotorizedAllowance >= 5 && t.unit <= 25 && t.target <= 25 && !DateIsBefore(1941, 7, 1)) return true;
  if (unit.x < 6 && t.target <= unit.cur) return true;
  if (HexGroundCondition(hex) == 1 && IsFrontPoint(hex) && gSupplyTrace.get(unit.hex()) > 0 &&
      HexOwner(hex) == unit.player) {
    return true;
  }
  return gAIMotorizedAllowance >= 4 && IsFrontPoint(hex) && t.unit <= 50 && EnemyPressureAround(hex, gGame.side) < 1;
}

bool IsWithinReach(UnitId id, Hex hex, const TraceDistances& t, int distance) {
  const unit_s& unit = gUnits[id];
  const int c = unit.cur;
  // With 30 points and a divisor of 3, the unit must be at most 30 / 3 + 5 = 15 from its source on
  // the network or at most 10 steps from the target.
  const int k = kGroundDivisor[static_cast<std::size_t>(std::clamp(HexGroundCondition(hex), 0, 5))];
  const int steps = MapHexSteps(hex, unit.hex());
  const bool bothTraced = gSupplyTrace.get(unit.hex()) > 0 && gSupplyTrace.get(hex) > 0;
  // A difference of 999 marks an end off the network and fails the last test for any unit with
  // fewer points, even one with an HQ.
  if (!(bothTraced || unit.hq > 0) || !(t.unit + t.target <= c || distance <= c) || t.difference > c) return false;
  if (!(t.unit <= c / k + 5 || steps <= c / k) || !IsUnitNotEncircled(id)) return false;
  if (steps <= 15 / k || (gAIMotorizedAllowance > 3 && IsFrontPoint(hex)) || steps <= c / k) return true;
  // Past the short distances, a longer move is accepted if the target does not touch the enemy.
  // Failing that, a high allowance accepts own ground with no enemy within 2 hexes.
  if (steps > 15 && !HexAdjacentToEnemyHex(hex, unit.player)) return true;
  return gAIMotorizedAllowance > 3 && HexOwner(hex) == unit.player && DistanceToNearestEnemy(hex, unit.player, 3) > 2;
}

// Runs a sea path search for the unit alone in the order record, at the map mode given, and puts back what it
// changed: the record, the map mode and the unit's move points.
class SeaPathProbe {
 public:
  // The old record and mode are copied before the body clears the record. The destructor restores
  // them on every way out, so a probe should live no longer than its searches.
  explicit SeaPathProbe(UnitId id) : unit_(gUnits[id]), mode_(gGame.mapMode), order_(gGame.selectedStack) {
    hexUnitList_s& order = gGame.selectedStack;
    order.Clear();
    order.x = unit_.x;
    order.y = unit_.y;
    order.Add(id, true);
  }
  ~SeaPathProbe() {
    gGame.selectedStack = order_;
    gGame.mapMode = mode_;
  }
  SeaPathProbe(const SeaPathProbe&) = delete;
  SeaPathProbe& operator=(const SeaPathProbe&) = delete;

  int Transport(Hex hex, bool chargeAttack) {
    gGame.selectedStack.target = hex;
    gGame.mapMode = MapMode::Move;
    const int cost = chargeAttack ? ClassAttackCost(unit_) : 0;
    // The search reads the unit's own points, so the attack cost is taken off and added back
    // around it: a motorized unit with 10 points is searched with 7.
    unit_.cur = static_cast<std::int16_t>(unit_.cur - cost);
    HexPath path;
    const int length = FindStackGroundPath(unit_.hex(), hex, &path, kLongestSeaPath);
    unit_.cur = static_cast<std::int16_t>(unit_.cur + cost);
    return length;
  }
  int Landing(Hex hex) {
    gGame.selectedStack.target = hex;
    gGame.mapMode = MapMode::Rail;  // the phase of amphibious paths
    HexPath path;
    return FindAmphibiousPath(unit_.hex(), hex, &path, kLongestSeaPath);
  }

 private:
  unit_s& unit_;
  MapMode mode_;
  hexUnitList_s order_;
};

}  // namespace

bool IsStrategicMoveWorthwhile(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const int distance = DistanceUnitToHex(id, hex);
  if (IsHeldByOffensive(id) || IsBarredTarget(unit, hex) || IsUnfitToTravel(id, hex, distance)) return false;
  const TraceDistances t = TraceDistancesOf(unit.hex(), hex);
  // A unit with 12 points is refused at network distance 20 but not at 14, since up to 16 the
  // points do not matter here. A unit off the network, at 9999, is refused as well.
  if (unit.cur < t.unit && t.unit > 16) return false;
  // The path itself is not wanted, just whether there is one; a negative result means none.
  if (FindMovePath(id, 150, unit.hex(), hex, nullptr, kMovePathOwnGround) < 0) return false;
  return IsClearlyWorthwhile(unit, hex, t) || IsWithinReach(id, hex, t, distance);
}

bool CanReachBySeaTransport(UnitId id, Hex hex) {
  if (!IsUnitFreeForAIMove(id)) return false;
  if (gUnits[id].player == kSideSoviet && gGame.year < 1944 && IsHexBelowTargetRow(hex)) return false;
  SeaPathProbe probe(id);
  // The attack cost is charged, so a hex that would take the unit's last points does not count as
  // reachable.
  return probe.Transport(hex, true) > 0;
}

bool CanReachBySeaOrLanding(UnitId id, Hex hex) {
  // The bounds come first because the tests below look the hex up; the northern limit is inside
  // the map and the southern one outside.
  if (hex.x < 1 || hex.x > 379 || hex.y < gGame.mapLimits.north || hex.y >= gGame.mapLimits.south) return false;
  if (!IsUnitFreeForAIMove(id) || HexIsWater(hex) || !CanUnitEnterHex(id, hex)) return false;
  SeaPathProbe probe(id);
  int length = probe.Transport(hex, false);
  // A landing is tried just where the unit's own side holds the hex, and after ordinary transport
  // has found no path. The probe sets target and mode anew for each search, so both can share it.
  if (length < 1 && HexController(hex) == gUnits[id].player) length = probe.Landing(hex);
  return length > 0;
}

bool AIMoveUnitBySeaOrAdvance(UnitId id, Hex hex) {
  if (AIMoveUnitBySea(id, hex)) {
    gGame.mapMode = MapMode::Move;
    return true;
  }
  const Hex before = gUnits[id].hex();
  AIAdvanceUnitTo(id, hex);
  // True means that the unit has moved at all, not that it has arrived: the advance may stop short
  // of the hex.
  return gUnits[id].hex() != before;
}

}  // namespace qv
