/*
 * Runs the logistics phase of one side from start to finish as a fixed sequence of steps.
 * RunLogisticsPhase first settles what the enemy's turn left behind, then RunAnnouncedSteps leads
 * through the groups of steps under a progress panel, and the close prepares the air planning
 * mode. The steps hand results to one another through global state such as the supply traces, the
 * cause of losses and the map mode, so their order matters. Turn 0 skips the weekly work, and a
 * sudden victory ends the phase before the main steps.
 */
#include "game/turn/logistics_phase.h"

#include "engine/scoped_value.h"
#include "game/ai/hex_values.h"
#include "game/air/missions.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/stat_counters.h"
#include "game/data/weather.h"
#include "game/events/event_run.h"
#include "game/frontend.h"
#include "game/metrics/metrics.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/command/command_load.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/move/path_search.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_turn.h"
#include "game/turn/economy/factory_growth.h"
#include "game/turn/economy/outside_aid.h"
#include "game/turn/economy/production_totals.h"
#include "game/turn/freight/freight_report.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/housekeeping.h"
#include "game/turn/manpower_reports.h"
#include "game/turn/phase_progress.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/steps/command_links.h"
#include "game/turn/steps/map_rounds.h"
#include "game/turn/steps/phase_reports.h"
#include "game/turn/steps/pool_flows.h"
#include "game/turn/steps/truck_flows.h"
#include "game/turn/steps/unit_rounds.h"
#include "game/turn/supply/armament_pool.h"
#include "game/turn/supply/element_upgrades.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/supply_phase.h"
#include "game/turn/supply/toe_upgrades.h"
#include "game/turn/supply/unit_training.h"
#include "game/turn/turn_logs.h"
#include "game/turn/units/arrivals.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/units/fatigue.h"
#include "game/turn/units/forts.h"
#include "game/turn/units/land_recon.h"
#include "game/turn/units/leader_attrition.h"
#include "game/turn/units/offset_moves.h"
#include "game/turn/units/partisans.h"
#include "game/turn/units/preparation.h"
#include "game/turn/units/recovery.h"
#include "game/turn/units/supply_states.h"
#include "game/turn/units/surrender.h"
#include "game/turn/units/withdrawals.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kAmpleSeaTransport = 9'999'999;

// No step starts from freight that the one before it let overflow.
void Announce(std::u16string_view step, int percent = kKeepProgressPercent) {
  ResetOverflowedFreight();
  ShowPhaseProgress(step, percent);
}

// The side passed in is the one whose phase begins. Water control and combat preparation are
// settled for its opponent, export ports for the side itself.
void SettleTheEnemysTurn(Side side) {
  const Side enemy = OtherSide(side);
  EvictUnitsFromTerrain15();
  MarkPortWaterControl(enemy);
  ReleaseMapUnitsFromCities();
  RaiseCombatPreparation(enemy);
  SetTheaterBoxSupplyPriorities();
  StockExportPorts(side);
}

void OpenTheBooks(Side side) {
  ClearBattleDelays();
  SideFuelTotal(side);
  ReturnUsedTrucksToBoxes(side);
  gGame.newLocationsThisTurn = 0;
  OpenFreightLedger(side);
  RecordUnitNeedsAtPhaseStart(side);
  ThawUnitsNearEnemy(side);
  // Purged before the events run, so that what they log is not swept away with last turn's
  // entries.
  PurgeGameLog(LogCategory::Free);
  RunGameEvents(EventCheckPhase::LogisticsStart);
  // Events due at any logistics start come first, then those tied to this side's own.
  RunGameEvents(side == kSideAxis ? EventCheckPhase::AxisLogisticsStart : EventCheckPhase::SovietLogisticsStart);
}

void RunOpeningSteps(Side side) {
  UpgradeLightWeaponsInPool();
  Announce(u"Adjust Depot Trucks", 2);
  AdjustDepotTrucks(side);
  SideFuelTotal(side);
  Announce(u"Supply Truck Attrition", 4);
  ApplySupplyTruckAttrition(side);
  RepairHigherHqs();
  MarkLuftwaffeAirBases();
  EvacuateLostAirBases();
  // Stays in force through the weekly steps, until SettleTheFront switches it for the surrender
  // check.
  gGame.lossCause = LossCause::Attrition;
  if (gDeveloperMode) WriteDebugLogFile();
  ResetTurnTallies(side);
  LogVersionBanner();
  WriteManpowerPoolReport(u"BEGINNING OF LOGISTICS");
  gFrontend->KeepAlive();
}

// It is the side that has just moved that digs in, with the movement that it left unused.
void BuildForts(Side builder) {
  // Cleared before and after, so the points cover this one round of building and nothing carries
  // over into later steps.
  ClearFortPointsBuilt();
  Announce(u"Units Build Forts", 8);
  // Reset once for both builders: the units and the population add to the same turn's tonnage.
  gGame.fortTonsUsed[builder] = 0;
  UnitsBuildForts(builder);
  Announce(u"Population Build Forts", 10);
  PopulationBuildForts(builder);
  ClearFortPointsBuilt();
}

void RunCommonSteps(Side side) {
  Announce(u"Resolve Leader Conflict", 6);
  ResolveLeaderConflicts();
  BuildForts(OtherSide(side));
  AppointMissingLeaders();
  Announce(u"Clear Player Battles", 12);
  ClearPlayerBattles(side);
  Announce(u"Remove Units Disruption", 14);
  RemoveUnitsDisruption(side);
  // The network is traced before the theater boxes take their turn, after the leaders, forts and
  // disruption have been dealt with.
  TraceSupplyNetwork();
  gFrontend->KeepAlive();
  RunTheaterBoxTurn(side);
}

void RunAxisSteps() {
  MergePanzerBattalions();
  MoveReturnsIntoPools();
  KeepSpainAndSwitzerlandNeutral();
  Announce(u"Recruit Hiwis", 17);
  RecruitHiwis();
  Announce(u"Scrap Obsolete Pools", 18);
  ScrapObsoletePools();
  SendArmamentsToAxisAllies();
}

// These include what happens once a week for both sides.
void RunSovietSteps() {
  ThawOdessaDistrictIfInvaded();
  Announce(u"Set Weather", 20);
  // The saved fronts belong to the old weather and are dropped before the new weather is set.
  gWeather.savedFrontsValid.clear();
  SetWeather();
  Announce(u"Mobilize Soviet Trucks");
  MobilizeSovietTrucks();
  Announce(u"Convert To Guards", 22);
  SovietGuardsPromotions();
  Announce(u"Disband Soviet Corps HQ");
  DisbandSovietCorpsHqs();
  Announce(u"Lend Lease Delivery");
  DeliverLendLease();
  Announce(u"Train New Pilots", 24);
  AddTrainedPilots();
}

void RunCommandSteps(Side side) {
  Announce(u"Withdraw Air Groups", 25);
  WithdrawAirGroups(side);
  // Reckoned after the air groups have been withdrawn; SettleTheOrderOfBattle does it again once
  // empty units are gone.
  UpdateHqCommandLoads();
  Announce(u"Reset HQ Morale", 26);
  ResetHqMorale(side);
  Announce(u"Add Admin Points", 27);
  AddAdminPoints(side);
  Announce(u"Leader Attrition", 28);
  LeaderAttrition(side);
}

void RunMapSteps(Side side) {
  Announce(u"Auto Offset Moves", 29);
  AutoOffsetMoves();
  Announce(u"Reset Hex Ownership", 30);
  ResetHexOwnership();
  UpdateAmphibiousPreparation(side);
  UpdateAirbornePreparation(side);
  Announce(u"Naval Transport Attrition", 31);
  CheckAmphibiousTaskForces(side);
  Announce(u"Fort Attrition", 32);
  ApplyFortAttrition(side);
  // Hex ownership and forts have just changed, so routes cached earlier may no longer hold for the
  // steps that follow.
  ClearPathCaches();
}

void RunArrivalsAndUpgrades(Side side) {
  Announce(u"Reduce Unit Delays", 33);
  ProcessArrivalsAndFrozenUnits(side);
  // Follows the arrivals, so that units which have just come in are checked for a valid higher HQ
  // too.
  RepairHqAttachments();
  Announce(u"Upgrade Units TOE(OB)", 34);
  UpgradeUnitsToe(side);
  AddMissingToeSlots(side);
  Announce(u"Upgrade Ground Elements", 35);
  UpgradeGroundElements(side);
  Announce(u"Upgrade Aircraft", 36);
  UpgradeAirGroupPlanes(side);
  // Done after the upgrades and again after the swaps, because either can leave foreign aircraft
  // to hand back.
  ReturnForeignAircraftToNationPools();
  Announce(u"Swap Aircraft", 37);
  SwapAirGroupPlanes(side);
  ReturnForeignAircraftToNationPools();
  Announce(u"Upgrade Production", 38);
  UpgradeProduction(side);
  Announce(u"Expand Production", 39);
  ExpandProduction(side);
}

void RunWearAndRecovery(Side side) {
  Announce(u"Remove Temporary Motorization", 40);
  RemoveTemporaryMotorization(side);
  gFrontend->KeepAlive();
  // Passes true here, before the supply move; RunReturnsToPools calls it again with false when the
  // move is over.
  SetAllUnitsSupplyRequirement(side, true);
  RebuildHexStacks();
  // New fatigue is added before the reduction, so the week's recovery also works on what was just
  // gained.
  Announce(u"Add Unit Fatigue", 41);
  AddUnitFatigue(side);
  Announce(u"Unit Fatigue Reduction", 42);
  ReduceUnitFatigue(side);
  RepairInfantryWithSupportSquads();
  Announce(u"Compress pilot database", 42);
  CompactPilotRecords();
  Announce(u"Compress plane database", 43);
  CompactPlaneRecords();
}

void RepairRailLines(Side side) {
  // The rail mode lasts only to the end of this function, when the old mode comes back on its own.
  // The depot network has to be traced after the switch to be traced in rail mode.
  const ScopedValue byRail(gGame.mapMode, MapMode::Rail);
  TraceDepotNetwork();
  Announce(u"Rail Repair", 47);
  ReopenRepairedRail(side);
  RailRepair(side);
}

void RunRepairs(Side side) {
  const LocationList locations;
  Announce(u"Recall construction units", 43);
  RecallConstructionUnits(side);
  Announce(u"Priority Factory Repair", 43);
  // Traced ahead of the factory, depot and air base repairs, and traced again for rail in
  // RepairRailLines.
  TraceDepotNetwork();
  RepairPriorityFactories(side);
  Announce(u"Repair Depots", 44);
  RepairSideDepots(side);
  Announce(u"Repair Air Bases", 45);
  RepairSideAirBases(side);
  Announce(u"Repair Factories", 46);
  RepairCityFactories(side);
  RepairRailLines(side);
  // The mode is back to what it was and rail may have reopened, so the supply network is traced
  // afresh for the supply move.
  TraceSupplyNetwork();
}

void RunSupplyMove(Side side) {
  const LocationList locations;
  WriteManpowerPoolReport(u"BEFORE SUPPLY MOVE");
  SideFuelTotal(side);
  RunSupplyAndProductionPhase(side);
  SideFuelTotal(side);
  Announce(u"Rail Repair", 87);
  // A second round, after the supply move; the first ran in RunRepairs. This one runs outside the
  // rail mode.
  RailRepair(side);
  WriteManpowerPoolReport(u"AFTER SUPPLY MOVE");
  if (side == kSideAxis) {
    Announce(u"Convert Non-German Production", 88);
    ConvertNonGermanProduction();
  } else {
    // The side named is the Axis although this branch belongs to the Soviet phase.
    RunPartisanUprisings(kSideAxis);
    Announce(u"Convert W Allies Pools", 88);
    GatherWesternAlliedTrucks();
  }
}

void RunWithdrawalsAndSwaps(Side side) {
  // The manpower reports stand in pairs around the withdrawals and the swap, so a change in the
  // pools can be laid to one step. Keep each pair tight around its step.
  WriteManpowerPoolReport(u"BEFORE WITHDRAW");
  Announce(u"Withdraw Units", 89);
  WithdrawUnits(side);
  WriteManpowerPoolReport(u"AFTER WITHDRAW");
  WriteManpowerPoolReport(u"BEFORE SWAP");
  gFrontend->KeepAlive();
  Announce(u"Swap Ground Elements", 91);
  SwapGroundElements(side);
  WriteManpowerPoolReport(u"AFTER SWAP");
}

void RunReturnsToPools(Side side) {
  // Records the pool as it stands before idle trucks are returned to it; taken later, the figure
  // could include them.
  gGame.truckPoolValue = AdjustType108Pool(side, 0);
  Announce(u"Set All Units Supply Requirement", 93);
  SetAllUnitsSupplyRequirement(side, false);
  ReturnIdleTrucksToPool(side);
  RepairDamagedTrucks(side);
  Announce(u"Move Support Units", 94);
  MoveSupportUnits(side);
  Announce(u"Recover Disabled Manpower", 95);
  RecoverDisabledManpower(side);
}

// The work of a week that has passed, which the set-up turn lacks.
void RunWeeklySteps(Side side) {
  // Arrivals and upgrades come first, so that new units and new equipment are there when needs are
  // set and supply moves. Returns to the pools come last, when supply and withdrawals have taken
  // what they want.
  RunArrivalsAndUpgrades(side);
  RunWearAndRecovery(side);
  gGame.seaTransportCapacity = kAmpleSeaTransport;
  RunRepairs(side);
  RunSupplyMove(side);
  RunWithdrawalsAndSwaps(side);
  RunReturnsToPools(side);
}

void SettleTheFront(Side side) {
  Announce(u"Auto Land Recon", 96);
  AutoLandRecon();
  Announce(u"Set Off Rail Values", 97);
  // The depot network and the units' hex states are refreshed before the surrender check, as
  // repairs, withdrawals and recon have run since the last trace.
  TraceDepotNetwork();
  RefreshUnitHexStates(side, true);
  // Losses booked during the check count as surrender. The cause must go back to attrition
  // straight afterwards, or later steps would book theirs under it.
  gGame.lossCause = LossCause::Surrender;
  Announce(u"Check Unit Surrender", 98);
  CheckUnitSurrender(side);
  gGame.lossCause = LossCause::Attrition;
  Announce(u"Rally Routed Units", 98);
  // Rallying follows the surrender check, so a routed unit faces that check before it can recover.
  RallyRoutedUnits(side);
  Announce(u"Take Control Of Rear Areas", 98);
  RearAreaCapture(side);
}

void SettleTheOrderOfBattle(Side side) {
  Announce(u"Promote Leaders", 98);
  LeaderPromotionCheck(side);
  LeaderRatingImprovements(side);
  Announce(u"Change Leaders", 99);
  LeaderPurgeCheck(side);
  Announce(u"Remove Empty Units", 99);
  DisbandEmptyUnits(side);
  AutoOffsetMoves();
  // Disbanding has just removed units, so the loads worked out in RunCommandSteps may be out of
  // date.
  UpdateHqCommandLoads();
  ClearTurnMarks(side);
  // Attachments are repaired once more before the units are activated, since much has changed
  // since the arrivals.
  RepairHqAttachments();
  ActivateUnits(side);
}

bool ArePlayersApart() { return gGame.pbemGame || gGame.onlineGame; }

void CloseTheBooks(Side side) {
  Announce(u"Add Victory Control Points");
  AddVictoryControlPoints();
  ReturnBoxTrucksToPool(side);
  ReturnExcessUnitSupplies();
  WriteArmyFreightReport();
  LogLossSummary();
  RebuildHexStacks();
  ClearLastActionTables();
  // Leaves combat as the standing cause for whatever follows the phase.
  gGame.lossCause = LossCause::Combat;
  ApplySeaInterdiction();
  Announce(u"End Of Logistics", 100);
  WriteManpowerPoolReport(u"END OF LOGISTICS");
  // Where the players are apart, this is the opponent's machine: the report is written when the turn is loaded.
  if (gDeveloperMode || (!ArePlayersApart() && !gGame.IsComputerRun(side))) WriteEventLogFile();
  // Traced again before the units are updated, because the last trace dates from the repairs.
  TraceSupplyNetwork();
  UpdateSupplyOfTracedUnits();
}

// False when the game ended before any step had run.
bool RunAnnouncedSteps(Side side) {
  ProgressPanel panel;
  OpenTheBooks(side);
  // The check comes after the opening events, so what they change can still decide the game. On a
  // win the panel is closed and the caller drops the rest of the phase.
  if (CheckSuddenVictory()) {
    panel.Close();
    return false;
  }
  RunOpeningSteps(side);
  RunCommonSteps(side);
  if (side == kSideAxis) {
    RunAxisSteps();
  } else if (gGame.turn > 0) {
    // The set-up turn has no weather or lend-lease step; the hexes get their first owners instead.
    RunSovietSteps();
  } else {
    SetInitialHexOwnership();
  }
  RunCommandSteps(side);
  RunMapSteps(side);
  if (gGame.turn > 0) RunWeeklySteps(side);
  SettleTheFront(side);
  SettleTheOrderOfBattle(side);
  CloseTheBooks(side);
  panel.Close();
  return true;
}

}  // namespace

void RunLogisticsPhase(Side side) {
  // A finished game is left untouched: no statistics are cleared and no step runs.
  if (gGame.gameOver) return;
  // The map now shows what the new side knows, but the old side's player is still watching.
  const ScopedValue hideUnits(gShowNoUnits, true);
  ClearTurnStatistics();
  gFrontend->CloseAllSoundChannels();
  const std::uint32_t start = gFrontend->Milliseconds();

  // The side's new week of air execution is still to come.
  gAirExecutionDone = false;
  SettleTheEnemysTurn(side);
  // An early end leaves the map mode and the counters as they are; the hidden units come back by
  // themselves when the scope closes.
  if (!RunAnnouncedSteps(side)) return;
  LogExecutionTime(u"Supply Phase", start);

  if (ArePlayersApart()) {
    Announce(u"PBEM Amphibious Operations");
    // Reset before the pending landings are carried out, and only when the players are apart.
    gGame.airPhaseDone = false;
    ExecutePendingLandings();
  }
  CapCityStores();
  ClearLocationTurnCounters();
  gGame.reportedProduction = ProductionCategoryTotal(kCategoryInfantry, side);
  EndMetricsPhase();
  gGame.mapMode = MapMode::AirPlanning;
  // Cleared at both ends, so the phase starts from zero and leaves none of its own counts to the
  // air planning that follows.
  ClearTurnStatistics();
}

}  // namespace qv
