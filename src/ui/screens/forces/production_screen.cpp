/*
 * Runs the production window, which shows either the production table, the pie charts or the
 * ground element map. The chosen view is kept in one variable that the builder, the frame drawing,
 * the exit button and its tooltip all consult, so they have to agree on it. Buttons change this
 * variable or a display setting and then invalidate the window instead of altering elements in
 * place.
 */
#include "ui/screens/forces/production_screen.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/orders/production_survey.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/map/tables/element_map.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/forces/aircraft_change_screen.h"
#include "ui/screens/forces/production_views.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

enum class ProductionView { Table, Charts, ElementMap };

ProductionView gProductionView = ProductionView::Table;

// The variable outlives the window: whichever view it names is the one built the next time.
void ShowView(ProductionView view) {
  gProductionView = view;
  InvalidateWindow(kWindowProduction);
}

void ShowProductionCharts() { ShowView(ProductionView::Charts); }
void ShowGroundElementMap() { ShowView(ProductionView::ElementMap); }

void ToggleProductionFilter() {
  gProductionFilter = !gProductionFilter;
  InvalidateWindow(kWindowProduction);
}

void ToggleProductionTypes() {
  gShowProductionTypes = !gShowProductionTypes;
  InvalidateWindow(kWindowProduction);
}

void CyclePoolView() {
  using enum PoolView;
  // The order is both, active only, transit only, then both again. PoolViewCaption names the state
  // now shown, not the one the next click brings.
  gPoolView = gPoolView == Both ? ActiveOnly : gPoolView == ActiveOnly ? TransitOnly : Both;
  InvalidateWindow(kWindowProduction);
}

// Leaving works in two steps. From the charts or the element map it only goes back to the table
// and the window stays open; from the table it leaves, either to the aircraft change screen that
// led here or to the map.
void CloseProductionWindow() {
  if (gProductionView != ProductionView::Table) return ShowView(ProductionView::Table);
  if (gReturnScreen == kWindowAirGroupAircraft) return ReturnToAircraftChange(kWindowProduction);
  CloseGameWindows();
  ReturnToMap(kWindowProduction);
}

std::u16string_view ExitTooltip() {
  if (gProductionView == ProductionView::Charts) return u"Exit Production Charts.";
  if (gProductionView == ProductionView::ElementMap && gDeveloperMode) return u"Exit Ground Element Map.";
  return u"Exit Production.";
}

std::u16string_view PoolViewCaption() {
  if (gPoolView == PoolView::Both) return u"All Pools";
  return gPoolView == PoolView::ActiveOnly ? u"Active Pools" : u"Transit Pools";
}

void AddViewButtons() {
  // The buttons are placed from the panel's lower edge, so they keep their distance to it at any
  // height.
  const int bottom = gCurrentPanel->height;
  SelectFont(FONT_SMALL);
  AddTextButton(kAutoId, ToggleProductionFilter, 720, bottom - 70,
                gProductionFilter ? u"Production Filter ON" : u"Production Filter OFF")
      .Tooltip(u"Toggle Production filter between all armaments and armaments currently in production");
  AddTextButton(kAutoId, ToggleProductionTypes, 720, bottom - 50, gShowProductionTypes ? u"Hide Types" : u"Show Types")
      .Tooltip(gShowProductionTypes ? u"Hide airacrft and ground element types info"
                                    : u"Show airacrft and ground element type info");
  AddTextButton(kAutoId, CyclePoolView, 720, bottom - 30, PoolViewCaption()).Tooltip(u"Show/hide transit pools");
  AddTextButton(kAutoId, ShowProductionCharts, 870, bottom - 30, u"Production Charts")
      .Tooltip(u"Show production charts");
  AddTextButton(kAutoId, ShowGroundElementMap, 870, bottom - 50, u"Ground Element Map")
      .Tooltip(u"Show ground element map");
}

}  // namespace

// The view is chosen after the common part, so all three share the exit button and the clearing of
// hover text and selected stack.
void BuildProductionWindow(int window) {
  SelectFont(FONT_SMALL);
  BeginFullScreen(window);
  gHoverText.clear();
  gGame.selectedStack.Clear();
  AddScreenExitButton(CloseProductionWindow, ExitTooltip());
  if (gProductionView == ProductionView::Charts) return BuildProductionCharts();
  // Despite its name, ShowProductionTable is what fills the element map view; the table view is
  // built by BuildProductionTable below.
  if (gProductionView == ProductionView::ElementMap) return ShowProductionTable();

  // The survey is made only for the table view, and once, so that summary and table rest on the
  // same figures.
  const ProductionSurvey survey = SurveyProduction(gProductionArea, gProductionFilter);
  AddViewButtons();
  BuildProductionSummary(survey);
  BuildProductionTable(survey);
}

void DrawProductionWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  constexpr int kUnderHeading = 53;
  // The cases must match the views in BuildProductionWindow, as the frames are laid around what
  // was built there.
  switch (gProductionView) {
    case ProductionView::Table:
      PanelFrames(window, FramePicture(kFrameProduction))
          .Part(kEdge, kEdge, 670, 33)
          .Part(kEdge, kUnderHeading, 670)
          .Part(690, kEdge, kEdge, 33)
          .Part(690, GetWindowGeometry(window).Height() - 76);
      break;
    case ProductionView::Charts:
      PanelFrames(window, FramePicture(kFrameProductionCharts)).Below(kUnderHeading);
      // The charts come after the frames, or the frame picture would be drawn over them.
      DrawProductionCharts();
      break;
    case ProductionView::ElementMap:
      // The frame starts 8 pixels lower than for the charts, at 61 instead of 53.
      PanelFrames(window, FramePicture(kFrameElementMap)).Below(kUnderHeading + 8);
      break;
  }
}

}  // namespace qv
