/*
 * Adds one unit's figures to the panel being built: the counter with its strength, men and weapons
 * or a base's aircraft, and stocks or command load. It also draws the short rows of the selected
 * stack. The unit's hq field serves as its kind and decides which figures a box shows, while
 * FigureLines turns line numbers into heights. Selection rows are drawn from gGame.selectedStack,
 * so the functions that alter it end by refreshing the map.
 */
#include "ui/map/unit/unit_panel.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group_queries.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/assigned_units.h"
#include "game/orders/unit_commands.h"
#include "game/rules/command/command_load.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/map_layers.h"
#include "game/turn/freight/repairs.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

constexpr int kLine = 15;
constexpr Color kIconTint = 0xFFEEEEEE;
constexpr int kHighestPercent = 999;
constexpr int kRailWorkPerPoint = 500;

// Figures below one another, each behind its icon or label.
struct FigureLines {
  int x;
  int valueX;
  int y;  // of line 0

  // Line numbers may be negative, which puts a figure above y: with y at 100, line -2 starts at
  // 100 - 2 * 15 = 70. No font is selected here, so the caller must have chosen one.
  void Icon(int line, int image, std::u16string_view value) const {
    const int top = y + line * kLine;
    AddElement(kPlaceFixed, x, top);
    AddImageToElementAt(image, x, top, kIconTint);
    AddText(valueX, top, value);
  }
  void Icon(int line, int image, int value) const { Icon(line, image, Format(u"%d", value)); }
  // The label may have a font of its own, but FONT_HEADER is left selected afterwards, which the
  // Icon lines that follow in AddUnitLines rely on.
  void Label(int line, std::u16string_view label, std::u16string_view value, int labelFont = FONT_HEADER) const {
    SelectFont(labelFont);
    AddText(x, y + line * kLine, label);
    SelectFont(FONT_HEADER);
    AddText(valueX, y + line * kLine, value);
  }
};

std::u16string StockPercent(int held, int needed) {
  if (needed <= 0) return u"-";
  // Both amounts are cut to whole tons before dividing, and the 1 added to the need keeps the
  // divisor above zero for a need of less than a ton. Holding 30 tons against a need of 59 gives
  // 30 * 100 / 60 = 50%. Large surpluses stop at 999%.
  return Format(u"%d%%", std::min(held / kPoundsPerTon * 100 / (needed / kPoundsPerTon + 1), kHighestPercent));
}

void AddHqLines(UnitId hq, const FigureLines& lines) {
  lines.Icon(0, kCommandPointsImage, Format(u"%d:%d", HqCommandLoad(hq), HqCommandCapacity(hq)));
  if (UnitIsAirHq(hq)) {
    lines.Icon(1, kAirGroupsImage, CountAirGroupsOfHq(hq));
    lines.Icon(2, kAirBasesImage, CountOnMapAirBasesOfHq(hq));
    return;
  }
  const FormationStocks stocks = FormationStockPercents(hq);
  lines.Icon(1, kSuppliesImage, Format(u"%d%%", stocks.suppliesAndAmmo));
  lines.Icon(2, kFuelImage, Format(u"%d%%", stocks.fuel));
}

void AddRailRepairLines(UnitId id, const FigureLines& lines) {
  const unit_s& unit = gUnits[id];
  const int cost = UnitRingDistance(id);
  // The repair can be clicked while the unit has the move points for it and is not loaded;
  // otherwise the same line shows plain text. Label and cost are two buttons with the same order,
  // so either will do.
  if (unit.cur >= cost && unit.loaded == kLoadedNone) {
    const std::u16string tooltip = Format(u"Repair rail in hex (cost %d MP).", cost);
    AddTextButton(kAutoId, OrderClick(RepairRailInHex, id), lines.x, lines.y - kLine, u"RRC").Tooltip(tooltip);
    AddTextButton(kAutoId, OrderClick(RepairRailInHex, id), lines.valueX, lines.y - kLine, u"%d", cost)
        .Tooltip(tooltip);
  } else {
    lines.Label(-1, u"RRC", cost == kCannotRepairRail ? u"-" : Format(u"%d", cost));
  }
  // Shown in whole points: a repair value of 1250 gives 1250 / 500 = 2.
  lines.Label(0, u"RRV", Format(u"%d", RailRepairValue(id) / kRailWorkPerPoint));
  lines.Icon(1, kSuppliesImage, StockPercent(unit.sup, unit.sNeed));
  lines.Icon(2, kFuelImage, StockPercent(unit.fuel, unit.fNeed));
}

void AddUnitLines(UnitId id, const FigureLines& lines) {
  const unit_s& unit = gUnits[id];
  // Line -1 holds either the amphibious preparation or the fatigue, so a unit preparing for a
  // landing shows neither combat preparation nor fatigue.
  if (unit.amphibPrep > 0 && unit.loaded == kLoadedNone && unit.atx > 0) {
    lines.Label(-1, u"APrep", Format(u"%d", unit.amphibPrep), FONT_HEADER_SMALL);
  } else if (IsCombatUnit(id)) {
    lines.Icon(-2, kCombatPrepImage, unit.comPrep);
    lines.Icon(-1, kFatigueImage, UnitAverageFatigue(id));
  }
  lines.Icon(0, kSuppliesImage, StockPercent(unit.sup, unit.sNeed));
  lines.Icon(1, kFuelImage, StockPercent(unit.fuel, unit.fNeed));
  lines.Icon(2, kAmmoImage, StockPercent(unit.ammo, unit.aNeed));
}

void AddRowCounter(UnitId id, const Rect& box) {
  const auto addPart = [&box](int slot, Color tint) {
    AddImageToElement(slot, box.left, box.top, box.right, box.bottom, tint);
  };
  // Base first, then symbol and size marker: added later, the base would cover the other two.
  AddElement(kPlaceFixed, box.left, box.top);
  addPart(GetCounterBaseTexture(id, kCounter36), kWhite);
  addPart(UnitTypeSymbolArt(id, kCounter36), UnitArmyColor(id));
  addPart(UnitSizeMarkerArt(id, kCounter36), kWhite);
}

}  // namespace

void UnitPanelStrengthLine(UnitId id, int x, int y) {
  constexpr int kFrameMargin = 3;
  AddLargeCounter(id, x, y, UnitArmyColor(id));
  // The frame goes into the element that AddLargeCounter opened, so it has to follow that call.
  AddImageToElement(UnitStatusFrameArt(id, kCounter76), x - kFrameMargin, y - kFrameMargin);
  const unit_s& unit = gUnits[id];
  if (unit.hq != kHqAirBase) return AddLargeCounterFigures(id, x, y, unit.combatValue0, unit.combatValue1);
  // A base's values are its planes, which nothing keeps in its stored fields: they are counted as the box is drawn.
  SelectFont(FONT_HEADER);
  AddText(x, y + 78, u"rdy %d / tot %d", UnitEffectiveCombatValue(id, CombatRole::Attack),
          UnitEffectiveCombatValue(id, CombatRole::Defence));
}

void UnitPanelAirBaseLine(UnitId id, int x, int y) {
  SelectFont(FONT_HEADER);
  if (gUnits[id].hq == kHqAirBase) {
    const FigureLines lines{x, x + 40, y};
    const auto planes = [id](AirRoleClass role) { return AirBasePlaneCount(id, role); };
    lines.Icon(0, kFightersImage, planes(AirRoleClass::Fighter));
    lines.Icon(1, kBombersImage, planes(AirRoleClass::Bomber));
    lines.Icon(2, kUtilityAircraftImage,
               planes(AirRoleClass::Recon) + planes(AirRoleClass::Transport) + planes(AirRoleClass::Electronic));
    return;
  }
  const FigureLines lines{x + 5, x + 40, y};
  lines.Icon(0, kMenImage, CountUnitMen(id, true, true));
  lines.Icon(1, kGunsImage, CountUnitGuns(id, true, true));
  lines.Icon(2, kAfvImage, CountUnitAfv(id, true, true));
}

void UnitPanelStatusLine(UnitId id, int x, int y) {
  SelectFont(FONT_HEADER);
  const FigureLines lines{x, x + 50, y};
  const int kind = gUnits[id].hq;
  // Tested before the single kinds, so any HQ level gets the command lines. A naval task force
  // passes all the cases and adds nothing.
  if (IsHqLevel(kind)) return AddHqLines(id, lines);
  if (kind == kHqConstruction) return AddRailRepairLines(id, lines);
  if (kind != kHqNavalTaskForce) AddUnitLines(id, lines);
}

void ShowUnitSelectionRow(int row) {
  constexpr int kRowHeight = 35;
  const UnitId id = gGame.selectedStack.ids[row];
  const unit_s& unit = gUnits.get(id);
  // A row that fails here stays blank and the others keep their places, because the height comes
  // from the row number: row 2 starts at 145 + 35 * 2 = 215.
  if (id < 1 || unit.type < 1 || !gObList.contains(unit.type) || unit.player != gGame.side) return;
  gShowRailDamage = false;

  const int right = ScreenWidth();
  const int top = 145 + kRowHeight * row;
  SelectFont(FONT_HEADER_SMALL);
  // This click captures the row, since the mark is kept per stack slot; the click on the name
  // below needs the unit itself.
  AddImageButton(
      UnitRowImage(gGame.side), kAutoId, [row] { ToggleStackUnitMark(row); }, right - 215, top)
      .Tooltip(u"Left-click toggle unit selection.~Right-click show unit detail.");
  AddTextButton(
      kAutoId, [id] { ShowStackUnitDetail(id); }, right - 180, top + 2, u" %.27s", ShortUnitName(id, 27))
      .Tooltip(u"Show Unit Detail.");
  const int attack = unit.hq > kHqNone ? 0 : CounterStrength(id, UnitEffectiveCombatValue(id, CombatRole::Attack));
  AddText(right - 150, top + 15, u" %d - %d", attack, unit.cur);
  if (gGame.selectedStack.flags[row] != 0) AddRowCounter(id, {right - 214, top + 1, right - 184, top + 29});
}

void ToggleStackUnitMark(int row) {
  hexUnitList_s& stack = gGame.selectedStack;
  // Any value other than 0 becomes 0, and 0 becomes 1.
  stack.flags[row] = stack.flags[row] == 0;
  PumpMessages();
  gUnitToeDisplayMode = gGroundElementDetailMode = gAirUnitDetailMode = gCityDetailMode = false;
  PlanStackMovePath(stack.Position());
  RefreshMap();
}

void ReturnUnitToHq(UnitId id) {
  unit_s& unit = gUnits[id];
  // Kept before the position is cleared, because the selected stack is listed again from the hex
  // the unit leaves.
  const Hex left = unit.hex();
  unit.x = unit.y = 0;
  // The stacks have to be rebuilt before the hex is listed, so that the list is made with the unit
  // already gone.
  RebuildHexStacks();
  ListUnitsInHex(left, SideFilter::All, &gGame.selectedStack);
  RefreshMap();
}

}  // namespace qv
