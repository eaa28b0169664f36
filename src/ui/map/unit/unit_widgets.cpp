/*
 * Builds the pieces shared by the unit displays: names cut to a width, the large counter with its
 * figures, and captioned buttons for status and assault. AddCommandButton is the base of the
 * buttons and turns into a plain caption when it gets no callback. The functions add to the panel
 * being built and take their place from the caller, who must keep track of which rows are used.
 */
#include "ui/map/unit/unit_widgets.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/unit_orders.h"
#include "game/orders/unit_status.h"
#include "game/rules/command/command_load.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/defense.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/unit/unit_panel.h"
#include "ui/widgets/controls.h"

namespace qv {

std::u16string ShortUnitName(UnitId unit, int width) {
  const std::string_view suffix = ToeOf(unit).suffix;
  // Abbreviating may leave the name longer than asked, so the rest is cut off. The blank is left
  // out when there is no suffix.
  return ExpandUnitAbbreviations(width, {gUnits.get(unit).name, suffix.empty() ? "" : " ", suffix}).substr(0, width);
}

ElementRef AddAbbreviatedUnitName(UnitId unit, int width, int x, int y) {
  return AddText(x, y, u"%s", ExpandUnitAbbreviations(width, {gUnits.get(unit).name, " ", ToeOf(unit).suffix}));
}

int ShownCombatValue(UnitId unit, CombatRole role) {
  return IsUnitInActiveBox(unit) ? UnitCombatValue(unit) : UnitEffectiveCombatValue(unit, role);
}

int CounterStrength(UnitId id, int value) {
  const unit_s& unit = gUnits[id];
  // A value of 250 shows as 2, and 40 shows as 1 because of the lower bound. The cases that give 0
  // are tested first, so the bound does not lift them to 1.
  return unit.routed != 0 || unit.hq > kHqNone || TestUnitAndAttached(id) ? 0 : std::max(1, value / 100);
}

void AddLargeCounter(UnitId unit, int x, int y, Color tint) {
  AddElement(kPlaceFixed, x, y);
  // The images are stacked in the order they are added: the base has to be first, and the markers
  // lie over the symbol.
  AddImageToElement(GetCounterBaseTexture(unit, kCounter76), x, y);
  AddImageToElement(UnitTypeSymbolArt(unit, kCounter76), x, y, 0, 0, tint);
  AddImageToElement(UnitSizeMarkerArt(unit, kCounter76), x, y);
  if (gUnits[unit].routed != 0 && !gEditorActive) AddImageToElement(GetRoutedMarkerArt(unit, kCounter76), x, y);
  AddImageToElement(UnitMapModeLevel(unit, kCounter76), x, y);
  AddImageToElement(GetUnitMoveMarkerTexture(unit, kCounter76), x, y);
}

void AddLargeCounterFigures(UnitId unit, int x, int y, int attack, int defence) {
  // A fort is rated by its defence, other units by their attack.
  const int strength = CounterStrength(unit, ToeOf(unit).type == kToeTypeFort ? defence : attack);
  SelectFont(FONT_MEDIUM);
  AddTextCentered(x + 35, y + 57, u"%d-%d", strength, gUnits[unit].cur).Color(GetUnitCounterTextColour(unit));
}

ElementRef AddCommandButton(int image, ClickHandler callback, int x, int y, std::u16string_view text,
                            std::u16string_view tooltip, Color color) {
  // The font must be selected before TextWidth measures the caption. A text 50 wide in the 80 wide
  // column starts at x + 15. Without a callback the image is not used.
  SelectFont(FONT_HEADER_SMALL);
  const ElementRef button = callback ? AddCaptionedButton(image, x, y, text, std::move(callback))
                                     : AddText(x + (kCommandWidth - TextWidth(text)) / 2, y, text);
  if (color != 0) button.Color(color);
  return tooltip.empty() ? button : button.Tooltip(tooltip);
}

void DrawUnitStatusButton(UnitId unit, int x, int y) {
  const std::optional<int> status = ShownUnitStatus(unit);
  if (!status) return;
  AddCommandButton(CommandImage(gGame.side, CommandLook::Status), OrderClick(CycleUnitStatus, unit), x, y,
                   UnitStatusText(*status), u"Change unit status.");
}

void AddStatusOrWithdrawal(UnitId unit, int x, int y) {
  if (gUnits[unit].withdraw == 0 && !IsUnitScheduleDue(unit)) return DrawUnitStatusButton(unit, x, y);
  AddCommandButton(0, nullptr, x, y, Format(u"WITHDRAW: %d", gUnits[unit].withTurn[0]), {});
  // Written each time the caption is drawn, so a different status does not last for such a unit.
  gGame.unitStatus[unit] = UnitStatus::Refit;
}

bool AddAssaultButton(UnitId hq, int x, int y) {
  const bool holdsStatus = IsAssaultHq(hq, gUnits[hq].player);
  // In the editor an HQ that already holds assault status keeps its button even when not eligible,
  // so the status can still be taken away.
  if (!IsEligibleForAssault(hq) && !(gEditorActive && holdsStatus)) return false;
  AddCommandButton(CommandImage(gGame.side, CommandLook::Target), OrderClick(ToggleAssaultHq, hq), x, y,
                   holdsStatus ? u"ASSAULT" : u"SET ASSAULT",
                   holdsStatus ? u"Remove assault status from HQ." : u"Set assault status to HQ.");
  return true;
}

}  // namespace qv
