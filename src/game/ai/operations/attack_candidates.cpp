/*
 * Keeps one shared list of the units weighed for an attack, the measures that fill its entries,
 * and the steps that bring a chosen unit to its hex. Flood costs are in thousandths of a move
 * point, while margins, class costs and a unit's cur are in whole points, so the two must not be
 * mixed. Entries count only below gAttackCandidateCount, and the list has to be cleared before a
 * new gathering. BringUnitToAttackHex belongs before SettleUnitForAttack, which adjusts the moves
 * that the march left.
 */
#include "game/ai/operations/attack_candidates.h"

#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/weather/weather.h"

namespace qv {

Table<AttackCandidate, kMostAttackCandidates> gAttackCandidates;
int gAttackCandidateCount = 0;
UnitId gCurrentAttackHq = 0;
bool gSovietFrontAttackRunning = false;

namespace {

// Both orders hold each of the numbers 0 to 5 once, so a walk over either one meets every
// neighbour of the target.
constexpr std::array<int, 6> kAxisDirections{3, 2, 4, 1, 5, 0};
constexpr std::array<int, 6> kSovietDirections{0, 1, 5, 2, 4, 3};
constexpr int kInfantryObType = 4;
constexpr int kCavalryObType = 6;
constexpr int kHqFollowDistance = 4;
constexpr int kMostOnAttackHex = 3;
constexpr double kGroundFactor = 1.25;

}  // namespace

const std::array<int, 6>& AttackDirectionOrder(Side side) {
  return side == kSideSoviet ? kSovietDirections : kAxisDirections;
}

int AttackFloodCost(UnitId unit) {
  const AIMoveFloodCell& cell = gAIMoveFlood.get(gUnits[unit].hex());
  return gUnits[unit].motorized > 0 ? cell.motorized : cell.foot;
}

int TerrainAttackValue(UnitId unit, Hex target) {
  const AIUnitValues& values = AIUnitValuesOf(unit);
  const int value = values.byTerrainClass[MapCodeToClass(HexTerrain(target))];
  return value < 1 ? values.attack : value;
}

bool ServesAttackHq(UnitId unit, UnitId hq, Hex near, int radius) {
  const unit_s& record = gUnits[unit];
  if (hq == 0 && MapHexSteps(record.hex(), near) <= radius) return true;
  if (hq > 0 && (record.hhq == hq || record.front == gUnits[hq].front || ArmyHQOfUnit(unit) == hq)) return true;
  return IsFirstWinterDecToFeb();
}

int AttackSpareMargin(UnitId id, int flood, int classAttackCost) {
  const unit_s& unit = gUnits[id];
  // A flood of 12,000 and a class cost of 6 leave 50 - 12 - 6 = 32. A unit on foot keeps all of
  // it, as does a motorized unit of the current attacker's own HQ.
  const int margin = 50 - flood / 1000 - classAttackCost;
  if (unit.motorized <= 0) return margin;
  const bool ownHq = gAICurrentAttacker > 0 && unit.hhq == gAICurrentAttacker;
  if (gAIAttackMode < 2 && gAIMotorizedAllowance == 1 && !ownHq) return 0;
  // Other motorized units offer a quarter of their margin, and below 16 a flat 1: 32 gives 8, 16
  // gives 4 and 15 gives 1.
  if (margin < 16 || ownHq) return ownHq ? margin : 1;
  return margin / 4;
}

int DefenceOnTargetGround(int defence, Hex target) {
  switch (GetHexGroundCondition(target)) {
    case 2: return defence * 4;
    case 5: return defence * 2;
    // The added quarter is cut to a whole number, so a defence of 10 becomes 12.
    case 4:
    case 1: return static_cast<int>(defence * kGroundFactor);
    default: return defence;
  }
}

void BringUnitToAttackHex(UnitId id, Hex destination, Hex target) {
  unit_s& unit = gUnits[id];
  const Side side = unit.player;
  // Counted afresh before each step, because an earlier step may have filled the hex. A unit that
  // arrives as the third also turns this false, which ends the remaining steps.
  const auto hasRoom = [&] { return ListSideUnitsInHex(destination, side) < kMostOnAttackHex; };
  if (!hasRoom()) return;
  AIMoveUnitInto(id, destination);
  // Read after the move into the hex, so a change of control made by that move counts.
  const bool ours = HexController(destination) == side;
  if (hasRoom() && ours && unit.hex() != destination) AIMoveUnitTowardHex(id, destination);
  if (hasRoom() && ours && unit.hex() != destination && gSupplyTrace.get(destination) > 0 &&
      gSupplyTrace.get(unit.hex()) > 0 && CanUnitEnterHex(id, destination)) {
    // Moves and distance are taken before the relocation changes the unit's position. A unit 4
    // hexes from the target pays 3, the steps to a hex beside it.
    const int moves = unit.cur;
    const int distance = MapHexSteps(unit.hex(), target);
    AIRelocateUnit(id, destination, true);
    unit.cur = static_cast<std::int16_t>(moves - (distance - 1));
  }
}

void SettleUnitForAttack(UnitId id, Hex at, Hex target, int classAttackCost, bool raiseFullMoves) {
  unit_s& unit = gUnits[id];
  if (unit.motorized > 3) {
    const int type = UnitObType(id);
    unit.motorized = type == kInfantryObType || type == kCavalryObType ? 0 : 1;
  }
  // Worked out after the motorized value is settled above, so the cost is asked for the unit as it
  // will attack.
  const int needed = HexsideMoveCost(id, target) + classAttackCost;
  // With 9 needed, a unit with all its 20 moves is cut to 9, or keeps 20 when raiseFullMoves is
  // set; one whose full moves are only 8 then gets 10. A unit that has spent some moves is raised
  // to 9 below but not lowered.
  if (unit.cur == unit.move) {
    if (!raiseFullMoves) {
      unit.cur = static_cast<std::int16_t>(needed);
    } else if (unit.cur <= needed) {
      unit.cur = static_cast<std::int16_t>(needed + 1);
    }
  }
  if (unit.cur < needed) unit.cur = static_cast<std::int16_t>(needed);
  const int hq = unit.hhq;
  // The upper bound keeps hq a valid index into gUnits. An HQ exactly 4 hexes away stays where it
  // is.
  if (hq > 0 && hq < kUnitSlots && gUnits[hq].front == 0 && DistanceUnitToUnit(hq, id) > kHqFollowDistance) {
    AIMoveUnitTowardHex(hq, FindPlacementHexNear(at, unit.player, 2, 1, 0));
  }
}

void ClearAttackCandidates() {
  for (int i = 0; i < gAttackCandidateCount; ++i) gAttackCandidates[i] = {};
  gAttackCandidateCount = 0;
}

bool AddAttackCandidate(const AttackCandidate& candidate) {
  if (gAttackCandidateCount >= kMostAttackCandidates) return false;
  gAttackCandidates[gAttackCandidateCount++] = candidate;
  return true;
}

void DropWeakestRankedCandidate(int count) {
  AttackCandidate* weakest = nullptr;
  for (int i = 0; i < count && i < gAttackCandidateCount; ++i) {
    AttackCandidate& entry = gAttackCandidates[i];
    // Dropped entries keep their value and are passed over by rank, so repeated calls take the
    // next weakest: values 5, 3 and 8 lose 3 first, then 5. The other ranks are not renumbered.
    if (entry.rank > 0 && (weakest == nullptr || entry.value < weakest->value)) weakest = &entry;
  }
  if (weakest != nullptr) weakest->rank = 0;
}

}  // namespace qv
