/*
 * Previews at the pointer the attack that the selected units could make on the hex under it. The
 * deliberate kind is tried first, while shift is held or latched, and then the hasty one. The kind
 * is stored in the game record before each CanAttackHex call and stays there even if nothing is
 * drawn.
 */
#include "ui/screens/bar/attack_cursor.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/windows.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/map/map_modes.h"
#include "ui/screens/navigation.h"
#include "ui/shell/modifier_keys.h"

namespace qv {
namespace {

void DrawPreview(Hex hex) {
  const bool deliberate = gGame.attackKind == AttackKind::Deliberate;
  // Cells 0 and 1 are deliberate, 2 and 3 hasty, with the Axis first in each pair; a hasty attack
  // by the other side takes 2 + 1 = 3.
  const int cell = (deliberate ? 0 : 2) + (gGame.side == kSideAxis ? 0 : 1);
  const Point corner{gInput.pointer.x - 10, gInput.pointer.y - 20};
  DrawImage(gHexSymbols.attacks[kCounter36][cell], corner.x, corner.y);
  DrawHoverHexIndicator(gGame.side, corner, hex, deliberate);
}

}  // namespace

bool IsAimingAttack() {
  return !gEditorActive && gGame.mapMode == MapMode::Move && gGame.selectedStack.count > 0 && !IsMapBusy() &&
         !IsSpecialMapModeActive() && !IsMouseOverSidePanel() && !IsWindowOpen(kWindowMessage);
}

void DrawAttackCursor(Hex hex) {
  gGame.attackKind = AttackKind::Deliberate;
  if (ListVisibleUnitsInHex(hex, SideFilter::Other) < 1) return;
  if (IsShiftOrLatched() && CanAttackHex(hex)) return DrawPreview(hex);
  gGame.attackKind = AttackKind::Hasty;
  // Units picked from several hexes get no hasty preview, only the deliberate one above.
  if (!gMultiHexSelection && CanAttackHex(hex)) DrawPreview(hex);
}

}  // namespace qv
