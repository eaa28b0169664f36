/*
 * Makes a loaded game playable: SetUpSavedGame runs the repairs in stages, moves the progress bar
 * between them and hands the turn back to the player. Map limits come first, since the later
 * passes ask what is on the map. Commands, map, aircraft and forces follow, and the game state is
 * set near the end. The version of the file decides whether map texts and battle records need
 * replacing.
 */
#include "game/save/setup/saved_game.h"

#include "game/air/air_group_changes.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/scripts.h"
#include "game/frontend.h"
#include "game/orders/force_totals.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/hex/map_repairs.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/random_streams.h"
#include "game/save/save_commands.h"
#include "game/save/save_progress.h"
#include "game/save/setup/air_commands.h"
#include "game/save/setup/air_repairs.h"
#include "game/save/setup/record_repairs.h"
#include "game/save/setup/shared_steps.h"
#include "game/save/setup/side_ui_states.h"
#include "game/state/battle_site_filter.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/supply_phase.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {
namespace {

constexpr int kFirstVersionWithBattleStats = 105;
constexpr int kDefaultLastTurn = 210;
constexpr int kDaylight = 100;
constexpr int kNightLight = 25;

// Comes before every repair: without limits nothing is on the map, and they would take the air commands apart.
void FillInMapLimitsAndLastTurn() {
  // An eastern limit of 0 means that the file has no limits. The stacks are rebuilt once the whole
  // map is in play.
  if (gGame.mapLimits.east == 0) {
    gGame.mapLimits = {.west = 1, .north = 0, .east = kMapColumns, .south = kMapRows};
    RebuildHexStacks();
  }
  if (gGame.lastTurn == 0) gGame.lastTurn = kDefaultLastTurn;
}

// The opening is recorded only during the first turn of the side that began.
void ResumeRecordedScript() {
  if (!gDeveloperMode && (gGame.side != gGame.startingSide || gGame.turn > 1)) gRecordedScript.clear();
  gRecordedScriptCount = 0;
  if (gGame.turn > 1) return;
  for (int index = 0; index < kScriptSlots; ++index) {
    const recordedOrder_s& order = gRecordedScript[index];
    // The count reaches one past the last used slot: orders in slots 0, 1 and 4 give 5, with the
    // empty slots between them included.
    if (order.kind > 0 || order.x > 0) gRecordedScriptCount = index + 1;
  }
}

void FillInHiddenSettings() {
  PlayerOptions& options = gGame.SharedOptions();
  // The second setting is at least 1 once the defaults are in place, so it tells whether the file
  // already has them.
  if (options.hiddenSettings[1] >= 1) return;
  options.eastFront = 400;
  options.hiddenSettings = {1000, 1, 10, 10};
}

bool IsAirMissionMode(MapMode mode) {
  using enum MapMode;
  return mode == BombAirfield || mode == BombCity || mode == BombUnit || mode == AirRecon || mode == AirTransfer ||
         mode == AirTransport;
}

void RepairCommands(int fileVersion) {
  ReconcileAirCommands();
  AddMissingFactories();
  ValidateAiObjectiveHqs();
  if (fileVersion < kFirstVersionWithBattleStats) ResetSideAirBattleRecords();
  ApplyStrategicSettingDefaults();
}

void RepairMap() {
  MoveUnitsOffWaterHexes();
  RecomputeBattleSiteFilterMode();
  RelinkCityAirBases();
  RepairHexsideBits();
}

void RecountAircraft() {
  RebuildPlaneTable();
  UpdatePilotCount();
  RecountAllAirGroupPlanes();
}

void RepairForces() {
  RefreshAirBasesAfterLoad();
  ResetAirGroupTurnStates();
  RemoveInvalidAirHqRecords();
  RebuildLeaderUnitLinks();
  RepairAirGroupPilots();
  // Comes after RepairAirGroupPilots, because the averages are drawn from the pilots whom that
  // pass may take out of a group.
  RefreshAirGroupPilotAverages();
}

void ResumeTurn() {
  gGame.theaterBoxScreenOpen = false;
  gFrontend->PumpMessages();
  ZoomToStartingLevel();
  if (gGame.onlineGame) {
    // In an online game neither side is left to the computer, whatever the file says.
    for (const Side side : kPlayingSides) gGame.options[side].computerRun = 0;
  }
  // The light follows the saved day or night setting only if the game was saved in an air mission
  // mode; otherwise it stays as loaded.
  if (IsAirMissionMode(gGame.mapMode)) gGame.airLight = gGame.airNight ? kNightLight : kDaylight;
  SetHistoricalFrontValues();
  gAirReviewMode = false;
  gFrontend->CenterMapOnOwnForces();
  gFrontend->RedrawAllWindows();
  PutMapInFront();
  // A victory already reached sends the game to the start of a turn instead of back into play.
  gGame.gameState = CheckSuddenVictory() ? GameState::TurnStart : GameState::Play;
}

}  // namespace

void SetUpSavedGame(int fileVersion) {
  // A phase of 1 equals kPhaseLoaded, so the window's text changes to the initializing line. With
  // all blocks read the bar stands at 50, and the 20 set further down makes it 60.
  SetProgressValue(1);
  if (fileVersion < kFirstVersionWithMapTexts) LoadMapTextFile();
  FillInMapLimitsAndLastTurn();
  ResumeRecordedScript();
  ForgetPendingOrders();
  RepairCommands(fileVersion);

  SetProgressValue(20);
  RepairMap();
  FillInHiddenSettings();
  RecountAircraft();

  SetProgressValue(40);
  // Comes before RefreshUnitStrengthHistory, which draws random numbers.
  ReseedRandomStreams();
  RepairForces();
  PutMapInFront();

  SetProgressValue(60);
  SetLinkedCrossingSeaZones();
  RefreshUnitStrengthHistory();

  SetProgressValue(80);
  ResumeTurn();

  // Reaching 100 closes the progress window, so the last two steps run without it.
  SetProgressValue(100);
  ClearLocationTurnCounters();
  RestoreSideUiStates(gGame.side);
}

}  // namespace qv
