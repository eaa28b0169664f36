// The Axis computer's turn: its set-up, one of its two phase lists (attacking or holding) and its tail.
#include "game/ai/computer_turn.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/forces/axis_support.h"
#include "game/ai/forces/city_air_defence.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/forces/weak_units.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/front/sector_balancing.h"
#include "game/ai/grids.h"
#include "game/ai/operations/army_objective_chains.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/axis_army_orders.h"
#include "game/ai/operations/axis_depots.h"
#include "game/ai/operations/axis_group_operations.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_chain.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/exposed_evacuation.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/garrisons.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/hq_safety.h"
#include "game/ai/operations/hq_security.h"
#include "game/ai/operations/isolated_units.h"
#include "game/ai/operations/opening_moves.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/reserve_line.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/security_units.h"
#include "game/ai/operations/sieges.h"
#include "game/ai/operations/soviet_sub_driver.h"
#include "game/ai/operations/turn_drivers.h"
#include "game/ai/operations/turn_progress.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/operations/unit_clean_ups.h"
#include "game/ai/operations/unit_placement.h"
#include "game/ai/operations/unit_status_upkeep.h"
#include "game/ai/operations/weak_point_assaults.h"
#include "game/ai/unit_values.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/phase_progress.h"

namespace qv {
namespace {

constexpr Side kAxis = kSideAxis;
// The scenarios that know the Sea of Azov hold, and the one that also plays its opening from a list.
constexpr int kAzovScenario = 104;
constexpr int kScriptedOpeningScenario = 108;
constexpr int kScriptedOpeningTurns = 6;
// From the winter of 1942 the Axis weighs the enemy's reach more heavily.
constexpr int kNormalInfluenceMode = 2;
constexpr int kLateWarInfluenceMode = 10;

void RefreshStrengthsAndInfluence() {
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(kAxis, 0, kAxis);
}

// The forces are put in order before any unit moves.
void SetUpForces() {
  SecureHQsOfSide();
  SetUnitMaxTOELevels();
  ReleaseRefitBoxUnits(kAxis);
  SendTopHQSupportToReserveBox(kAxis);
  PickAssaultHQs(kAxis);
  AlignSubUnitHQs();
  AssignAxisFlakToCities();
  RefreshStrengthsAndInfluence();
  AssignAxisSupportBattalions();
  ManageWeakUnits();
  DisbandStrandedType20Units(kAxis);
  ShareTrucksWithActiveFronts();
}

// Turn 1 plays the recorded script in every scenario. Scenario 108 then adds its own opening: list
// A on turn 1, list B on turn 2 and list A again on turns 3 to 6. From turn 7 it only holds its
// listed units, as scenario 104 does throughout.
void ScriptedMoves() {
  if (gGame.turn == 1) {
    AnnounceAIPhase(2, u"Axis Unit Moves", 4);
    PlayRecordedScriptOnce();
  }
  const int aiId = gGame.scenarioAiId;
  if (aiId == kAzovScenario || aiId == kScriptedOpeningScenario) HoldListedAxisUnits();
  if (aiId == kScriptedOpeningScenario && gGame.turn <= kScriptedOpeningTurns) {
    if (gGame.turn == 2) {
      RunScriptedOpeningMovesB();
    } else {
      RunScriptedOpeningMovesA();
    }
  }
}

// `percent` is where this stretch starts on the progress display, since the two phase lists reach
// it at different points: the holding turn shows 15 and 20, the attacking turn 18 and 23.
void SiegesAndReserves(int percent) {
  PlaceHqKind6UnitsNearFront(kAxis);
  AnnounceAIPhase(8, u"Axis Siege Ops", percent);
  RunAxisSiegeOps();
  // The sieges may have moved units, so the plan is renewed before the reserves are sent out.
  RefreshAIPlanA(0);
  AnnounceAIPhase(9, u"Move Axis Reserves", percent + 5);
  MoveReserves(kAxis);
}

void IsolatedUnits(int percent) {
  AnnounceAIPhase(10, u"Axis move isolated units", percent);
  MoveIsolatedUnits(kAxis);
  AnnounceAIPhase(11, u"Axis Attack Isolated Units", percent + 4);
  AttackIsolatedUnits(kAxis, kSideSoviet);
}

// Only the holding turn runs these; the attacking turn goes from the reserves straight to the
// isolated units.
void OrganizeFronts() {
  ShowPhaseProgress(u"Organize Axis Fronts", 30);
  AxisHoldCity2With9thArmy();
  AxisHoldCity11With4thPanzerArmy();
  AxisHoldCity880With6thArmy();
  AxisHoldCity17With3rdPanzerArmy();
  AxisHoldCity1330With9thArmy();
  AxisHoldCity1326With9thArmy();
  AxisHoldCity1118With17thArmy();
  AxisHoldCity9With6thArmy();
  AxisHoldCity1538Line();
}

void ReactionsAndLineShift() {
  AnnounceAIPhase(14, u"Axis Reaction Attacks", 40);
  RunReactionAttacks();
  // The line shift and the filling of points work from a plan made after the reaction attacks, not
  // before them.
  RefreshAIPlanA(0);
  AnnounceAIPhase(15, u"Axis LineShift", 45);
  RunAxisLineShift();
  ConsolidateFrontPoints(0);
  FillEmptyFrontPoints();
  FillEmptyFrontPointRuns();
}

void Lines() {
  // This narrow sweep moves only units on hexes they must leave, before the lines are built. It
  // also takes the remaining moves from garrisons of ports near the enemy, so they have none when
  // the defence line starts. The wide sweep at the end can pick up only units that still have
  // moves after both lines.
  AxisManFrontPoints(true);
  AnnounceAIPhase(18, u"Build Axis Defense Line", 55);
  BuildDefenseLine();
  GarrisonFerryHexBanks(kAxis);
  RefreshAIPlanA(0);
  // The re-planning pass leaves the network flood of its own searches; the reserve line holds only the points that
  // the network reaches from the safest city, as the defence line found it.
  FloodFromSafestSourceCity(kAxis);
  AnnounceAIPhase(20, u"Build Axis Reserve Line", 60);
  BuildReserveLine();
  AxisManFrontPoints(false);
}

// Used by the holding turn alone. The attacking turn moves its security units itself and leaves
// the HQs to Tail, which secures them again after either list.
void Security(int percent) {
  AnnounceAIPhase(22, u"Secure HQ Units", percent);
  SecureHQUnits();
  ReinforceKeyCities();
  AnnounceAIPhase(23, u"Move Security Units", percent + 3);
  MoveSecurityUnits();
}

// The Axis turn while it holds.
void RunAxisHoldingPhases() {
  AnnounceAIPhase(6, u"Set City Prim", 10);
  SetCityPriorities(kAxis);
  RunRomanianArmyOps();
  SiegesAndReserves(15);
  OrganizeFronts();
  IsolatedUnits(32);
  ReactionsAndLineShift();
  Lines();
  Security(65);
}

// Each panzer division on the map that is short of tanks gets a battalion.
void AssignPanzerBattalions() {
  for (UnitId id : CountedUnitIds()) {
    // Chosen by name, not by unit type, so any Axis unit on the map with these words in its name
    // is passed on. The loop itself does not look at tank numbers.
    if (gUnits[id].player == kAxis && IsUnitOnMap(id) && UnitNameContains(id, "Panzer Division")) {
      AttachPanzerBattalionToDivision(id);
    }
  }
}

// Runs after both kinds of turn. Weak units, sub-unit HQs, support battalions, stranded units and
// trucks were already dealt with in SetUpForces, and are gone over again because the phases in
// between have moved and fought with the units.
void Tail() {
  AnnounceAIPhase(26, u"Axis Rail Repair", 72);
  RepairDepotsNearFront(kAxis);
  // Placed after the moves because front depots are chosen from the front points in contact with
  // the enemy and rear ones by the distance to it.
  ManageAxisDepots();
  ManageWeakUnits();
  AnnounceAIPhase(27, u"Secure HQ Units", 75);
  SecureHQUnits();
  AnnounceAIPhase(28, u"Evacuate Exposed Air Bases", 78);
  EvacuateExposedAirBases();
  AlignSubUnitHQs();
  AnnounceAIPhase(29, u"Add Support To HQ Units", 82);
  AddSupportToHQUnits(kAxis);
  RebalanceSideArmies(kAxis);
  AssignPanzerBattalions();
  AssignAxisSupportBattalions();
  LandSeaborneUnits();
  MergeWeakUnitsInHex();
  TrimRomanianHQs();
  AxisOrganizeOKHDefence();
  MoveFrontHqsToCities();
  MoveHQsToDepotCities(kAxis);
  DisbandStrandedType20Units(kAxis);
  ShareTrucksWithActiveFronts();
  SetStrategicMoveFractions(kAxis);
  SelectCommonHQOfGroupStacks();
}

}  // namespace

void RunAxisAI() {
  const ProgressPanel progress;
  DisbandLateWarAxisUnits();
  // Set before SetUpForces, which builds the influence maps. The last day of November 1942 still
  // gives 2, the first of December gives 10.
  gAIInfluenceMode = DateIsBefore(1942, 12, 1) ? kNormalInfluenceMode : kLateWarInfluenceMode;
  BeginAITurn(kAxis, u"Starting Axis AI");
  SetUpForces();
  RefreshAIPlanA(0);
  SetFrontOperationModes();
  ScriptedMoves();
  // Posture 1 is enough for the attacking turn, but the group operations ask for more than 1
  // before they attack a port that fails the trace test.
  if (gAIPosture >= 1) {
    RunAxisAIPhaseSetB();
  } else {
    RunAxisHoldingPhases();
  }
  Tail();
  // Cleared so that the next turn does not start with a point left over from this one.
  gLastUnfilledFrontPoint = {};
  FinishAITurn(kAxis, u"End of Axis AI Turn");
}

void RunAxisAIPhaseSetB() {
  AnnounceAIPhase(5, u"Running priority attacks 1", 8);
  RunPriorityAttacks();
  if (DateIsBefore(1941, 9, 1)) RunAxisArmyObjectiveChains();
  RefreshAIPlanA(0);
  AnnounceAIPhase(6, u"Move Security Units 1", 12);
  // The operations do nothing unless the flag is 1, and each then checks its own closing date. In
  // 1943 only the IX Rum. and VIII Hun. Corps still run.
  RunAxisGroupOperations(1);
  AnnounceAIPhase(7, u"Assault Enemy Weak Points 1", 14);
  AssaultEnemyWeakPoints();
  RunRomanianArmyOps();
  SiegesAndReserves(18);
  IsolatedUnits(28);
  ReactionsAndLineShift();
  // The line shift has already consolidated and filled the front points. As the front line is now
  // formed anew from a fresh plan, both steps are repeated before the defence and reserve lines
  // build on it.
  RefreshAIPlanA(0);
  FormFrontLine(kAxis);
  ConsolidateFrontPoints(0);
  FillEmptyFrontPoints();
  PullExposedUnitsBack(kAxis);
  Lines();
  AnnounceAIPhase(24, u"Move Security Units 2", 68);
  MoveSecurityUnits();
}

}  // namespace qv
