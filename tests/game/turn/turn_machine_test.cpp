/*
 * Drives the turn state machine through a small war and checks the side, turn, date, log and
 * windows it leaves behind. Some tests step RunGameState one state at a time, others let
 * EndTurnAtOnce run through to the next resting state. The results are read from globals such as
 * gGame and gLog and from the recording frontend, so what one call leaves there is what the next
 * one starts from. Two ends of turn make a full game turn: the Axis moves first, then the Soviet
 * side under the same turn number and date.
 */
#include "game/turn/turn_machine.h"

#include <gmock/gmock.h>

#include <array>

#include "game/air/planes.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/rules/move/undo.h"
#include "game/state/map_layers.h"
#include "game/turn/logistics_phase.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_rules.h"
#include "support/forces_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The first day of a short war between two divisions.
class TurnMachineTest : public ForcesTest {
 protected:
  // The border runs between x 14 and x 15, so the two divisions start in contact. Each side has a
  // national source depot and a high command behind its line. Turn 1 and 22 June 1941 belong
  // together: later tests rely on one week passing per turn from here.
  TurnMachineTest() {
    gGame.turn = 1;
    gGame.lastTurn = 10;
    gGame.mapLimits = {1, 0, 30, 20};
    gGame.productionUsage.fill(100);
    SetDate(1941, 6, 22);
    AddCostTables();
    AddNations();
    AddLand({1, 0}, {14, 19}, kSideAxis);
    AddLand({15, 0}, {29, 19}, kSideSoviet);
    AddDepot("Moscow", {25, 10}, kSideSoviet, kDepotNationalSource);
    AddDepot("Berlin", {5, 10}, kSideAxis, kDepotNationalSource);
    AddInfantryDivision(kSideAxis, {14, 10}, AddHq("OKH", kSideAxis, {6, 10}, kHqHighCommand));
    AddInfantryDivision(kSideSoviet, {15, 10}, AddHq("STAVKA", kSideSoviet, {24, 10}, kHqHighCommand));
  }

  // Compares the whole line, so a message that holds the text as a mere part does not count.
  static bool Logged(std::u16string_view text) {
    return std::ranges::any_of(gLog, [text](const log_s& entry) { return entry.text == text; });
  }

  TempGameFolder folder;
};

TEST_F(TurnMachineTest, EndingATurnGivesTheOtherSideItsLogisticsAndTheMap) {
  gUndoAllowed = true;
  gGame.airPhaseDone = true;
  gGame.gameState = GameState::EndRequested;
  // The last step repeats Play on purpose: once the new side has the map, running the machine
  // again must change nothing.
  for (GameState next : {GameState::EndOfTurn, GameState::TurnStart, GameState::Play, GameState::Play}) {
    RunGameState();
    EXPECT_EQ(gGame.gameState, next);
  }
  EXPECT_EQ(gGame.side, kSideSoviet);
  // The Soviet phase is the second half of turn 1. The number rises only when the Axis moves
  // again, as checked below.
  EXPECT_EQ(gGame.turn, 1);
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning);
  EXPECT_EQ(gGame.lossCause, LossCause::Combat);
  EXPECT_FALSE(gUndoAllowed || gGame.airPhaseDone || gGame.logisticsRunning || gGame.computerTurnActive);
  EXPECT_FALSE(gShowNoUnits || frontend.IsWindowOpen(kWindowAirExecution));
  EXPECT_EQ(frontend.phaseSteps.front(), u"Adjust Depot Trucks");
  EXPECT_EQ(frontend.phaseSteps.back(), u"End Of Logistics");
  EXPECT_THAT(frontend.phaseSteps, Contains(u"Set Weather"));
  EXPECT_TRUE(Logged(u"50000 trucks were mobilized"));
  EXPECT_TRUE(Logged(u"Soviet Misc.________0"));

  // Without this the Soviet steps would still be in the list, and the check that the Axis phase
  // sets no weather would fail.
  frontend.phaseSteps.clear();
  EndTurnAtOnce();
  EXPECT_EQ(gGame.side, kSideAxis);
  EXPECT_EQ(gGame.turn, 2);
  EXPECT_EQ(GetCurrentDate(), (Date{1941, 6, 29}));
  EXPECT_THAT(frontend.phaseSteps, Contains(u"Recruit Hiwis"));
  EXPECT_THAT(frontend.phaseSteps, Not(Contains(u"Set Weather")));
  EXPECT_FALSE(Logged(u"50000 trucks were mobilized")) << "each phase starts a new log";
}

// Whatever the last battle or air mission cost, the side whose turn begins finds none of it under "Last Action", on
// the ground or in the air: the logistics phase and the end of a turn each empty those tables. The totals keep it.
TEST_F(TurnMachineTest, LogisticsPhaseAndTurnEndEmptyEveryLastActionTable) {
  const ElementId squad = ElementOf(kSideSoviet, Arm::RifleSquad);
  const ElementId howitzer = ElementOf(kSideSoviet, Arm::Howitzer);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  // Lambdas without captures convert to plain function pointers, so both entries work on the
  // globals alone.
  const std::pair<const char*, void (*)()> moments[] = {
      {"the logistics phase", [] { RunLogisticsPhase(gGame.side); }},
      // Once the game is over no logistics phase runs, so here only the end of the turn can empty them.
      {"the end of a turn",
       [] {
         gGame.gameOver = true;
         EndTurnAtOnce();
       }},
  };
  // The squad lost, the howitzer damaged and the Yak shot down in an action of their own.
  const auto lastAction = [&] {
    return std::array{gGame.elementLosses.lastAction[kSideSoviet][squad],
                      gGame.damagedElementLedger[kSideSoviet][howitzer],
                      gGame.aircraftLosses.lastAction[kSideSoviet][yak]};
  };
  for (const auto& [moment, run] : moments) {
    SCOPED_TRACE(moment);
    ClearLastActionTables();  // a battle begins
    RecordElementLoss(0, 0, squad, kSideSoviet, Casualty::Killed, true);
    RecordElementDestroyed(howitzer, kSideSoviet, 0);
    CountAircraftLoss(yak, kSideSoviet, AircraftLossCause::AirCombat);
    // Proves that the tables held something, so the zeros below can only come from run().
    ASSERT_THAT(lastAction(), ElementsAre(1, 1, 1));
    run();
    EXPECT_THAT(lastAction(), ElementsAre(0, 0, 0));
  }
  // One Yak was lost in each of the two passes, and neither way of emptying the tables took it out
  // of the total.
  EXPECT_EQ(gGame.aircraftLosses.total[kSideSoviet][yak], 2);
}

TEST_F(TurnMachineTest, LendLeaseStartsWithTheFirstSovietPhaseOfAugust) {
  gGame.turn = 6;
  SetDate(1941, 7, 27);
  // The three phases are Soviet on 27 July, Axis on 3 August and Soviet on 3 August. The second
  // shows that the date alone is not enough: the delivery waits for the Soviet side.
  for (bool delivered : {false, false, true}) {
    EndTurnAtOnce();
    EXPECT_EQ(Logged(u"300 VEHICLES were added to the pool from Lend-Lease"), delivered);
  }
  EXPECT_EQ(GetCurrentDate(), (Date{1941, 8, 3}));
}

TEST_F(TurnMachineTest, DateAdvancesByAWeekUntilTheLastTurn) {
  // A leap year, a common year and a change of year: 26 February plus seven days is 4 March in
  // 1944 but 5 March in 1943.
  for (const auto& [from, to] : {std::pair<Date, Date>{{1944, 2, 26}, {1944, 3, 4}},
                                 {{1943, 2, 26}, {1943, 3, 5}},
                                 {{1941, 12, 28}, {1942, 1, 4}}}) {
    SetDate(from.year, from.month, from.day);
    AdvanceGameDate();
    EXPECT_EQ(GetCurrentDate(), to);
  }
  // On the last turn the date stands still, so it keeps the 4 January reached by the loop's last
  // pass.
  gGame.turn = gGame.lastTurn;
  AdvanceGameDate();
  EXPECT_EQ(GetCurrentDate(), (Date{1942, 1, 4}));
}

TEST_F(TurnMachineTest, ComputerSideMovesWithoutHandingOverTheMap) {
  gGame.options[kSideSoviet].computerRun = 1;
  EndTurnAtOnce();
  // The Soviet side has already moved here and its turn is ending. Two more steps, through
  // TurnStart to Play, give the map back to the Axis.
  EXPECT_EQ(gGame.gameState, GameState::EndOfTurn);
  RunGameState();
  RunGameState();
  EXPECT_EQ(gGame.side, kSideAxis);
  EXPECT_EQ(gGame.gameState, GameState::Play);
}

TEST_F(TurnMachineTest, TurnEndsOnceThoughTheUploadFails) {
  gGame.onlineGame = true;
  gGame.gameState = GameState::EndOfTurn;
  RunGameState();
  // The second step must not end the turn again: two changes of side would bring the Axis back.
  RunGameState();
  EXPECT_EQ(gGame.side, kSideSoviet);
}

TEST_F(TurnMachineTest, EmailGameWaitsForTheSaveScreen) {
  gGame.pbemGame = true;
  EndTurnAtOnce();
  EXPECT_EQ(gGame.gameState, GameState::PbemSave);
  EXPECT_TRUE(frontend.IsWindowOpen(kWindowSaveGame));
  EXPECT_EQ(frontend.phaseSteps.back(), u"PBEM Amphibious Operations");
}

TEST_F(TurnMachineTest, CampaignPassesTheInitiativeAndEndsOnItsLastTurn) {
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  gGame.lastTurn = 3;
  ApplyVictoryConditionDefaults();
  // Set after the defaults so that this date stands. The start and end are the same day, the 29
  // June that the second end of turn reaches.
  gVictoryConditions.initiativeSwitchStart = gVictoryConditions.initiativeSwitchEnd = {1941, 6, 29};
  EndTurnAtOnce();
  EndTurnAtOnce();
  EXPECT_TRUE(Logged(u"INITIATIVE SWITCHED TO SOVIET PLAYER"));
  EndTurnAtOnce();
  EXPECT_FALSE(gGame.gameOver);
  // The third end of turn still leaves the game running; this one closes it with the result
  // window, and no air execution window opens for another phase.
  EndTurnAtOnce();
  EXPECT_TRUE(frontend.IsWindowOpen(kWindowFinalResult));
  EXPECT_FALSE(frontend.IsWindowOpen(kWindowAirExecution));
  EXPECT_EQ(VictoryLevelName(FinalVictoryLevel()), u"Axis Minor Victory");
}

}  // namespace
}  // namespace qv
