#include "game/rules/move/move_order.h"

#include <algorithm>

#include "game/combat/battle.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_sounds.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/turn/units/supply_states.h"

namespace qv {
namespace {

// An order while it is carried out. The order record itself is cleared before the end.
struct Order {
  Hex start = gGame.selectedStack.Position();
  Hex target = gGame.selectedStack.target;
  MapMode mode = gGame.mapMode;
  Side side = gGame.side;
  bool moved = false;
  bool leftFrontLine = false;

  bool BySea() const { return mode == MapMode::Amphibious || mode == MapMode::NavalTransport; }
};

void ClearOrder() {
  gGame.selectedStack.Clear();
  SetOrderMovePath({});
}

// With the movement fog of war, a stack may only be sent to hexes next to what its side holds.
bool IsBeyondKnownGround(const Order& order) {
  if (gEditorActive || gGame.options[order.side].movementFogOfWar <= 0) return false;
  return !FriendlyUnitOnAdjacentFerry(order.target) && !HasAdjacentHexOf(order.target, order.side);
}

// A stack boards only for a journey that the rails allow: with no way to the target it stays as it was, its points
// and the yards' capacity unspent.
bool HasRailWay(const Order& order) {
  if (!OrderMovePath().empty()) return true;
  HexPath path;
  return FindStackPath(order.start, order.target, &path) > 0;
}

// Nor does it board when not one of its units would get past the first hex, as when an enemy's zone of control lies
// on it.
bool RailJourneyStarts(const Order& order) {
  const int boarding = RailMoveCapacityCost().cost;
  return std::ranges::any_of(OrderedUnits(), [&](UnitId id) {
    const unit_s& unit = gUnits[id];
    const int pointsAboard = unit.loaded == kLoadedNone ? unit.curStrat - boarding : unit.curStrat;
    return TakesFirstRailStep(id, order.target, pointsAboard);
  });
}

// False when the order is refused, or has been handed on as the planning of a landing or a drop.
bool AcceptOrder(const Order& order) {
  if (order.BySea() && !IsValidSeaTarget(order.target, true)) return false;
  if (!gEditorActive && !StackCanEnterHex(order.target, true)) return false;
  if (order.mode == MapMode::Rail) {
    // The editor puts the units on the target without a step, so there the first hex does not matter.
    return HasRailWay(order) && (gEditorActive || RailJourneyStarts(order)) && CommitRailMove(false);
  }

  const bool ashore = !HexIsWater(order.start);
  if (order.mode == MapMode::Amphibious && ashore && gAmphibiousPlanning) {
    ValidateAmphibiousOrders();
    return false;
  }
  if (order.mode == MapMode::AirTransport && ashore) {
    CheckAirborneTarget();
    return false;
  }
  if (order.mode == MapMode::Move && IsBeyondKnownGround(order)) {
    gSearchGrid.Clear();
    ClearOrder();
    return false;
  }
  return true;
}

void BeginOrder(const Order& order) {
  gGame.defendSide = kSideNone;
  gGame.quietMove = false;
  ClearHexPairLines();
  ClearHexMarkers();
  for (UnitId id : OrderedUnits()) {
    gUnits[id].tx = order.target.x;
    gUnits[id].ty = order.target.y;
  }
}

void PlaceInEditor(UnitId id, Hex target) {
  if (gUnits[id].x < 1 || ListUnitsInHex(target) >= kStackingLimit) return;
  MoveUnitToHex(id, target);
  gUnits[id].loaded = kLoadedNone;
}

bool IsOverstacked(const unit_s& unit) { return ListSideUnitsInHex(unit.hex(), unit.player) > kStackingLimit; }

void AfterStep(Order& order, UnitId id) {
  unit_s& unit = gUnits[id];
  if (!gGame.quietMove && !gGame.computerTurnActive && gPreferences.showMoveAnimation != 0) {
    gFrontend->AnimateMoveStep(id);
  }
  if (order.mode == MapMode::Amphibious && unit.hex() == order.target) {
    unit.cur = 0;
    unit.loaded = kLoadedNone;
  }
  if (order.mode == MapMode::Move && HexAdjacentToEnemyHex(order.start, order.side)) order.leftFrontLine = true;
}

// Moves the unit as far as it gets. It may pass through full hexes, but is put back if it ends in one.
void MoveToTarget(Order& order, UnitId id, int slot) {
  unit_s& unit = gUnits[id];
  const Hex start = unit.hex();
  Hex lastStop = start;
  std::int16_t pointsAtLastStop = unit.cur;

  RearmMoveSound();
  while (MoveUnitOneStep(id)) {
    AfterStep(order, id);
    if (IsOverstacked(unit)) continue;
    lastStop = unit.hex();
    pointsAtLastStop = unit.cur;
  }

  if (unit.hex() != start) {
    RecordScriptMove(id, slot, order.target);
    order.moved = true;
    RebuildHexStacks();
  }
  if (IsOverstacked(unit)) {
    unit.x = lastStop.x;
    unit.y = lastStop.y;
    unit.cur = pointsAtLastStop;
    RebuildHexStacks();
  }
}

// Ground that changed hands may have opened or cut lines anywhere; otherwise a flood from the start hex will do.
void UpdateSupplyAfterMarch(const Order& order) {
  if (gHexControlChanged && IsHexTraced(order.start)) {
    TraceSupplyNetwork();  // which refreshes the zones of control first
    gHexControlChanged = false;
    return;
  }
  RefreshStaleZoc(order.side);
  if (IsHexTraced(order.start)) QueueFloodJob({order.start, order.side, gSupplyTrace[order.start]});
}

void EndOrder(const Order& order) {
  if (order.moved) CloseRecordedMove();
  ClearOrder();
  gGame.movingUnit = 0;
  // From here on the screens, a battle or the caller read what the flood writes, and write what it reads.
  WaitForPendingFloods();
  gFrontend->MoveOrderEnded();
  gFrontend->ClampMapScroll();
}

void FightPendingAttack(Side side) {
  gFrontend->InvalidateWindow(kWindowMap);
  gFrontend->InvalidateWindow(kWindowTopBar);
  gGame.attackKind = AttackKind::Hasty;
  ResolveBattle(gGame.attackSide, gGame.defendSide, gGame.battleDefenders.Position());
  RefreshUnitHexStates(side, true);
}

}  // namespace

bool ExecuteMoveOrder() {
  WaitForPendingFloods();
  if (gGame.gameOver) {
    ShowFinalResultOnOrder();
    return true;
  }
  Order order;
  if (!AcceptOrder(order)) return false;

  BeginOrder(order);
  for (int slot = 0; slot < kOrderSlots; ++slot) {
    const UnitId id = OrderedUnitInSlot(slot);
    if (id == 0) continue;
    if (gEditorActive) {
      PlaceInEditor(id, order.target);
    } else {
      MoveToTarget(order, id, slot);
    }
  }
  if (gGame.gameOver) {
    ShowFinalResultOnOrder();
    return true;
  }

  if (order.mode == MapMode::Move) UpdateSupplyAfterMarch(order);
  if (order.BySea()) UpdateSeaControl(OtherSide(order.side));
  EndOrder(order);

  if (gGame.defendSide > 0 && !gFrontend->IsShiftHeld()) {
    FightPendingAttack(order.side);
    return false;
  }
  gGame.battleDefenders.Clear();
  if (order.leftFrontLine) RefreshMovedUnitSupplyStates(order.side);
  return true;
}

void ShowFinalResultOnOrder() {
  ClearOrder();
  gSelectedUnit = 0;
  gOverlayKind = OverlayKind::None;
  gFrontend->ShowFinalResultScreen();
}

}  // namespace qv
