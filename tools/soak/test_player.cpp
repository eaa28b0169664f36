#include "soak/test_player.h"

#include <algorithm>
#include <utility>

#include "engine/hex_grid.h"
#include "game/air/missions.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/marked_units.h"
#include "game/orders/stack_orders.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/state/map_mode.h"

namespace qv::soak {
namespace {

constexpr int kOrdersPerUnit = 3;
constexpr int kLongestMarch = 8;     // hexes
constexpr int kHqDistance = 4;       // from its units, at which an HQ stays put
constexpr int kRashAttackOdds = 25;  // one attack in so many is made whatever the odds
constexpr int kBreakDownOdds = 20;   // one unit in so many that could be broken down is, at most one a turn

bool StandsOnMap(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.type > 0 && unit.delay == 0 && unit.x > 0 && IsHexOnMap(unit.hex());
}

bool CanTakeOrders(UnitId id) {
  const unit_s& unit = gUnits[id];
  return !gGame.gameOver && StandsOnMap(id) && unit.player == gGame.side && unit.frozen == 0 && unit.cur > 0;
}

// Selects the units of the hex, as a click does, and marks those that pass the test.
template <class Test>
void Select(Hex hex, Test marked) {
  hexUnitList_s& stack = gGame.selectedStack;
  ListUnitsInHex(hex, SideFilter::Current, &stack);
  for (int i = 0; i < stack.Size(); ++i) stack.flags[i] = marked(stack.ids[i]);
}

int StackValue(Hex hex, CombatRole role) {
  int value = 0;
  for (UnitId id : HexChain(hex)) value += UnitEffectiveCombatValue(id, role);
  return value;
}

// The hex that lies `steps` hexes from one hex on the straight way to another.
Hex Towards(Hex from, Hex to, int steps) {
  for (; steps > 0 && from != to; --steps) from = HexNeighbor(from, HexDirectionTo(from, to));
  return from;
}

bool HoldsEnemy(Hex hex) { return ListSideUnitsInHex(hex, OtherSide(gGame.side)) > 0; }

// Orders the unit as far along the straight way as it has a path.
bool March(UnitId unit, Hex goal, int steps) {
  const Hex from = gUnits[unit].hex();
  Select(from, [unit](UnitId id) { return id == unit; });
  for (; steps > 0; steps /= 2) {
    const Hex target = Towards(from, goal, steps);
    if (target == from || !IsHexOnMap(target) || HoldsEnemy(target)) continue;
    PlanStackMovePath(target);
    if (gGame.movePathCount > 0) return OrderMove(target);
  }
  return false;
}

}  // namespace

int TestPlayer::PlayTurn() {
  if (!gGame.airPhaseDone) RunAirPhase();
  ResetMapMode();

  attacks_ = 0;
  brokeDown_ = false;
  enemyStacks_.clear();
  std::vector<UnitId> troops;
  std::vector<UnitId> headquarters;
  for (UnitId id : UnitIds()) {
    if (!StandsOnMap(id)) continue;
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side) {
      if (IsCombatUnit(id)) enemyStacks_.push_back(unit.hex());
    } else if (IsCombatUnit(id)) {
      troops.push_back(id);
    } else if (unit.hq == kHqArmy || unit.hq == kHqCorps) {
      headquarters.push_back(id);
    }
  }

  // Not std::shuffle, whose order differs from one standard library to the next.
  for (int left = static_cast<int>(troops.size()); left > 1; --left) std::swap(troops[left - 1], troops[Draw(left)]);
  for (UnitId id : troops) Lead(id);
  for (UnitId id : headquarters) FollowTroops(id);
  gGame.selectedStack.Clear();
  return attacks_;
}

void TestPlayer::Lead(UnitId unit) {
  if (BreakDown(unit)) return;
  for (int order = 0; order < kOrdersPerUnit && CanTakeOrders(unit); ++order) {
    if (!AttackNeighbour(gUnits[unit].hex()) && !Advance(unit)) return;
  }
}

// As the button does for a single marked unit of the stack.
bool TestPlayer::BreakDown(UnitId unit) {
  const Hex hex = gUnits[unit].hex();
  const bool candidate = gUnits[unit].subTo < 1 && UnitNameContainsAny(unit, {"Division", "Corps"}) &&
                         FindUnitInHex(hex, [unit](UnitId id) { return id != unit; }) == 0;
  if (brokeDown_ || !candidate || Draw(kBreakDownOdds) != 0) return false;
  Select(hex, [unit](UnitId id) { return id == unit; });
  BuildUpOrBreakDownMarkedUnits();
  brokeDown_ = gUnits[unit].subTo > 0;
  return brokeDown_;
}

bool TestPlayer::AttackNeighbour(Hex from) {
  const int firstDirection = Draw(kHexDirections);
  for (int turn = 0; turn < kHexDirections; ++turn) {
    const Hex target = HexNeighbor(from, (firstDirection + turn) % kHexDirections);
    if (!HoldsEnemy(target)) continue;
    const bool strong = StackValue(from, CombatRole::Attack) > 2 * StackValue(target, CombatRole::Defence);
    if (!strong && Draw(kRashAttackOdds) != 0) continue;

    const AttackKind kind = Draw(2) == 0 ? AttackKind::Hasty : AttackKind::Deliberate;
    Select(from, [](UnitId id) { return CanTakeOrders(id) && IsCombatUnit(id); });
    gGame.attackKind = kind;
    if (!CanOrderAttack(target)) continue;
    OrderAttack(target, kind);
    ++attacks_;
    return true;
  }
  return false;
}

// A unit in contact holds its place. The others go for the nearest enemy, or on through where he stood.
bool TestPlayer::Advance(UnitId unit) {
  const Hex from = gUnits[unit].hex();
  std::erase(enemyStacks_, from);
  const auto distance = [from](Hex hex) { return HexGridDistance(from, hex); };
  const auto nearest = std::ranges::min_element(enemyStacks_, {}, distance);
  if (nearest == enemyStacks_.end()) return false;

  const int steps = std::min(distance(*nearest) - (HoldsEnemy(*nearest) ? 1 : 0), kLongestMarch);
  return March(unit, *nearest, steps);
}

void TestPlayer::FollowTroops(UnitId hq) {
  if (!CanTakeOrders(hq)) return;
  for (UnitId id : UnitsUnder(hq)) {
    if (!StandsOnMap(id)) continue;
    const Hex goal = gUnits[id].hex();
    March(hq, goal, std::min(HexGridDistance(gUnits[hq].hex(), goal) - kHqDistance, kLongestMarch));
    return;
  }
}

}  // namespace qv::soak
