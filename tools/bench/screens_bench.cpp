// Opening and rebuilding each screen of the campaign on a full screen, from the map as the player does. Each should
// take at most 66 ms, one tick.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/forces/production_views.h"
#include "ui/screens/game/color_window.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/game/final_result.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// One row of the table below. Both actions are plain function pointers, so a lambda given for
// either must capture nothing.
struct Screen {
  const char* name;
  // The window that has to be open once `open` has run. Both benchmarks check it, and it also
  // tells Close what to put away and RefreshScreen what to rebuild.
  WindowKey key;
  void (*open)();
  void (*before)() = nullptr;  // untimed: where the player comes from, if not the map
};

// Takes the lowest unit number with both a type and an x of at least 1. The search has no upper
// end, so a scenario with such a unit has to be loaded before the call.
UnitId FirstUnitOnMap() {
  UnitId unit = 1;
  while (gUnits[unit].type < 1 || gUnits[unit].x < 1) ++unit;
  return unit;
}

// As the main menu opens its pages.
void OpenFromMenu(WindowKey key) {
  ResetLoadScreen();
  gReturnScreen = kWindowMainMenu;
  gCurrentScreen = key;
  // Goes with closing the map's two panels below: the page opens with no map behind it, unlike the
  // screens that are opened over the map.
  gMapCovered = true;
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  OpenPanel(key);
}

// Each row yields two benchmarks, one for opening and one for rebuilding. A row needs `before`
// only if its screen is reached through another one, as CityProduction is through Production.
constexpr Screen kScreens[] = {
    {"OrderOfBattle", kWindowOrderOfBattle, ShowOrderOfBattleScreen},
    {"Losses", kWindowLosses, ShowLossesScreen},
    {"Production", kWindowProduction, ShowProductionScreen},
    {"CityProduction", kWindowCityProduction, [] { ListItemFactories(ToeOf(gUnits[FirstUnitOnMap()]).sqd[0]); },
     ShowProductionScreen},
    {"Metrics", kWindowMetrics, ShowMetricsScreen},
    {"Weather", kWindowWeather, ShowWeatherScreen},
    {"Arrivals", kWindowArrivals, ShowReinforcementScreen},
    {"CommandersReport", kWindowCommandersReport, ShowCommandersReport},
    {"LogReport", kWindowLogReport, ShowLogisticsPhaseReport},
    {"AirDoctrine", kWindowAirDoctrine, ShowAirDoctrineScreen},
    {"AirDirectiveSummary", kWindowAirDirectiveSummary, ShowAirDirectiveSummary},
    {"EastFrontForces", kWindowEastFrontForces, ShowTheaterBoxScreen},
    {"VictoryPoints", kWindowVictoryPoints, ShowVictoryScreen},
    {"FinalResult", kWindowFinalResult, ShowFinalResultScreen},
    {"Preferences", kWindowPreferences, ShowPreferences},
    {"GameOptions", kWindowGameOptions, ShowGameOptions},
    {"HotKeyList", kWindowHotKeyList, ShowHotkeyList},
    {"BattleSiteFilter", kWindowMultiPurpose, OpenBattleSiteFilter},
    {"GarrisonStatus", kWindowGarrisonStatus, ShowGarrisonStatus},
    {"AirbornePlanning", kWindowAirbornePlanning, ShowAirbornePlanning},
    {"ScriptList", kWindowScriptList, [] { OpenScreenOverMap(kWindowScriptList); }},
    {"Find", kWindowFind, [] { OpenScreenOverMap(kWindowFind); }},
    {"UnitSupplyDetail", kWindowUnitSupplyDetail,
     [] {
       // Selects a unit that is on the map, so that the result does not depend on what was
       // selected before.
       gSelectedUnit = FirstUnitOnMap();
       OpenScreenOverMap(kWindowUnitSupplyDetail);
     }},
    {"TagColor", kWindowTagColor, OpenUnitColorPicker},
    {"Combat", kWindowCombat,
     [] {
       // Each opening allocates another record, and in ScreenOpened this happens on the clock,
       // along with the two unit searches below. The record must be made current before its fields
       // are set through CurrentBattle().
       gCurrentBattle = AllocateBattleRecord();
       CurrentBattle().x = gUnits[FirstUnitOnMap()].x;
       CurrentBattle().y = gUnits[FirstUnitOnMap()].y;
       CurrentBattle().attackerSide = kSideAxis;
       OpenCombatScreen();
     }},
    {"SaveGame", kWindowSaveGame, SaveToServerAndExit},
    {"LoadGame", kWindowLoadGame, [] { OpenFromMenu(kWindowLoadGame); }},
    {"ScenarioList", kWindowScenarioList, [] { OpenFromMenu(kWindowScenarioList); }},
    {"Credits", kWindowCredits, [] { OpenFromMenu(kWindowCredits); }},
    {"MainMenu", kWindowMainMenu, [] { OpenFromMenu(kWindowMainMenu); }},
};

// Keeps the headless app alive for as long as a benchmark runs. Each benchmark makes its own, so
// each starts from a freshly started campaign.
class CampaignScreens {
 public:
  CampaignScreens() {
    app_.StartScenario(kCampaignScenario);
    // The new size is only scripted here. RunScript has to play it before the tick, or the screens
    // would not be measured at full size.
    platform::ScriptResize({1920, 1080});
    app_.RunScript();
    app_.Tick();
  }

  // Brings the game back to the map from a screen. It is also called before the first opening,
  // when the screen is not open yet, so it has to cope with that too.
  static void Close(const Screen& screen) {
    if (screen.key == kWindowCombat) CloseCombatScreen();
    // The `before` step of this row went through the production screen, whose panel would
    // otherwise be left open under the next opening.
    if (screen.key == kWindowCityProduction) ClosePanel(kWindowProduction);
    ReturnToMap(screen.key);
    // Draws the map now, while the caller has the timer paused, so that this work is not counted
    // in the next opening.
    RedrawAllWindows();
  }

 private:
  HeadlessApp app_;
};

// Times `open` together with the redraw that follows it, since the player waits for both. Going
// back to the map and any `before` step are left out by pausing the timer.
void ScreenOpened(benchmark::State& state, const Screen& screen) {
  const CampaignScreens game;
  for ([[maybe_unused]] auto open : state) {
    state.PauseTiming();
    CampaignScreens::Close(screen);
    if (screen.before) screen.before();
    state.ResumeTiming();
    screen.open();
    RedrawAllWindows();
  }
  // Checked once after the last opening, which is still on the screen because closing comes at the
  // start of a round.
  if (!IsWindowOpen(screen.key)) state.SkipWithError("The screen did not open");
}

// Opens the screen once off the clock, then times only RefreshScreen on the open window, without a
// redraw.
void ScreenRebuilt(benchmark::State& state, const Screen& screen) {
  const CampaignScreens game;
  if (screen.before) screen.before();
  screen.open();
  RedrawAllWindows();
  // Has to come before the loop, since refreshing a window that is not open would give a
  // meaningless figure.
  if (!IsWindowOpen(screen.key)) return state.SkipWithError("The screen did not open");
  for ([[maybe_unused]] auto rebuild : state) RefreshScreen(screen.key);
}

// Registers the table while the program's static objects are set up, before main runs. The value
// itself is not read; it only gives the lambda a reason to run.
[[maybe_unused]] const bool kRegistered = [] {
  for (const Screen& screen : kScreens) {
    // The name joins the kind and the row, as in "ScreenOpened/Losses", so a filter can pick one
    // kind or one screen.
    benchmark::RegisterBenchmark((std::string("ScreenOpened/") + screen.name).c_str(), ScreenOpened, screen)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("ScreenRebuilt/") + screen.name).c_str(), ScreenRebuilt, screen)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace qv
