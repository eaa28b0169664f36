// The Soviet computer's turn: its set-up and forces, the sub-driver that attacks or the list that holds, and its
// tail.
#include "game/ai/assists/depot_placement.h"
#include "game/ai/computer_turn.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/forces/city_air_defence.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/forces/soviet_artillery.h"
#include "game/ai/forces/soviet_infantry_formations.h"
#include "game/ai/forces/soviet_mobile_formations.h"
#include "game/ai/forces/soviet_rifle_units.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/forces/support_sharing.h"
#include "game/ai/forces/weak_units.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/sector_balancing.h"
#include "game/ai/grids.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/black_sea_landing.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/empty_hex_grab.h"
#include "game/ai/operations/exposed_evacuation.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/garrisons.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/hq_safety.h"
#include "game/ai/operations/hq_security.h"
#include "game/ai/operations/isolated_units.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/reserve_line.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/security_units.h"
#include "game/ai/operations/soviet_sub_driver.h"
#include "game/ai/operations/turn_drivers.h"
#include "game/ai/operations/turn_progress.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/operations/unit_clean_ups.h"
#include "game/ai/operations/unit_placement.h"
#include "game/ai/operations/unit_status_upkeep.h"
#include "game/ai/operations/weak_point_assaults.h"
#include "game/data/game_record.h"
#include "game/turn/phase_progress.h"

namespace qv {
namespace {

constexpr Side kSoviet = kSideSoviet;
// The scenario whose Soviet side always plays the driver's own list.
constexpr int kOwnListScenario = 106;

// Runs ahead of the first RefreshAIPlanB of the turn, so the plan is made with the released,
// withdrawn and newly placed units already where they belong.
void ExamineStartingPositions() {
  AnnounceAIPhase(1, u"Soviets examine starting positions", 3);
  ReleaseRefitBoxUnits(kSoviet);
  SendTopHQSupportToReserveBox(kSoviet);
  PickAssaultHQs(kSoviet);
  WithdrawSovietBrigadesToRefit();
  PlaceOffMapSovietBrigades();
  AlignSubUnitHQs();
  PlaceHqKind6UnitsNearFront(kSoviet);
}

// New formations, support and air defence, before any unit moves.
void BuildForces() {
  AssignSupportToCommands(kSoviet);
  SecureHQsOfSide();
  SetUnitMaxTOELevels();
  MarkSovietGuardsUnits();
  AssignSovietSupportUnits();
  UnloadSovietUnits();
  AddSupportToHQUnits(kSoviet);
  AssignSovietAAToCities();
  AssignAAUnitsToCities();
  AssignSovietSupportToFrontUnits();
  RaiseNewSovietRifleUnits();
  const bool historical = gGame.IsCampaign() && gGame.year < 1945;
  // On turn 1 the mobile and infantry formations are held back, while the ski battalions need just
  // a campaign before 1945. Outside that period new rifle units, raised above without a condition,
  // are still added.
  if (historical && gGame.turn > 1) {
    BuildSovietMobileFormations();
    BuildSovietInfantryFormations();
  }
  if (historical) BuildSovietSkiBattalions();
  DisbandStrandedType20Units(kSoviet);
  ShareTrucksWithActiveFronts();
}

// Shared by set A and the own list, which pass the percentage where their own phases end. A start
// of 52 shows 52, 60 and 66, a start of 46 shows 46, 54 and 60, so both stay below the 75 at which
// Tail goes on.
void Lines(int percent) {
  AnnounceAIPhase(40, u"Build Soviet Defense Line", percent);
  BuildDefenseLine();
  GarrisonFerryHexBanks(kSoviet);
  EvacuateExposedCityUnits();
  // The defence line and the evacuations have moved units, so the plan is refreshed before the
  // reserve line is laid behind them.
  RefreshAIPlanB(0);
  AnnounceAIPhase(42, u"Form Reserve Line", percent + 8);
  RunSovietLineShift();
  BuildReserveLine();
  RunSovietRefitCycle();
  AnnounceAIPhase(44, u"Secure HQ Units", percent + 14);
  SecureHQUnits();
}

// The list of the one scenario that does not hand the turn to a sub-driver.
void RunSovietOwnPhases() {
  // Replaces both sub-drivers and therefore repeats many of their phases. It never calls
  // SetAIPosture itself, and it refreshes the plan between groups of moves so that each group
  // works from current positions.
  AnnounceAIPhase(6, u"Set City Prime", 8);
  SetCityPriorities(kSoviet);
  AnnounceAIPhase(7, u"Soviet Army Strategic Moves", 12);
  MoveReserves(kSoviet);
  // The sectors were already split once in RunSovietAI; they are split again because the reserves
  // have moved since.
  SplitFrontSectorsToArmies();
  AnnounceAIPhase(8, u"Soviets move isolated units", 16);
  MoveIsolatedUnits(kSoviet);
  RunSovietRefitCycle();
  RefreshAIPlanB(0);
  AnnounceAIPhase(10, u"Organize Soviet Fronts", 22);
  RunSovietBlackSeaLanding();
  PrepareHoldFrontUnits();
  AnnounceAIPhase(12, u"Soviet Reaction Attacks", 26);
  RunReactionAttacks();
  AnnounceAIPhase(14, u"Assault Enemy Weak Points", 30);
  AssaultEnemyWeakPoints();
  GrabEmptyHexes(kSoviet, -1);
  OrganizeSovietCityFronts();
  PullSovietUnitsBackToLine();
  ReinforceKeyCities();
  AnnounceAIPhase(28, u"Move Security Units", 36);
  MoveSecurityUnits();
  AnnounceAIPhase(29, u"Soviets Attack Isolated Enemy", 38);
  AttackIsolatedUnits(kSoviet, kSideAxis);
  // The attacks on isolated units can have changed the line, so the front attacks get a fresh
  // plan.
  RefreshAIPlanB(0);
  AnnounceAIPhase(30, u"Soviet Front Attacks", 40);
  RunFrontAttacksByDate();
  AnnounceAIPhase(33, u"Grab Empty Hexes", 44);
  // This second pass can take hexes that the front attacks have left empty; the first one ran
  // before them.
  GrabEmptyHexes(kSoviet, -1);
  AnnounceAIPhase(35, u"Build Assault Fronts", 48);
  BuildAssaultFronts();
  RefreshAIPlanB(0);
  Lines(52);
}

void Tail() {
  // The alignment and the support step were both done at the start of the turn and are repeated
  // here, because units have since been raised, moved or given another HQ.
  AlignSubUnitHQs();
  AnnounceAIPhase(60, u"Add Support To HQ Units", 75);
  AddSupportToHQUnits(kSoviet);
  RebalanceSideArmies(kSoviet);
  AnnounceAIPhase(62, u"Evacuate Exposed Air Bases", 80);
  // From here on the steps tidy up air bases, spent units, HQs and depots. They follow all attacks
  // and line building, so they act on the positions in which the turn ends.
  EvacuateExposedAirBases();
  DisbandSpentUnits();
  MoveFrontHqsToCities();
  MoveHQsToDepotCities(kSoviet);
  RepairDepotsNearFront(kSoviet);
  ManageSovietDepots();
  SetStrategicMoveFractions(kSoviet);
}

}  // namespace

// Common preparation and a common tail enclose exactly one of three lists. The posture is read
// after the preparation, so what BeginAITurn and the later steps leave in gAIPosture decides
// between the sub-drivers.
void RunSovietAI() {
  // The local object lives until the function returns, so it spans every phase up to the closing
  // message.
  const ProgressPanel progress;
  gAIInfluenceMode = 2;
  BeginAITurn(kSoviet, u"Starting Soviet AI");
  ExamineStartingPositions();
  BuildForces();
  // The plan comes after the forces are built, so that it counts the new units, and before the
  // sectors are split, which needs its fronts.
  RefreshAIPlanB(0);
  SetFrontOperationModes();
  if (gGame.turn == 1) {
    AnnounceAIPhase(2, u"Soviet Unit Moves", 6);
    PlayRecordedScriptOnce();
  }
  // The fronts that the re-planning made give their sectors to free armies.
  SplitFrontSectorsToArmies();
  // The scenario is tested first, so its own list runs at any posture. Elsewhere a posture of 0
  // leads to set A and one of 1 to set B, which can still hand over to set A itself.
  if (gGame.scenarioAiId == kOwnListScenario) {
    RunSovietOwnPhases();
  } else if (gAIPosture >= 1) {
    RunSovietAIPhaseSetB();
  } else {
    RunSovietAIPhaseSetA();
  }
  // Whichever list ran, the line is evened out after it.
  ConsolidateFrontPoints(0);
  // Points are filled after the consolidation, which can itself change where units stand.
  FillEmptyFrontPoints();
  Tail();
  FinishAITurn(kSoviet, u"End of Soviet AI Turn");
}

// Reached straight from RunSovietAI or from the middle of set B. In the second case the priority
// attacks, landings and scripted operations have already run, so this list must cope with units
// that have spent their moves.
void RunSovietAIPhaseSetA() {
  AnnounceAIPhase(20, u"Soviets Garrison Urban Areas", 20);
  OrganizeSovietCityFronts();
  AnnounceAIPhase(22, u"Grab Empty Hexes", 26);
  GrabEmptyHexes(kSoviet, -1);
  GarrisonCity1623FromKurland(kSoviet);
  ReinforceKeyCities();
  AnnounceAIPhase(24, u"Move Security Units", 32);
  MoveSecurityUnits();
  // The plan is refreshed on both sides of the front attacks: first to take in the garrison and
  // security moves, then to give the defence line the ground as the fighting left it.
  RefreshAIPlanB(0);
  AnnounceAIPhase(26, u"Soviet Front Attacks", 38);
  RunFrontAttacksByDate();
  RefreshAIPlanB(0);
  Lines(46);
  // When set B handed over the turn this has run once already; the repeat covers key cities whose
  // units were moved by the phases between.
  GarrisonSovietKeyCities();
}

}  // namespace qv
