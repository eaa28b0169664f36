/*
 * Fills and draws the panel at the right of the map. BuildMapSidePanel sets gSidePanelWidth and
 * adds the elements for the current selection or plan; the two Draw functions later paint the
 * frame and the parts that are not elements. Scrolling and mouse tests use the same width, so it
 * must be settled at each build. StackRowAt turns a height on the screen back into a row of the
 * stack.
 */
#include "ui/map/side_panel.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/selection.h"
#include "game/air/performance.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "ui/air/air_panels.h"
#include "ui/air/directive_editor.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_state.h"
#include "ui/info/factory_panel.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/map_modes.h"
#include "ui/screens/bar/theater_box_buttons.h"
#include "ui/screens/bar/turn_summary.h"
#include "ui/screens/bar/unit_panel_rows.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kTop = 145;
constexpr int kMargin = 10;

bool EditsHqDirectives() { return gGame.mapMode == MapMode::AirPlanning && gEditedAirDirectiveHq > 0; }

bool NeedsWidePanel() {
  return (EditsHqDirectives() && gEditedAirDirectiveType > 0) || gFactoryPanelShown || gTurnSummaryShown ||
         InAirTransportMode();
}

void AddAirGroupRow(AirGroupId id, int y) {
  const airGroup_s& group = gAirGroups[id];
  const auto& model = gAircraft.get(group.airType).name;
  const int range = AirGroupRange(id);
  // The tooltip sets ready aircraft against all of them: 20 ready, 5 in reserve and 3 damaged read
  // 20/28. The radius is given as two fractions of the range, so 1200 reads 30/40.
  AddTextButton(
      kAutoId, [id] { ShowAirGroupDetail(id); }, ScreenWidth() - 215, y, u"%.18s", group.name)
      .Tooltip(u"%s~ ~ %d/%d x %s~ Radius(hex) %d/%d~ Experience  %d~ Morale        %d~ Fatigue       %d", group.name,
               group.ready, group.ready + group.reserve + group.damaged, model, range / 40, range / 30, group.exp,
               group.morale, group.fatigue);
  AddText(ScreenWidth() - 105, y, u"%dx %.14s", group.ready, model);
}

void BuildAirBasePanel(UnitId base) {
  constexpr int kFirstRow = 355;
  constexpr int kRowHeight = 15;
  SelectFont(FONT_HEADER_SMALL);
  int row = 0;
  for (const AirGroupId id : AirGroupIds()) {
    // The row advances only for a group that is listed, so groups of other bases or with a delay
    // leave no gap: the first stands at 355, the second at 370.
    if (gAirGroups[id].base == base && gAirGroups[id].delay < 1) AddAirGroupRow(id, kFirstRow + kRowHeight * row++);
  }
  SelectFont(FONT_SMALL);
}

void AddSelectedStack() {
  const hexUnitList_s& stack = gGame.selectedStack;
  if (IsSelectedCombatUnit()) {
    ShowUnitPanelRow(0);
    return BuildAirBasePanel(stack.ids[0]);
  }
  for (const int row : IdRange(0, stack.Size())) {
    // The list ends at the first empty slot or unit of another side; rows after it are not looked
    // at.
    if (stack.ids[row] < 1 || gUnits.get(stack.ids[row]).player != gGame.side) return;
    ShowUnitPanelRow(row);
  }
}

void AddContents() {
  // While a hex is picked for another screen the panel has no frame, so only the stack's rows, which bring their own
  // boxes, are shown: they mark the units that the picked order is for. Anything else would float over the map.
  if (gMapPickMode) return AddSelectedStack();
  // The order is the priority: the first state that applies fills the panel alone, and the
  // selected stack comes last. The turn summary therefore hides a factory panel that is also open.
  if (gTurnSummaryShown) return AddTurnSummaryPanel();
  if (gFactoryPanelShown) return BuildFactoryPanel();
  if (InAirTransportMode()) return StartAirTransportPlanning();
  if (gEditedAirDirectiveType > 0) return BuildAirDirectiveScreen();
  if (IsEditorHexEditMode()) return DrawHexArtEditor();
  if (CurrentAirDiv() != 0) return ShowAirDivDetail();
  AddSelectedStack();
}

}  // namespace

void BuildMapSidePanel() {
  // Comes before the return for the computer's turn, because centring and mouse tests need a valid
  // width then too.
  gSidePanelWidth = NeedsWidePanel() ? kWideSidePanelWidth : kNarrowSidePanelWidth;
  HideAirDirectiveSettings();
  if (gGame.computerTurnActive) return;
  const ScopedElementList screen(*CurrentElementList(), {0, 0});
  AddTheaterBoxButtons();
  AddContents();
}

void DrawSidePanelFrame() {
  const bool showsRecord = gSelectedUnit > 0 || gAirUnitDetailMode || gCityDetailMode || gGame.selectedStack.count > 0;
  // With a unit, city or stack record on show, the factory panel goes without this frame.
  if (gFactoryPanelShown && showsRecord) return;
  DrawPopupFrame({ScreenWidth() - gSidePanelWidth, kTop, ScreenWidth() - kMargin, ScreenHeight() - kMargin});
}

void DrawSidePanelContents() {
  if (InAirTransportMode()) DrawAirTransportPanel();
  DrawAirDirectiveSettings();
  // Keeps to the order in AddContents, where the turn summary takes the place of the factory
  // panel.
  if (gFactoryPanelShown && !gTurnSummaryShown) DrawFactoryPanel();
  DrawAirDivDetail();
}

int StackRowAt(int y) {
  constexpr int kMostUnitBoxes = 3;
  constexpr int kFirstBox = 140;
  constexpr int kBoxHeight = 200;
  constexpr int kCompactRowHeight = 35;
  // Up to three units stand in tall boxes: y = 350 gives (350 - 140) / 200 = row 1. Larger stacks
  // and selections over several hexes use compact rows: y = 250 gives (250 - 145) / 35 = row 3.
  // The result is not held to the size of the stack, so a point below the last unit yields a row
  // without one.
  return gGame.selectedStack.count <= kMostUnitBoxes && !gMultiHexSelection ? (y - kFirstBox) / kBoxHeight
                                                                            : (y - kTop) / kCompactRowHeight;
}

}  // namespace qv
