/*
 * Registers the game's windows as panels and prepares the objects they share, such as the map
 * grid, the random streams and the scroller style. Two tables give the key, layer and callbacks of
 * the plain screens; windows with a fixed place or extra callbacks have functions of their own.
 * RegisterGameWindows runs it all in an order that matters, because the order of registration
 * settles which panel lies in front within a layer. Most panels are only registered here and get
 * opened later by their key, but the tooltip overlay is opened at once.
 */
#include "ui/screens/shell/game_windows.h"

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/hex_grid.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/save/random_streams.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/air/directive_editor.h"
#include "ui/air/execution_window.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/prompt_boxes.h"
#include "ui/editor/editor_screens.h"
#include "ui/info/info_screens.h"
#include "ui/lobby/lobby.h"
#include "ui/map/art/interface_art.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/layers/hex_shapes.h"
#include "ui/map/map_window.h"
#include "ui/map/tables/loss_screen.h"
#include "ui/report/report_screen.h"
#include "ui/screens/bar/top_bar.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/files/progress_window.h"
#include "ui/screens/forces/air_doctrine_screen.h"
#include "ui/screens/forces/aircraft_change_screen.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/forces/production_screen.h"
#include "ui/screens/forces/theater_box_screen.h"
#include "ui/screens/game/color_window.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/game/final_result.h"
#include "ui/screens/game/find_window.h"
#include "ui/screens/game/garrison_screen.h"
#include "ui/screens/game/log_report.h"
#include "ui/screens/game/script_screen.h"
#include "ui/screens/game/supply_detail.h"
#include "ui/screens/game/victory_screen.h"
#include "ui/screens/game/weather_screen.h"
#include "ui/screens/shell/credits_screen.h"
#include "ui/screens/shell/hot_key_list.h"
#include "ui/screens/shell/main_menu.h"
#include "ui/screens/shell/options_screen.h"
#include "ui/screens/shell/preferences_screen.h"
#include "ui/screens/shell/turn_bar.h"
#include "ui/state/map_view.h"
#include "ui/widgets/color_picker.h"

namespace qv {
namespace {

// A higher layer lies in front; within a layer, the screen registered first.
constexpr int kBackdropLayer = 50;
// The map and most of the screens share this layer, so among them the order of registration
// decides.
constexpr int kScreenLayer = 200;
// Above the map and the plain screens; the top bar lies here too.
constexpr int kPopupLayer = 250;
constexpr int kFrontLayer = 300;
constexpr int kCombatLayer = 400;
// Above the combat window, so that a message can appear in front of a battle.
constexpr int kMessageLayer = 450;
// The highest of these layers, so tooltips lie in front of the screens registered here.
constexpr int kOverlayLayer = 500;

// One row of the tables below. A callback may be null where the window has nothing to build, draw
// or click.
struct Screen {
  WindowKey key;
  int layer;
  void (*build)(int window);
  void (*draw)(int window);
  // The default lets a row stop after `draw`, as most do.
  int (*click)(int window, int x, int y) = nullptr;
};

// The order of rows counts where layers are equal: the hot key list comes before the losses, both
// at 200, and so lies in front of them. Moving a row changes that.
constexpr Screen kGameScreens[] = {
    {kWindowBlank, kScreenLayer, nullptr, nullptr},
    {kWindowHotKeyList, kScreenLayer, BuildHotKeyListWindow, DrawHotKeyListWindow},
    {kWindowLosses, kScreenLayer, BuildLossDisplayWindow, DrawLossDisplayWindow},
    {kWindowGarrisonStatus, kScreenLayer, BuildGarrisonStatusWindow, DrawGarrisonStatusWindow},
    {kWindowProduction, kScreenLayer, BuildProductionWindow, DrawProductionWindow},
    {kWindowMetrics, kScreenLayer, BuildMetricsScreen, DrawMetricsScreen},
    {kWindowAirbornePlanning, kScreenLayer, BuildAirbornePlanningWindow, DrawAirbornePlanningWindow},
    {kWindowAirExecution, kFrontLayer, BuildAirExecutionWindow, DrawAirExecutionWindow},
    {kWindowCityProduction, kScreenLayer, BuildCityProductionWindow, DrawCityProductionWindow},
    {kWindowWeather, kScreenLayer, BuildWeatherWindow, DrawWeatherWindow},
    {kWindowAirDoctrine, kScreenLayer, BuildAirDoctrineWindow, DrawAirDoctrineWindow},
    {kWindowOrderOfBattle, kScreenLayer, BuildObScreen, DrawObFrames},
    {kWindowVictoryPoints, kScreenLayer, BuildVictoryPointsWindow, DrawVictoryPointsWindow},
    {kWindowFinalResult, kScreenLayer, BuildFinalResultWindow, DrawFinalResultWindow},
    {kWindowArrivals, kScreenLayer, BuildArrivalsWindow, DrawArrivalsWindow},
    {kWindowArrivalsDetail, kPopupLayer, BuildArrivalsDetailWindow, DrawArrivalsDetailWindow,
     CloseArrivalsDetailWindow},
    {kWindowLoadGame, kScreenLayer, BuildLoadGameWindow, DrawLoadScreenWindow},
    {kWindowSaveGame, kScreenLayer, BuildSaveGameWindow, DrawLoadScreenWindow},
    {kWindowScenarioList, kScreenLayer, BuildScenarioLoadWindow, DrawLoadScreenWindow},
    {kWindowPreferences, kScreenLayer, BuildPreferencesWindow, DrawPreferencesWindow},
    {kWindowGameOptions, kFrontLayer, BuildGameOptionsWindow, DrawGameOptionsWindow},
    {kWindowServer, kFrontLayer, BuildLobbyWindow, DrawLobbyWindow},
};

// Registered after the map, so behind it where they share its layer.
constexpr Screen kLaterScreens[] = {
    {kWindowCombat, kCombatLayer, BuildCombatWindow, DrawCombatWindow},
    {kWindowSplash, kScreenLayer, BuildSplashWindow, DrawSplashWindow},
    {kWindowCommandersReport, kScreenLayer, BuildCommandersReportWindow, DrawCommandersReportWindow},
    {kWindowLogReport, kScreenLayer, BuildLogReportWindow, DrawLogReportWindow},
    {kWindowScriptList, kScreenLayer, BuildScriptWindow, DrawScriptWindow},
    {kWindowTileBackground, kBackdropLayer, nullptr, DrawTileBackground},
    {kWindowMultiPurpose, kCombatLayer, BuildAircraftPerformanceWindow, DrawAircraftPerformanceWindow,
     CloseAircraftPerformanceWindow},
    {kWindowFind, kPopupLayer, BuildFindWindow, DrawFindWindow},
    {kWindowUnitSupplyDetail, kPopupLayer, BuildUnitSupplyDetailWindow, DrawUnitSupplyDetailWindow},
    {kWindowFormationInventory, kPopupLayer, BuildFormationInventory, DrawFormationInventoryFrames},
    {kWindowElementCompare, kPopupLayer, BuildCompareScreen, DrawCompareScreen},
    {kWindowAirGroupAircraft, kPopupLayer, BuildAirGroupAircraftWindow, DrawAirGroupAircraftWindow},
    {kWindowCredits, kFrontLayer, BuildCreditsWindow, DrawCreditsWindow},
    {kWindowAirDirectiveSummary, kScreenLayer, BuildAirDirectiveSummaryWindow, DrawAirDirectiveSummaryWindow},
    {kWindowEastFrontForces, kScreenLayer, BuildEastFrontForcesWindow, DrawEastFrontForcesWindow},
    {kWindowTagColor, kPopupLayer, BuildTagColorWindow, DrawTagColorWindow, DragColorPicker},
    {kWindowTurnBar, kPopupLayer, BuildTurnBar, DrawTurnBar},
    {kWindowInfoPage, kPopupLayer, BuildInfoPage, DrawInfoPageFrame},
    {kWindowUnreadEvents, kFrontLayer, BuildUnreadEventsPanel, DrawUnreadEventsWindow, CloseUnreadEventsOnRightClick},
    {kWindowProgress, kCombatLayer, BuildSaveProgressWindow, DrawSaveProgress},
};

// A width or height of 0 follows the screen's.
EngGuiInfo_s& Register(const Screen& screen, Point corner = {}, Size size = {}) {
  // The pointer is dereferenced at once, so a panel must come back. The reference goes on to the
  // caller, which can set further fields that a table row does not hold.
  EngGuiInfo_s& panel =
      *RegisterPanel(screen.key, screen.build, screen.layer, corner.x, corner.y, size.width, size.height);
  panel.draw = screen.draw;
  panel.click = screen.click;
  return panel;
}

// The corner is worked out once, from the size of the screen at registration: at 1280 by 768 it is
// (1280 - 202) / 2 = 539 and (768 - 107) / 2 = 330, rounded down.
void RegisterMessageWindow() {
  constexpr Size kSize{202, 107};
  const Point corner{(ScreenWidth() - kSize.width) / 2, (ScreenHeight() - kSize.height) / 2};
  Register({kWindowMessage, kMessageLayer, BuildMessageWindow, DrawMessageWindow}, corner, kSize).backgroundColor = 0;
  // Gives the window its key handler, which a Screen row has no place for; the two other callbacks
  // stay empty.
  SetWindowCallbacks(kWindowMessage, {}, {}, MessageWindowKey);
}

// The map is drawn and takes the pointer only once every screen is registered (GiveMapItsCallbacks).
void RegisterMapAndTopBar() {
  // Starts below the top bar, and its size of 0 by 0 follows the screen. The dimmer runs after the
  // map's own drawing, so it lies over the finished picture.
  Register({kWindowMap, kScreenLayer, BuildMapWindow, nullptr}, {0, kMapTopOffset}).drawAfter = DrawScreenDimmer;
  // The bar is as high as the map's offset, so it ends where the map begins, and its width of 0
  // follows the screen.
  Register({kWindowTopBar, kPopupLayer, BuildTopBar, DrawTopBar}, {}, {0, kMapTopOffset}).drawAfter = DrawTopBarAfter;
}

// Has neither a build nor a draw callback of its own; it serves as the panel on which tooltips are
// shown, and stays open from start-up.
void OpenTooltipOverlay() {
  Register({kWindowOverlay, kOverlayLayer, nullptr, nullptr}).backgroundColor = 0;
  SetTooltipPanel(kWindowOverlay);
  OpenPanel(kWindowOverlay);
  // The overlay covers the whole screen on the highest layer, so it must take no input, or it
  // would stand between the pointer and the windows behind it.
  SetWindowStyle(kWindowOverlay, kWindowNoInput);
}

// Fills in the draw callback that RegisterMapAndTopBar left null, and adds the input and click
// callbacks. The map must be registered by then, since it is found by its key.
void GiveMapItsCallbacks() {
  SetPanelDrawCallback(kWindowMap, DrawMapWindow);
  SetPanelInputCallback(kWindowMap, MapPanelInput);
  SetPanelClickCallback(kWindowMap, MapPanelClick);
}

// Installed as the style hook for lists. It reads gGame.side when it is called, so the scrollers
// match the side in play at that moment and not the one at start-up.
void FillSideButtonStyle(EngGui& list) {
  for (const ScrollAxes axis : {kScrollVertical, kScrollHorizontal}) {
    ApplyScrollerArt(list.Axis(axis).style, gGame.side, axis);
  }
}

void ResetMapView() {
  constexpr int kCellSize = 50;
  constexpr int kStartZoom = 4000;
  // The grid must be set up before the zoom below is applied to it. Cells are 50 by 50 at this
  // point.
  HexGridInit(gMapGrid, kMapColumns, kMapRows, kCellSize, kCellSize, GridLayout::HexRows);
  SetHexShapeBorders();
  HexGridSetZoom(gMapGrid, kStartZoom);
  // The column and row of the hex on which the view is first centred.
  gMapCentreHex = {65, 80};
}

}  // namespace

void RegisterGameWindows() {
  // A request to close the window goes to the confirmation rather than straight to an exit.
  gEngine.onCloseRequest = ConfirmExitGame;
  // Loaded before the hook is installed, as the hook applies this art to lists.
  LoadScrollerArt();
  gEngGuiData.styleHook = FillSideButtonStyle;

  // Registered first, so the main menu lies in front of the other screens on layer 200.
  Register({kWindowMainMenu, kScreenLayer, BuildMainMenu, DrawMainMenu});
  BindInputBoxes();
  // Ahead of the tables, so an editor window lies in front of a table's screen that shares its
  // layer.
  RegisterEditorWindows();
  for (const Screen& screen : kGameScreens) Register(screen);
  RegisterMessageWindow();
  // The place between the two tables is deliberate: on layer 200 the map is behind the screens of
  // the first and in front of those of the second, such as the splash.
  RegisterMapAndTopBar();
  for (const Screen& screen : kLaterScreens) Register(screen);
  // Opens a panel as well as registering it, unlike the steps above.
  OpenTooltipOverlay();
  GiveMapItsCallbacks();

  ResetMapView();
  CreateRandomStreams();
  // Reseeding works on the streams created just before, so these two calls cannot change places.
  ReseedRandomStreams();
  RegisterUnitAbbreviations();
}

}  // namespace qv
