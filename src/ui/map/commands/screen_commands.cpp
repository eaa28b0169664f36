/*
 * Opens the game's screens from the map. Most commands go through `ShowScreen`, which does nothing
 * while the map is busy and otherwise records the new screen as the current one. Commands that
 * must first reset or close something often make the same test beforehand, so that a refused
 * command changes nothing. Server games, the editor and local games part ways in the options and
 * save commands.
 */
#include "ui/map/commands/screen_commands.h"

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "game/data/game_record.h"
#include "game/events/game_event.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/air/air_task_views.h"
#include "ui/editor/editor_screens.h"
#include "ui/lobby/lobby.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/forces/production_screen.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// Left, top, right and bottom: 280 wide and 440 high.
constexpr Rect kBattleSiteFilterRect{540, 40, 820, 480};

void ShowScreen(WindowKey key, bool centered = true) {
  if (IsMapBusy()) return;
  OpenScreenOverMap(key, centered);
  gCurrentScreen = key;
}

}  // namespace

void ShowOrderOfBattleScreen() { ShowScreen(kWindowOrderOfBattle); }
void ShowLossesScreen() { ShowScreen(kWindowLosses); }
void ShowWeatherScreen() { ShowScreen(kWindowWeather); }
void ShowReinforcementScreen() { ShowScreen(kWindowArrivals); }
void ShowLogisticsPhaseReport() { ShowScreen(kWindowLogReport); }
void ShowAirDoctrineScreen() { ShowScreen(kWindowAirDoctrine); }
void ShowAirDirectiveSummary() {
  // Tested before `ShowScreen` does so, or a busy map would still lose its marked directive and
  // have the bar opened.
  if (IsMapBusy()) return;
  gSummaryMarkedDirective = 0;
  OpenPanel(kWindowTopBar);
  ShowScreen(kWindowAirDirectiveSummary);
}
void ShowVictoryScreen() { ShowScreen(kWindowVictoryPoints); }
void ShowHotkeyList() { ShowScreen(kWindowHotKeyList); }
void ShowAirbornePlanning() { ShowScreen(kWindowAirbornePlanning); }
void ShowPreferences() { ShowScreen(kWindowPreferences, /*centered=*/false); }

void ShowGarrisonStatus() {
  if (gGame.side == kSideAxis) ShowScreen(kWindowGarrisonStatus);
}

void ShowProductionScreen() {
  if (IsMapBusy()) return;
  // The screen starts on all areas, whichever one was chosen before.
  gProductionArea = kAllAreasRow;
  CloseGameWindows();
  ShowScreen(kWindowProduction);
}

void ShowMetricsScreen() {
  if (IsMapBusy()) return;
  // A short scenario has its own set of victory point metrics, which must be selected before the
  // screen opens.
  const bool isShort = gGame.victoryConditionType == VictoryConditionType::ShortScenario;
  SelectMetricSet(isShort ? kMetricsShortVictoryPoints : kMetricsVictoryPoints);
  ShowScreen(kWindowMetrics);
}

void ShowCommandersReport() {
  if (IsMapBusy()) return;
  PumpMessages();
  ShowScreen(kWindowCommandersReport);
}

void OpenHqAirDoctrine(UnitId hq) {
  gEditedAirDirectiveHq = hq;
  ShowAirDoctrineScreen();
}

void ShowTheaterBoxScreen() {
  // Outside a campaign the screen is marked as closed and goes no further, except in the editor,
  // which may open it for any scenario.
  if (!gGame.IsCampaign()) {
    gGame.theaterBoxScreenOpen = false;
    InvalidateWindow(kWindowEastFrontForces);
    if (!gEditorActive) return;
  }
  CloseGameWindows();
  OpenScreenOverMap(kWindowEastFrontForces);
}

void ShowGameEvents() {
  gMapPopupOpen = false;
  // With no events, the command only closes the popup and redraws the map.
  if (gGameEvents.empty()) return RefreshMap();
  // The window opens below the bar, which stays on view as this last picture: without the button's tooltip.
  gTooltipDue = false;
  RefreshMap();
  // The event run leaves its last event current, which may be one that never happened or one hidden from this side.
  gCurrentEventIndex = -1;
  // Set before the map and the bar are closed, so that the way back from the events leads to the
  // map.
  gReturnScreen = kWindowMap;
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  OpenPanel(kWindowUnreadEvents);
}

void ShowGameOptions() {
  if (!gGame.onlineGame) return ShowScreen(kWindowGameOptions, /*centered=*/false);
  // The lobby view does not pass through `ShowScreen`, so the busy test is made here.
  if (!IsMapBusy()) OpenLobbyGameView();
}

void OpenBattleSiteFilter() {
  gReturnScreen = kWindowMap;
  OpenMultiPurposePanel(MultiPurposePage::BattleSiteFilter, kBattleSiteFilterRect);
}

void SaveToServerAndExit() {
  if (IsMapBusy()) return;
  // Tested first, so a server game never reaches the local save screen. Nothing is sent during the
  // air review or while an upload is already running.
  if (gGame.onlineGame) {
    // A game that the server reports as ended has nothing more to send.
    if (!gAirReviewMode && !gUploadingTurn && !gServerGameFinished) UploadTurnToServer(false, gGame.gameOver);
  } else if (gEditorActive) {
    EditorSaveScenario();
  } else {
    ResetLoadScreen();
    ShowScreen(kWindowSaveGame, /*centered=*/false);
  }
}

}  // namespace qv
