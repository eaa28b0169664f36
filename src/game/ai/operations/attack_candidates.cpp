#include "game/ai/operations/attack_candidates.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

Table<AttackCandidate, kMostAttackCandidates> gAttackCandidates;
int gAttackCandidateCount = 0;
bool gSovietFrontAttackRunning = false;

namespace {

constexpr std::array<int, 6> kAxisDirections{3, 2, 4, 1, 5, 0};
constexpr std::array<int, 6> kSovietDirections{0, 1, 5, 2, 4, 3};
constexpr int kInfantryObType = 4;
constexpr int kCavalryObType = 6;
constexpr int kHqFollowDistance = 4;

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

void SettleUnitForAttack(UnitId id, Hex at, Hex target, int classAttackCost, bool raiseFullMoves) {
  unit_s& unit = gUnits[id];
  if (unit.motorized > 3) {
    const int type = UnitObType(id);
    unit.motorized = type == kInfantryObType || type == kCavalryObType ? 0 : 1;
  }
  const int needed = HexsideMoveCost(id, target) + classAttackCost;
  if (unit.cur == unit.move) {
    if (!raiseFullMoves) {
      unit.cur = static_cast<std::int16_t>(needed);
    } else if (unit.cur <= needed) {
      unit.cur = static_cast<std::int16_t>(needed + 1);
    }
  }
  if (unit.cur < needed) unit.cur = static_cast<std::int16_t>(needed);
  const int hq = unit.hhq;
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
    if (entry.rank > 0 && (weakest == nullptr || entry.value < weakest->value)) weakest = &entry;
  }
  if (weakest != nullptr) weakest->rank = 0;
}

}  // namespace qv
