/*
 * Checks the statistics kept for each turn: what is recorded, how losses are assigned to phases,
 * how charts are built and how it all survives a save. A test sets the turn, the side and the map
 * mode in gGame first, because values are filed under them. RecordTurnMetrics then takes stock of
 * forces and pools, while EndMetricsPhase closes a phase and books the losses from the statistics
 * counters. Results are read back as single values or as chart series with one value for each
 * turn.
 */
#include <gmock/gmock.h>

#include "game/air/aog/air_div.h"
#include "game/data/clear.h"
#include "game/data/stat_counters.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/metrics/metric_set.h"
#include "game/save/byte_stream.h"
#include "game/save/container.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/city_owners.h"
#include "game/turn/supply/side_pools.h"
#include "support/save_containers.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class MetricsTest : public TheaterTest {
 protected:
  MetricsTest() { gGame.turn = 1; }

  // The set and the line are used without a check, so both must exist. The option picks a variant
  // of the chart, such as a phase or a theater box.
  static std::vector<chartSeries_s> Series(MetricSetId set, int line, int option = 0) {
    return Metrics().FindSet(set)->FindLine(line)->BuildSeries(option);
  }

  // The counters are cleared first so that only this loss is booked. Turn and side are taken from
  // gGame and must be set by the caller beforehand.
  static void EndPhaseWithLoss(MapMode phase, Side loser, int men) {
    gGame.mapMode = phase;
    ClearTurnStatistics();
    AddStatCounter(StatKind::MenKilled, 0, men, loser);
    EndMetricsPhase();
  }
};

// Writes seven blocks, clears the game and reads them back. The clearing in between ensures that
// equal blocks come from the container and not from data left in memory.
TEST_F(MetricsTest, ThreeTurnsComeBackEqualFromASave) {
  AddLand({10, 10}, {12, 12}, kSideAxis);
  const CityId city = AddCity("Essen", {10, 10}, kSideAxis);
  AddFactorySlot(city, AddElement("Pz IV", kMediumTankClass), 5);
  RebuildCityFactories(city);
  AddCityOwnerEntry(city, 1945, 4, 10, kSideNeutral);
  gGameEvents.emplace_back().title = u"Thaw";
  gEventTags = {{}, {u"Bridges", 12, 0xFF00FF00, {30'040}}};
  gAirDivs.divs.resize(2);
  gAirDivs.divs[1].name = u"1st Air Army";
  for (airDiv_c& div : gAirDivs.divs) div.flagImage = 0;
  gTheaterBoxes[kBoxAfrika].groundIntensity = 5;
  for (int i = 0; i < 10; ++i) AddDivisionToBox(kBoxAfrika);

  for (const int turn : {1, 2, 3}) {
    gGame.turn = turn;
    // One more division each turn gives 3000, 6000 and 9000 men on the map. The ten divisions in
    // the box are not part of that line.
    AddDivision(kSideAxis, {9 + turn, 11});
    for (Side side : kPlayingSides) {
      gGame.side = side;
      RunTheaterBoxTurn(side);
      RecordTurnMetrics();
      EndPhaseWithLoss(MapMode::Move, side, 100 * turn);
    }
  }

  constexpr int kBlocks[] = {42, 51, 52, 53, 54, 55, 57};
  const std::vector<TestBlock> saved = SnapshotBlocks(kBlocks);
  const auto container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_THAT(ChangedBlocks(saved), IsEmpty());

  // The charts depend on the current turn and side, so both are set again after the game was
  // cleared.
  gGame.turn = 3;
  gGame.side = kSideSoviet;
  EXPECT_THAT(Series(kMetricsOrderOfBattle, kMetricMapMen)[0].values, ElementsAre(3000, 6000, 9000));
  EXPECT_THAT(Series(kMetricsLosses, kMetricManpowerLosses)[1].values, ElementsAre(100, 200, 300));
  // The box turn runs for both sides, yet each turn leaves one entry: three, not six.
  EXPECT_EQ(gTheaterBoxes[kBoxAfrika].history.size(), 3u);
}

// A block is a version of 4 bytes followed by 4 bytes for each line, here all zero. Version 1 has
// 37 + 12 = 49 lines and so 200 bytes. Nothing may remain unread, and the reader must not ask for
// lines that the version lacks.
TEST_F(MetricsTest, AnOlderBlockLacksTheLaterLines) {
  constexpr int kFirstLines = 4 + 6 + 8 + 9 + 10;
  for (const auto& [version, lines] : {std::pair(0, kFirstLines), {1, kFirstLines + 12}, {2, kFirstLines + 16}}) {
    const TestBlock block = TestBlock(kBlockMetrics, 4 + 4 * lines).Put(0, version);
    ByteReader in(block.data);
    ReadMetricBlock(in);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

// A source box alone does not make a transfer: the first division has no delay and counts on the
// map. Delayed with a source box it counts as travelling, delayed without one not at all, and
// neutral units are left out. That gives 4000 + 3000 + 3000 men.
TEST_F(MetricsTest, ForcesCountOnceWhereverTheyAre) {
  AddLand({10, 10}, {12, 12}, kSideAxis);
  gUnits[AddDivision(kSideAxis, {10, 10})].transferFromBox = 1;
  AddDivisionToBox(kBoxItaly);
  unit_s& travelling = gUnits[AddDivisionToBox(kBoxItaly)];
  travelling.delay = travelling.transferFromBox = 1;
  gUnits[AddDivision(kSideAxis, {})].delay = 9;
  gUnits[AddDivisionToBox(kBoxItaly)].player = kSideNeutral;

  const AircraftId model = AddAircraft("Bf 109");
  // The groups have 1, 2, 4 and 8 aircraft, so a total shows which were counted. 7 means that all
  // but the delayed last one are in.
  AddAirGroup("At home", model, AddAirBase(AddCity("Essen", {11, 11}, kSideAxis)), 1);
  AddAirGroupToBox(kBoxItaly, model, 2);
  gAirGroups[AddAirGroupToBox(kBoxMap, model, 4)].transferFromBox = 3;
  gAirGroups[AddAirGroupToBox(kBoxItaly, model, 8)].delay = 1;

  RecordTurnMetrics();
  const auto axis = [](int line) { return GetMetricValue(kMetricsOrderOfBattle, line, 1, {}); };
  EXPECT_EQ(axis(kMetricMapMen), 3000 + 1000);  // with the air base
  EXPECT_EQ(axis(kMetricBoxMen), 3000);
  EXPECT_EQ(axis(kMetricTransferMen), 3000);
  EXPECT_EQ(axis(kMetricTotalMen), 10'000);
  EXPECT_EQ(axis(kMetricTransferAircraft), 4);
  EXPECT_EQ(axis(kMetricTotalAircraft), 1 + 2 + 4);
  // Values are kept separately for the side that recorded them, and only one side has done so
  // here.
  EXPECT_EQ(GetMetricValue(kMetricsOrderOfBattle, kMetricTotalMen, 1, {.recorder = 1}), 0);
}

// After loading, both recorders must have values although only the Soviet side is to move, and the
// side must be as it was. The manpower pool includes the returns, 50 + 5, and 70 Axis dead at a
// divisor of 10 give 7 points.
TEST_F(MetricsTest, AScenarioThatOpensOnTheSovietTurnIsRecordedForBoth) {
  AddResourceElements();
  gCities[AddCity("Baku", {10, 10}, kSideSoviet)].oilStore = 7;
  AdjustOilPool(kSideSoviet, 4);
  gGroundPools[kNationSovietUnion][kElementManpower] = 50;
  gElementReturns[kNationSovietUnion][kElementManpower] = 5;
  gGame.lossVpDivisor[kSideAxis][0] = 10;
  gGame.vpWeight.fill(100);
  gGame.menLosses[kSideAxis].killed = 70;
  gGame.side = kSideSoviet;

  RebuildMetricsAfterLoad();
  EXPECT_EQ(gGame.side, kSideSoviet);
  for (const int recorder : {0, 1}) {
    EXPECT_EQ(GetMetricValue(kMetricsProduction, kMetricOilStores, 1, {recorder, 1}), 2);
    EXPECT_EQ(GetMetricValue(kMetricsProduction, kMetricManpowerPool, 1, {recorder, 1}), 55);
    EXPECT_EQ(GetMetricValue(kMetricsShortVictoryPoints, kMetricEnemyMenVp, 1, {recorder, 1}), 7);
  }
}

// The loss doubles from phase to phase, so each sum shows which phases are in it. Turn 1 holds 1
// to 32, together 63, and turn 2 holds 64 times as much. The second EndMetricsPhase must add
// nothing.
TEST_F(MetricsTest, LossesAreKeptByPhaseAndAPhaseClosedTwiceCountsOnce) {
  int men = 1;
  for (const int turn : {1, 2}) {
    gGame.turn = turn;
    for (Side side : kPlayingSides) {
      gGame.side = side;
      for (const MapMode phase : {MapMode::Logistics, MapMode::AirExecution, MapMode::Move}) {
        EndPhaseWithLoss(phase, kSideAxis, std::exchange(men, 2 * men));
        EndMetricsPhase();
      }
    }
  }
  EXPECT_THAT(Series(kMetricsLosses, kMetricManpowerLosses)[0].values, ElementsAre(63, 63 * 64));
  // A turn's losses are counted up to and including the side's own logistics phase. For turn 1
  // that is just the first loss. For turn 2 it is the rest of turn 1, 2 + 4 + 8 + 16 + 32 = 62,
  // plus the 64 of the new logistics phase.
  EXPECT_EQ(LastTurnLosses(kMetricManpowerLosses, 1, 0), 1);
  EXPECT_EQ(LastTurnLosses(kMetricManpowerLosses, 2, 0), 62 + 64);

  const auto air = Series(kMetricsLosses, kMetricManpowerLosses, 2);
  EXPECT_THAT(air, ElementsAre(Field(&chartSeries_s::label, u"Axis Air : Manpower Losses : Axis"),
                               Field(&chartSeries_s::label, u"Soviet Air : Manpower Losses : Axis"),
                               Field(&chartSeries_s::label, u"Axis Air : Manpower Losses : Soviet"),
                               Field(&chartSeries_s::label, u"Soviet Air : Manpower Losses : Soviet")));
  // The Soviet air phase is the fifth of six in each turn, which gives 16 and then 64 x 16 = 1024.
  EXPECT_THAT(air[1].values, ElementsAre(16, 1024));
  EXPECT_EQ(Metrics().FindSet(kMetricsLosses)->LineCaption(2, 0), u"Losses : Air Phase : Manpower Losses");
}

// Aircraft lost on the ground flew no sortie and are taken off: 100 / (5 - 2) gives 33.
TEST_F(MetricsTest, SortiesPerLossAreKnownOnceTheAirPhaseEnds) {
  RecordTurnMetrics();
  gGame.mapMode = MapMode::AirExecution;
  for (const auto& [line, count] :
       {std::pair(kMetricSorties, 100), {kMetricAirLosses, 5}, {kMetricLostOnTheGround, 2}}) {
    AddMetricValue(kMetricsAirExecution, line, count, 1);
  }
  EndMetricsPhase();
  EXPECT_EQ(GetMetricValue(kMetricsAirExecution, kMetricSortiesPerLoss, 1, {0, 1}), 33);
}

// The history begins at turn 3, so turns 1 and 2 are filled with zeros instead of shifting the
// values to the left. Turn 3 gives 450 / 5 = 90. Turn 4 has no requirement and gives 0 rather than
// a division by zero.
TEST_F(MetricsTest, ABoxThatOpensLateIsPlottedAtItsOwnTurns) {
  constexpr int kGroundDefensePercent = 37;
  gGame.turn = 5;
  gTheaterBoxes[kBoxItaly].history = {{.turn = 3, .defenseTotal = {450}, .defenseRequirement = {5}},
                                      {.turn = 4, .defenseTotal = {450}}};
  const chartSeries_s series = Series(kMetricsTheaterBoxes, kGroundDefensePercent, kBoxItaly)[0];
  EXPECT_THAT(series.values, ElementsAre(0, 0, 90, 0));
  EXPECT_EQ(series.label, u"Ground Defense Value % : Box 2");
}

// Both calls return the number of sets, so the result does not tell whether the id was found. Only
// a known id resets option and line.
TEST_F(MetricsTest, SelectingASetResetsItsViewAndAnUnknownIdKeepsTheChoice) {
  MetricManager& manager = Metrics();
  const int sets = static_cast<int>(manager.sets.size());
  manager.selectedOption = manager.selectedLine = 3;
  EXPECT_EQ(SelectMetricSet(kMetricsLosses), sets);
  EXPECT_EQ(manager.sets[manager.selectedSet].id, kMetricsLosses);
  EXPECT_EQ(manager.selectedOption, 0);
  EXPECT_EQ(manager.selectedLine, 0);

  manager.selectedLine = 2;
  EXPECT_EQ(SelectMetricSet(static_cast<MetricSetId>(99)), sets);
  EXPECT_EQ(manager.sets[manager.selectedSet].id, kMetricsLosses);
  EXPECT_EQ(manager.selectedLine, 2);
}

}  // namespace
}  // namespace qv
