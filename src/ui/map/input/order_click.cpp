/*
 * Carries out the move and attack orders given with the mouse. In move mode PlanMoveOrder first
 * tries an attack, then adding units to the selection; failing both, it plans a path to the
 * pointer's hex and moves there on a right press. gMapActionBusy stays raised while an order is
 * carried out.
 */
#include "engine/gfx/input_state.h"
#include "engine/gui/tooltips.h"
#include "engine/input_pump.h"
#include "engine/scoped_value.h"
#include "game/air/aog/selection.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/stack_orders.h"
#include "game/orders/stack_selection.h"
#include "game/rules/move/stack_paths.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/map/input/map_press.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/screens/game/final_result.h"
#include "ui/screens/navigation.h"
#include "ui/shell/modifier_keys.h"

// Move and attack orders given with the mouse.

namespace qv {
namespace {

// Keeps the keys and clicks that arrive while an order is carried out from giving another.
ScopedValue<int> MarkMapBusy() { return {gMapActionBusy, gMapActionBusy + 1}; }

bool AttackClick(Hex target, bool deliberate) {
  // A selection over several hexes can only attack deliberately.
  if (gGame.selectedStack.count == 0 || (gMultiHexSelection && !deliberate)) return false;
  // The kind decides from how far the units may attack.
  gGame.attackKind = deliberate ? AttackKind::Deliberate : AttackKind::Hasty;
  if (!CanOrderAttack(target)) return false;
  {
    const auto busy = MarkMapBusy();
    gHoverText.clear();
    OrderAttack(target, gGame.attackKind);
  }
  PumpMessages();
  // The attack may have ended the game, in which case the result screen replaces the rebuilt map.
  if (gGame.gameOver) {
    ShowFinalResultScreen();
  } else {
    RefreshMoveRange();
    RebuildMapAndBar();
  }
  return true;
}

bool AddUnitsClick(Hex hex) {
  if (FocusedAirDiv() != 0 || !AddHexToSelection(hex)) return false;
  ClampMapScroll();
  ConsumeMapPress();
  RebuildMap();
  return true;
}

void MoveSelection(Hex target) {
  PumpMessages();
  // A copy, because the order may change the selected stack and SelectMovedStack needs the earlier
  // one.
  const hexUnitList_s before = gGame.selectedStack;
  // The marker lives for the whole if statement, so the map still counts as busy during
  // SelectMovedStack.
  if (const auto busy = MarkMapBusy(); OrderMove(target)) SelectMovedStack(target, before);
  ClampMapScroll();
  ConsumeMapPress();
  if (gGame.gameOver) return;
  PlanStackMovePath(target);
  RebuildMapAndBar();
}

}  // namespace

void RefreshMoveRange() {
  if (gOverlayKind != OverlayKind::PlannedPath) return;
  // Planning turns the shading on again, unless the selection has no range to show.
  gOverlayKind = OverlayKind::None;
  if (IsMoveOrderMode(gGame.mapMode) && !gMultiHexSelection && HasUnitToMove()) {
    // The stack's own hex serves as target, as only the range is wanted and not a route.
    PlanStackMovePath(gGame.selectedStack.Position());
  }
}

bool PlanMoveOrder(const MapPress& press) {
  if (IsSpecialMapModeActive()) return false;
  const bool shift = IsShiftOrLatched();
  if (gGame.mapMode == MapMode::Move) {
    if (press.right && AttackClick(press.hex, shift)) return true;
    if ((shift || gInput.leftDoubleClick) && AddUnitsClick(press.hex)) return true;
  }
  if (!IsMoveOrderMode(gGame.mapMode) || gMultiHexSelection || shift || !HasUnitToMove()) {
    // Empties the planned path, so that no route from an earlier hover remains.
    SetOrderMovePath({});
    return false;
  }
  PlanStackMovePath(press.hex);
  // Anything but a right press on another hex only plans, and returns false so that later handlers
  // still get the press.
  if (!press.right || press.hex == gUnits[gGame.selectedStack.ids[0]].hex()) return false;
  MoveSelection(press.hex);
  return true;
}

}  // namespace qv
