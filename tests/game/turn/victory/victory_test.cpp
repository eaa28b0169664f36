/*
 * Checks how victory points are counted, when a sudden victory or loss ends the game, how the
 * initiative changes hands and how the conditions are saved. The fixture builds a small map with
 * three cities, applies the default conditions and then lists two victory cities of its own. A
 * test changes dates, owners or lists and calls a rule, which leaves its outcome in
 * gVictoryConditions, gGame or the log. Saved and Load carry the conditions through bytes and
 * back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/log/game_log.h"
#include "game/save/byte_stream.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"
#include "game/turn/victory/victory_save.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A campaign in which the Axis has the initiative and holds Berlin and Minsk (100 points), but not Moscow (30).
class VictoryTest : public GameTest {
 protected:
  VictoryTest() {
    gGame.victoryConditionType = VictoryConditionType::Campaign;
    gGame.lastTurn = 220;
    AddLand({1, 1}, {20, 20}, kSideAxis);
    minsk = AddCity("Minsk", {5, 5}, kSideAxis);
    // Later tests change Berlin's owner through kCityBerlin, so the order of the AddCity calls
    // must give it that id. ASSERT_EQ cannot be used in a constructor, hence EXPECT_EQ.
    EXPECT_EQ(AddCity("Berlin", {2, 2}, kSideAxis), kCityBerlin);
    moscow = AddCity("Moscow", {9, 9}, kSideSoviet);
    ApplyVictoryConditionDefaults();
    // Set after the defaults, so that exactly these two cities count.
    conditions.victoryCities = {{.city = minsk, .vp = 100}, {.city = moscow, .vp = 30, .axisTargetTurn = 20}};
  }

  static std::vector<std::uint8_t> Saved() {
    ByteWriter out;
    WriteVictoryConditions(out);
    return {out.Bytes().begin(), out.Bytes().end()};
  }

  static bool Load(const std::vector<std::uint8_t>& bytes) {
    ByteReader in(bytes);
    return ReadVictoryConditions(in);
  }

  // An alias of the global that the rules read, not a copy.
  victoryConditions_c& conditions = gVictoryConditions;
  CityId minsk = 0;
  CityId moscow = 0;
};

TEST_F(VictoryTest, SavedFormHasItsLayoutAndSurvivesALoad) {
  conditions.suddenVictoryLevels = {{kSideSoviet, 500, {1944, 7, -1}}};
  conditions.axisSuddenLosses = {{525, {1942, 1, 1}}};
  const std::vector<std::uint8_t> saved = Saved();
  EXPECT_EQ(VictoryConditionsSize(), 8 + 6 * 2 + 9 + 18 * 2 + 41);
  const std::vector<std::uint8_t> level(saved.begin() + 27, saved.begin() + 36);
  // Side 2, then four 16-bit values with the low byte first: 0x01f4 is 500, 0x0798 is 1944, 7 is
  // the month and 0xffff the day of -1.
  EXPECT_EQ(level, (std::vector<std::uint8_t>{2, 0xf4, 1, 0x98, 7, 7, 0, 0xff, 0xff}));

  // Emptied first, so that what is saved again can only come from the load.
  conditions = {};
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Saved(), saved);

  std::vector<std::uint8_t> versionOne = saved;
  // The first byte is the format version. Version one has no Axis sudden losses, so that list
  // stays empty while both cities still load.
  versionOne[0] = 1;
  ASSERT_TRUE(Load(versionOne));
  EXPECT_TRUE(conditions.axisSuddenLosses.empty());
  EXPECT_EQ(conditions.victoryCities.size(), 2U);
}

TEST_F(VictoryTest, DamagedFormIsRefusedAndChangesNothing) {
  constexpr int kTotalsCount = 7;
  // The count at 7 takes 4 bytes and its two totals 6 each, which reaches 23. An empty list's
  // count and the count of cities follow, 4 bytes each, so the first city starts at 31.
  constexpr int kFirstCityId = 31;
  const std::vector<std::uint8_t> saved = Saved();
  // A count far beyond the data, a negative count, and the city ids just below and just above the
  // valid range.
  for (const auto& [offset, value] :
       {std::pair{kTotalsCount, 1 << 30}, {kTotalsCount, -1}, {kFirstCityId, 0}, {kFirstCityId, kCitySlots}}) {
    std::vector<std::uint8_t> damaged = saved;
    std::memcpy(&damaged[offset], &value, sizeof value);
    EXPECT_FALSE(Load(damaged)) << offset << ": " << value;
    // A reader that filled the conditions while still checking them would fail here.
    EXPECT_EQ(Saved(), saved);
  }
}

TEST_F(VictoryTest, CaptureBonusShrinksAroundTheTargetTurn) {
  // Moscow has a target of turn 20. The bonus is a full 6 up to turn 17, 3 on the target turn
  // itself, and gone by turn 24.
  for (const auto& [turn, bonus] : {std::pair{10, 6}, {17, 6}, {20, 3}, {22, 1}, {24, 0}}) {
    gGame.turn = turn;
    EXPECT_EQ(VictoryCityCaptureBonus(conditions.victoryCities[1], kSideAxis), bonus) << turn;
  }
  gGame.turn = 20;
  // The owner changes first because the total goes by who holds each city: 100 for Minsk, 30 for
  // Moscow and a bonus of 3 make 133.
  gCities[moscow].player = kSideAxis;
  EXPECT_EQ(RecordVictoryCityCapture(moscow, kSideAxis), 133);
  gGame.turn = 21;
  EXPECT_EQ(RecordVictoryCityCapture(moscow, kSideAxis), 133) << "a city pays its bonus once";
  EXPECT_EQ(conditions.victoryCities[1].axisCaptureTurn, 20);
  EXPECT_EQ(conditions.axisHighWaterMark, 133);
}

TEST_F(VictoryTest, EachCheckUsesUpOneDueSuddenVictoryLevel) {
  conditions.suddenVictoryLevels = {
      {kSideSoviet, 1, {1941, 1, 1}}, {kSideAxis, 101, {1942, 1, 1}}, {kSideAxis, 100, {1942, 6, 1}}};
  // The Axis has the initiative and 100 points. This check passes over the Soviet entry and uses
  // up the level of 101, missed by one point. The next check meets the level of 100 and ends the
  // game.
  EXPECT_FALSE(CheckSuddenVictory());
  EXPECT_EQ(conditions.suddenVictoryLevels.size(), 2U);
  EXPECT_TRUE(CheckSuddenVictory());
  EXPECT_EQ(FinalVictoryLevel(), kAxisDecisiveVictory);
  EXPECT_EQ(gLog.back().text, u"Axis SUDDEN VICTORY! Victory Points 100 : Sudden Victory VP 100");
  EXPECT_EQ(gGame.gameEndDate.turn, 50);
}

TEST_F(VictoryTest, OnlyAHumanAxisLosesForALowHighWaterMark) {
  conditions.axisSuddenLosses = {{101, {1942, 6, 1}}};
  gGame.options[kSideAxis].computerRun = 1;
  // The entry must outlast this check, or the same date could not bring the loss once a human
  // plays the Axis.
  EXPECT_FALSE(CheckSuddenVictory());
  gGame.options[kSideAxis].computerRun = 0;
  EXPECT_TRUE(CheckSuddenVictory());
  EXPECT_EQ(FinalVictoryLevel(), kSovietDecisiveVictory);
}

TEST_F(VictoryTest, SovietSuddenLossIsTestedOnceAGame) {
  SetDate(1945, 1, 1);
  conditions.axisHighWaterMark = 150;
  // One hex in other hands is enough to fail the test, and the failure still sets finalCheckDone.
  // Putting the hex right does not help until that flag is cleared.
  gHexControl(3, 3).owner = kSideAlliedControl;
  EXPECT_FALSE(CheckSuddenVictory());
  gHexControl(3, 3).owner = kSideAxis;
  EXPECT_FALSE(CheckSuddenVictory());
  gGame.finalCheckDone = false;
  EXPECT_TRUE(CheckSuddenVictory());
  EXPECT_EQ(FinalVictoryLevel(), kAxisMajorVictory);
}

TEST_F(VictoryTest, FallOfBerlinIsWorthLessTheLaterItComes) {
  struct Case {
    Side captor;
    Date date;
    std::u16string_view level;
  };
  // Keeps the once-a-game test out of the way, as these dates reach 1945.
  gGame.finalCheckDone = true;
  for (const Case& each :
       {Case{kSideSoviet, {1944, 12, 31}, u"Soviet Decisive Victory"},
        Case{kSideSoviet, {1945, 3, 31}, u"Soviet Major Victory"},
        Case{kSideSoviet, {1945, 5, 15}, u"Soviet Minor Victory"},
        Case{kSideNeutral, {1945, 3, 31}, u"Soviet Minor Victory"}, Case{kSideNeutral, {1945, 5, 15}, u"Draw"}}) {
    // The case before has ended the game, so it must be reopened for the next one.
    gGame.gameOver = false;
    gCities[kCityBerlin].player = each.captor;
    SetDate(each.date.year, each.date.month, each.date.day);
    EXPECT_TRUE(CheckSuddenVictory());
    EXPECT_EQ(VictoryLevelName(FinalVictoryLevel()), each.level);
  }
}

TEST_F(VictoryTest, InitiativePassesWhenTheLeadHasFallenFarEnough) {
  SetDate(1942, 10, 1);
  conditions.axisHighWaterMark = 150;
  conditions.suddenVictoryLevels = {
      {kSideAxis, 1, {1944, 1, 1}}, {kSideSoviet, 2, {1942, 1, 1}}, {kSideSoviet, 3, {1944, 1, 1}}};
  // With 34 the threshold is 150 x 66 / 100 = 99, and the Axis's 100 points are still above it.
  // With 33 it is 150 x 67 / 100 = 100.5, which they no longer exceed.
  conditions.initiativeSwitchPct = 34;
  CheckInitiativeSwitch();
  EXPECT_EQ(conditions.initiativePlayer, kSideAxis);
  EXPECT_EQ(InitiativeSwitchThreshold(), 99);

  conditions.initiativeSwitchPct = 33;
  CheckInitiativeSwitch();
  EXPECT_EQ(conditions.initiativePlayer, kSideSoviet);
  EXPECT_EQ(VictoryPointMargin(), 30 + 6);
  // The Soviet level of 2 fell due in January 1942, before the current date, so the next one is
  // the target.
  EXPECT_EQ(CurrentVictoryTarget(), 3);
  EXPECT_EQ(gLog.back().text, u"          Moscow ( +6 )");
}

TEST_F(VictoryTest, ShortScenarioScoresObjectivesAndEnemyLosses) {
  // Only Minsk is in Axis hands, and the -5 names no city. Two calls at 7 points plus the end
  // bonus of 100 give 114.
  gGame.objectiveCity[kSideAxis] = {{static_cast<std::int16_t>(minsk), static_cast<std::int16_t>(moscow), -5}};
  gGame.objectiveVpPerTurn[kSideAxis].fill(7);
  gGame.objectiveEndBonus[kSideAxis].fill(100);
  AddVictoryControlPoints();
  AddVictoryControlPoints();

  const ElementId tank = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  gGame.elementLosses.total[kSideSoviet][tank] = 95;
  gGame.damagedElementLedger[kSideSoviet][tank] = 11;
  gGame.menLosses[kSideSoviet] = {5000, 3000, 1000};
  gGame.menLosses[kSideNeutral].killed = 1999;
  // The 95 lost and 11 damaged tanks make 106, which divided by 10 is 10 and at a weight of 50
  // percent gives 5. The men give the other 5. A divisor of 0 has to be skipped, not divided by.
  gGame.lossVpDivisor[kSideSoviet] = {{1000, 0, 10, 5}};
  gGame.vpWeight[kSideSoviet] = 50;

  VpCalculator score{.gameOver = true};
  score.ComputeVictoryPoints();
  EXPECT_EQ(score.objectiveScore[kSideAxis], 114);
  EXPECT_EQ(score.victoryPoints[kSideAxis], 114 + 5 + 5);
  EXPECT_EQ(score.victoryPoints[kSideSoviet], 0);
}

}  // namespace
}  // namespace qv
