#include "ui/screens/bar/attack_cursor.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/windows.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/map_modes.h"
#include "ui/screens/navigation.h"
#include "ui/shell/modifier_keys.h"

namespace qv {
namespace {

int MarkedUnitsValue(const hexUnitList_s& units, CounterValueKind kind) {
  int sum = 0;
  for (const int row : IdRange(0, units.Size())) {
    if (units.flags[row] != 0) sum += UnitCounterValue(units.ids[row], kind);
  }
  return sum;
}

// The figures are those on the counters, so they give away nothing that the fog of war hides.
void DrawAttackPreviewCounter(Point topCentre, const hexUnitList_s& defenders) {
  SelectFont(FONT_UNIT);
  const std::u16string text = Format(u"%d : %d", MarkedUnitsValue(gGame.selectedStack, CounterValueKind::Attack),
                                     MarkedUnitsValue(defenders, CounterValueKind::Defence));
  const Rect box = Rect::FromSize(topCentre.x - TextWidth(text) / 2, topCentre.y, TextWidth(text), TextHeight());
  ShadeRect(box.Grown(3, 1), 0xC0000000);
  DrawGuiText(box.left, box.top, text, nullptr, kWhite);
}

void DrawPreview(const hexUnitList_s& defenders) {
  const int cell = (gGame.attackKind == AttackKind::Hasty ? 2 : 0) + (gGame.side == kSideAxis ? 0 : 1);
  const int icon = gHexSymbols.attacks[kCounter36][cell];
  const Point corner{gInput.pointer.x - 10, gInput.pointer.y - 20};
  DrawImage(icon, corner.x, corner.y);
  DrawAttackPreviewCounter({corner.x + ImageWidth(icon) / 2, corner.y + ImageHeight(icon)}, defenders);
}

}  // namespace

bool IsAimingAttack() {
  return !gEditorActive && gGame.mapMode == MapMode::Move && gGame.selectedStack.count > 0 && !IsMapBusy() &&
         !IsSpecialMapModeActive() && !IsMouseOverSidePanel() && !IsWindowOpen(kWindowMessage);
}

void DrawAttackCursor(Hex hex) {
  gGame.attackKind = AttackKind::Deliberate;
  hexUnitList_s defenders;
  if (ListVisibleUnitsInHex(hex, SideFilter::Other, &defenders) < 1) return;
  if (IsShiftOrLatched() && CanAttackHex(hex)) return DrawPreview(defenders);
  gGame.attackKind = AttackKind::Hasty;
  if (!gMultiHexSelection && CanAttackHex(hex)) DrawPreview(defenders);
}

}  // namespace qv
