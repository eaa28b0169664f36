/*
 * Turns a freshly read scenario into a game that stands at turn 1. SetUpScenarioStart runs the
 * helpers in a fixed order: data files, clearing of run-time state, commands, map and air forces,
 * options, the opening turn, events and statistics. The helpers hand nothing to one another
 * directly; they work on shared tables such as gGame, gUnits and gAirGroups, so a step sees what
 * the earlier ones left there. Steps that would alter a designer's data or start play are skipped
 * while gEditorActive is set.
 */
#include "game/save/setup/scenario_start.h"

#include "engine/random.h"
#include "game/ai/computer_turn.h"
#include "game/ai/unit_values.h"
#include "game/air/air_group_changes.h"
#include "game/air/doctrine.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/scripts.h"
#include "game/data/supply_records.h"
#include "game/events/event_run.h"
#include "game/events/tags.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/metrics/metrics.h"
#include "game/orders/force_totals.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/hex/map_repairs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/data_file_store.h"
#include "game/save/random_streams.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/save/save_progress.h"
#include "game/save/setup/air_commands.h"
#include "game/save/setup/air_repairs.h"
#include "game/save/setup/catch_up.h"
#include "game/save/setup/record_repairs.h"
#include "game/save/setup/shared_steps.h"
#include "game/save/setup/side_ui_states.h"
#include "game/save/setup/start_values.h"
#include "game/state/battle_site_filter.h"
#include "game/state/map_layers.h"
#include "game/state/new_game_options.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/supply_phase.h"
#include "game/turn/units/nation_changes.h"

namespace qv {
namespace {

constexpr int kFirstVersionWithEventTags = 1118;
constexpr int kDaylight = 100;
constexpr int kFullToePercent = 100;

// A scenario with its own database keeps its records and takes at most the map labels from
// outside: version 108 loads them, version 109 does not.
void LayDataFilesOverScenario(int fileVersion) {
  if (!gGame.ownDatabase) {
    LoadDataFiles(true);
    // The files may have moved cities and changed which hexes are in play.
    RebuildHexCityIndex();
    RebuildHexStacks();
    FillInLastMonths();
  } else if (fileVersion < kFirstVersionWithMapTexts) {
    LoadMapTextFile();
  }
  // Computed on both paths and after any loading, so that the mask describes the tables with which
  // the game will be played.
  ComputeModifiedDataMask(gGame);
}

// gDunits lies outside gGame, so it has to be emptied by name along with the books in the record.
void ClearLossBooks() {
  gGame.aircraftLosses = {};
  gGame.elementLosses = {};
  gGame.damagedElementLedger.clear();
  gGame.menLosses.clear();
  gGame.otherNationsMenLosses = {};
  gGame.lossesByCause.clear();
  gGame.replacementMenLost.clear();
  gGame.otherNationsReplacementMenLost = 0;
  gGame.airCampaignLosses.clear();
  gGame.planesWrittenOff.clear();
  gDunits.clear();
}

// A scenario may have been made from a game that was played.
void ClearRunTimeState() {
  ClearLossBooks();
  ForgetPendingOrders();
  gGame.bombingDefence = {};
  gGame.garrisonsLifted = false;
  gGame.gameOver = false;
  gGame.finalCheckDone = false;
  gGame.gameResult = 0;
  gGame.endVideoPlayed.clear();
  // These two states must survive. FinishSetUp later turns PbemSave into TurnStart, and would find
  // nothing to turn if Play were set here.
  if (gGame.gameState != GameState::PbemSave && gGame.gameState != GameState::TurnStart) {
    gGame.gameState = GameState::Play;
  }
  gUnitForceTable.clear();
  gLog.clear();
  gUnitSupply.clear();
  gCitySupply.clear();
  ResetBattleList();
  ResetSideAirBattleRecords();
  // The filters are filled before the mode is recomputed, so that the mode follows from the new
  // filters and not from those stored in the scenario.
  for (const Side side : kPlayingSides) gGame.battleSiteFilter[side].fill(true);
  RecomputeBattleSiteFilterMode();
  // BeginSetUp has already replaced a side that cannot play, so a playing side is noted here.
  gGame.startingSide = gGame.side;
}

void PrepareCommands() {
  ReconcileAirCommands();
  ValidateAiObjectiveHqs();
  if (!gEditorActive) PruneReserveBoxTransfers();
  SetUnitStartValues();
  ApplyStrategicSettingDefaults();
  // Overwrites the plan numbers that the scenario carried. The draw comes before
  // ReseedRandomStreams, which PrepareMapAndAirForces calls later.
  for (std::uint8_t& plan : gGame.aiPlans) plan = RandomBelow(100);
  // Both steps change records for good: one erases retired leaders, the other zeroes the old
  // withdrawal fields. In the editor the designer's entries must stay as they were typed.
  if (!gEditorActive) {
    BringLeadersUpToDate();
    ScheduleWithdrawals();
  }
  RepairAirGroupPilots();
}

void PrepareMapAndAirForces() {
  // Comes first because it may erase outlying cities; RelinkCityAirBases below then works on the
  // cities that are left.
  SetCityStartValues();
  SetLinkedCrossingSeaZones();
  UpdatePilotCount();
  RepairHexsideBits();
  ReseedRandomStreams();
  RelinkCityAirBases();
  ClearLocationTurnCounters();
  RecountAllAirGroupPlanes();
  RefreshAirGroupPilotAverages();
  for (const Side side : kPlayingSides) SetAirGroupsUpgradeAllow(side, 0);
}

void ApplyOptions() {
  for (unit_s& unit : gUnits) {
    // Zero stands for a limit that was not set: a unit with 0 gets 100, while one with 80 keeps
    // 80. Empty records, whose type is 0, are passed over. This is done before the player's
    // options are applied, so they find the limit filled in.
    if (unit.type > 0 && unit.maxTOE == 0) unit.maxTOE = kFullToePercent;
  }
  ApplyNewGameOptions();
}

// Runs twice in a scenario's start: once while the opening turn is prepared, and again at the very
// end, to wipe what the events and other steps in between may have counted.
void ForgetHqChanges() {
  for (unit_s& unit : gUnits) unit.hqChange = 0;
}

void PrepareOpeningTurn() {
  SetHistoricalFrontValues();
  ResetAirGroupTurnStates();
  RemoveInvalidAirHqRecords();
  ForgetHqChanges();
  for (airGroup_s& group : gAirGroups) group.hqChange = 0;
  RebuildLeaderUnitLinks();
  // The recorded opening is for the computer to replay; a human records a new one.
  if (!gEditorActive && !gGame.IsComputerRun(gGame.side)) gRecordedScript.clear();
  GiveDepotsRailyards();
  AddMissingFactories();
  SetSupplyRequirementsOfBothSides();
  AlertSovietMobileReserves();
  ResetOffMapUnitsAfterLoad();
}

void EnterFirstTurn() {
  RebuildHexStacks();
  // The turn is 0 while units are unfrozen and the air parameters are set, and becomes 1
  // afterwards. Whatever reads gGame.turn inside these calls sees 0, so a step moved across either
  // assignment would see a different turn.
  gGame.turn = 0;
  UnfreezeNation3And5Units();
  for (const Side side : kPlayingSides) SetDefaultSideAirParams(side);
  ZoomToStartingLevel();
  gGame.turn = 1;
  // A server load has no player to show the map to, so the screen changes below are left out.
  if (gServerScenarioLoad) return;
  PutMapInFront();
  gFrontend->ClosePanel(kWindowScenarioList);
  gFrontend->CenterMapOnOwnForces();
}

void PrepareAirPlanning() {
  SetSupplyRequirementsOfBothSides();
  TraceDepotNetwork();
  RefreshAirBasesAfterLoad();
  gGame.airNight = false;
  gGame.airLight = kDaylight;
  gRecordedScriptCount = 0;
  gFrontend->PumpMessages();
  if (!gGame.airPhaseDone) gAirReviewMode = false;
  if (!gEditorActive) gGame.mapMode = MapMode::AirPlanning;
  CompactPilotRecords();
  CompactPlaneRecords();
  // Gives events and statistics a defined starting value, since TraceSupply in FinishSetUp runs
  // only after this whole set-up.
  for (unit_s& unit : gUnits) unit.inSupply = 1;
}

// The histories are cleared before the rebuild; the other way round, the new figures would be lost
// with the old.
void StartStatistics() {
  ClearMetricHistories();
  RebuildMetricsAfterLoad();
  EndMetricsPhase();
}

void WelcomePlayer() {
  if (!gGame.onlineGame) {
    gFrontend->SetCursor(MouseCursor::Wait);
    MakeGameFolder();
    gFrontend->SetCursor(MouseCursor::Arrow);
  }
  // A developer keeps the layers as they are. For others both are switched on here, in time for
  // CaptureAllSideUiStates to note them for each side.
  if (!gDeveloperMode) gShowVictoryLocations = gShowEnemyHexes = true;
}

}  // namespace

void SetUpScenarioStart(int fileVersion) {
  SetProgressValue(1);
  LayDataFilesOverScenario(fileVersion);

  SetProgressValue(20);
  ClearRunTimeState();
  ComputeProductionToDate();
  CatchUpWithScenarioDate();
  // Version 1117 is converted and 1118 is not. This has to precede RunGameEvents, so that the
  // events are run with converted tags.
  if (fileVersion < kFirstVersionWithEventTags) ConvertLegacyEventTags();

  SetProgressValue(40);
  PrepareTheaterBoxes();
  PrepareCommands();

  SetProgressValue(50);
  PrepareMapAndAirForces();

  SetProgressValue(60);
  ApplyOptions();
  PrepareOpeningTurn();

  SetProgressValue(80);
  EnterFirstTurn();
  PrepareAirPlanning();
  // Runs when air planning is ready but before the statistics start, so that changes made by the
  // events are part of the first figures.
  if (!gEditorActive) RunGameEvents(EventCheckPhase::ScenarioLoad);
  SetupEarlySovietUnits();
  RefreshUnitStrengthHistory();
  StartStatistics();
  if (!gEditorActive) WelcomePlayer();
  InitAiOpeningValues();

  SetProgressValue(100);
  gShowCombatDelays = true;
  // Follows GiveDepotsRailyards, so a yard of size 1 just added at a national source is enlarged
  // as well.
  if (gGame.victoryConditionType == VictoryConditionType::ShortScenario) ResizeNationalSourceRailyards();
  ScaleBuiltCountersAfterLoad();
  ForgetHqChanges();
  // Stands after the layers set above and in WelcomePlayer, so that every side's snapshot begins
  // with them.
  CaptureAllSideUiStates();
}

}  // namespace qv
