/*
 * Merges the real Shift and Control keys with their latches on the top bar, and refreshes the map
 * when either key changes.
 */
#include "ui/shell/modifier_keys.h"

#include "engine/gfx/input_state.h"
#include "engine/gui/panels.h"
#include "engine/input_pump.h"
#include "game/window_keys.h"
#include "ui/map/map_window.h"
#include "ui/state/top_bar.h"

namespace qv {

bool IsCtrlOrLatched() { return IsCtrlDown() || gStickyCtrl; }

bool IsShiftOrLatched() { return IsShiftDown() || gStickyShift; }

bool IsTabHeld() { return gInput.keyDown == platform::Key::Tab; }

void OnModifierKeysChanged() {
  // The latches open even while the map is closed; with both keys down, both open.
  if (IsShiftDown()) gStickyCtrl = false;
  if (IsCtrlDown()) gStickyShift = false;
  if (!IsWindowOpen(kWindowMap)) return;
  // Repeats the pointer's present position, so the map reacts to the new modifier without a mouse
  // movement.
  PanelPointerMove(FindWindowIndex(kWindowMap), gInput.pointer.x, gInput.pointer.y);
  InvalidateTopBar();
  RedrawAllWindows();
}

}  // namespace qv
