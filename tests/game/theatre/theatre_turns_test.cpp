// The boxes, the factories and the metrics as the turn machine drives them.
#include <gmock/gmock.h>

#include "game/data/clear.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/metrics/metric_set.h"
#include "game/rules/hex/hex_control.h"
#include "game/save/container.h"
#include "game/theatre/city_owners.h"
#include "game/turn/turn_machine.h"
#include "support/roster_fixture.h"
#include "support/save_containers.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

// Plays turns through the turn machine, so the box, factory and metric steps run in their real
// order and not one at a time.
class TheatreTurns : public RosterTest {
 protected:
  // A turn has one half for each side, so two turns take four calls. A test that must stop between
  // the sides calls EndTurnAtOnce itself.
  static void PlayTurns(int turns) {
    for (int half = 0; half < 2 * turns; ++half) EndTurnAtOnce();
  }

  static UnitId AddToBox(BoxId box) {
    const UnitId id = AddInfantryDivision(kSideAxis, {});
    gUnits[id].theaterBox = static_cast<std::int16_t>(box);
    return id;
  }

  // Tank works that are due to leave for Berlin on that day of June 1942.
  CityId AddWorksDueToMove(int day) {
    const CityId city = AddCity("Posen", {208, 110}, kSideAxis);
    AddFactorySlot(city, AddElement("Pz IV", kMediumTankClass), 10);
    RebuildCityFactories(city);
    // The change is stored on the factory record, which is looked up by city and slot, so the
    // factories have to be rebuilt from the slot first.
    gFactories[FindFactory(city, 0)].changes.push_back(
        {.year = 1942, .month = 6, .day = day, .newSize = 8, .newDelay = 2, .targetCity = berlin});
    return city;
  }

  TempGameFolder folder;
};

TEST_F(TheatreTurns, AHotBoxBleedsWhileTheReserveRecovers) {
  thBox_s& box = gTheaterBoxes[kBoxAfrika];
  box.groundIntensity = 5;
  for (int i = 0; i < 30; ++i) AddToBox(kBoxAfrika);
  const UnitId resting = AddToBox(kBoxAxisReserve);
  gUnits[resting].morale = 20;

  PlayTurns(1);
  EXPECT_GT(box.MenCasualties(), 0);
  EXPECT_TRUE(Logged(u"Box 3 MANPOWER LOSSES"));
  // One turn in the reserve restores at least 3 points: 20 + 3.
  EXPECT_GE(gUnits[resting].morale, 23);
  ASSERT_EQ(box.history.size(), 1u);
  EXPECT_EQ(box.history[0].menLost, box.MenCasualties());
}

TEST_F(TheatreTurns, AFactoryMovesInTheFirstPhaseAfterItsDate) {
  const CityId posen = AddWorksDueToMove(10);
  PlayTurns(1);
  // The slot stays nonzero while the works are in Posen and reads 0 once they have gone.
  EXPECT_NE(gCities[posen].factory[0], 0);
  PlayTurns(1);
  EXPECT_EQ(gCities[posen].factory[0], 0);
  EXPECT_TRUE(Logged(u"x Pz IV in Posen MOVED to Berlin [size 8 damage 0 delay 2]."));
}

TEST_F(TheatreTurns, AFactoryFleesItsCaptorsAndItsOwnerIsTold) {
  const CityId posen = AddWorksDueToMove(29);
  EndTurnAtOnce();
  // Losing the hex moves the works at once, ahead of their date. The message is checked after the
  // next half-turn.
  SetHexControl(gCities[posen].hex(), kSideSoviet);
  EXPECT_EQ(gCities[posen].factory[0], 0);
  EndTurnAtOnce();
  // Flight costs more than the planned move: damage is 100 and not 0, and the delay is 6 and not
  // 2.
  EXPECT_TRUE(Logged(u"x Pz IV in Posen MOVED to Berlin [size 8 damage 100 delay 6]."));
}

TEST_F(TheatreTurns, ThreeTurnsAreChartedAndSurviveASave) {
  // Gives the save something to lose: a factory move, a city owner entry, an event, a tag and a
  // unit in a box.
  AddWorksDueToMove(10);
  AddCityOwnerEntry(berlin, 1945, 4, 10, kSideSoviet);
  gGameEvents.emplace_back().title = u"Thaw";
  gEventTags = {{}, {u"Bridges", 12, 0xFF00FF00, {30'040}}};
  AddToBox(kBoxAfrika);
  const int first = gGame.turn + 1;
  PlayTurns(3);

  constexpr int kBlocks[] = {42, 51, 52, 53, 54, 55, 57};
  const std::vector<TestBlock> saved = SnapshotBlocks(kBlocks);
  const auto container = WriteGameContainer(kFullSaveBlocks);
  // Clearing comes after the snapshot and the save, so whatever matches afterwards must have been
  // read from the container.
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kFullSaveBlocks));
  EXPECT_THAT(ChangedBlocks(saved), testing::IsEmpty());
  // The chart starts with the turn after the current one, and its values are read after the
  // reload, so they also show that the metrics were restored.
  for (int turn = first; turn < first + 3; ++turn) {
    EXPECT_GT(GetMetricValue(kMetricsOrderOfBattle, kMetricBoxMen, turn, {}), 0) << turn;
  }
  EXPECT_EQ(gTheaterBoxes[kBoxAfrika].history.size(), 3u);
}

}  // namespace
}  // namespace qv
