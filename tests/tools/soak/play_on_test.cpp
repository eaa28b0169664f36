#include "soak/play_on.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/save/byte_stream.h"
#include "game/save/container.h"
#include "game/save/save_commands.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_rules.h"
#include "game/turn/victory/victory_save.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv::soak {
namespace {

// A campaign in the summer of 1942 in which the Axis has the initiative and holds 100 points: its sudden victory level
// of 100 is met and its sudden loss mark of 500 missed, so that either would end the game now.
class PlayOnTest : public GameTest {
 protected:
  PlayOnTest() {
    gGame.victoryConditionType = VictoryConditionType::Campaign;
    gGame.lastTurn = 220;
    SetDate(1942, 7, 1);
    AddLand({1, 1}, {20, 20}, kSideAxis);
    const CityId minsk = AddCity("Minsk", {5, 5}, kSideAxis);
    EXPECT_EQ(AddCity("Berlin", {2, 2}, kSideAxis), kCityBerlin);
    ApplyVictoryConditionDefaults();
    gVictoryConditions.victoryCities = {{.city = minsk, .vp = 100}};
    gVictoryConditions.suddenVictoryLevels = {{kSideAxis, 100, {1942, 1, 1}}};
    gVictoryConditions.axisSuddenLosses = {{500, {1942, 6, 1}}};
  }
};

using Bytes = std::vector<std::uint8_t>;

Bytes GameRecordBytes() {
  Bytes bytes(sizeof(game_s));
  std::memcpy(bytes.data(), &gGame, bytes.size());
  return bytes;
}

Bytes SavedConditions() {
  ByteWriter out;
  WriteVictoryConditions(out);
  return {out.Bytes().begin(), out.Bytes().end()};
}

TEST_F(PlayOnTest, NoDatedLevelEndsTheGame) {
  SetAsideDatedSuddenEnds();
  EXPECT_FALSE(CheckSuddenVictory());
  EXPECT_FALSE(gGame.gameOver);
}

// The game record, the cities, the totals, the initiative and its switch stay as the scenario made them.
TEST_F(PlayOnTest, NothingButTheDatedLevelsIsSetAside) {
  const Bytes game = GameRecordBytes();
  victoryConditions_c withoutLevels = gVictoryConditions;
  withoutLevels.suddenVictoryLevels.clear();
  withoutLevels.axisSuddenLosses.clear();

  SetAsideDatedSuddenEnds();
  EXPECT_EQ(GameRecordBytes(), game);
  const Bytes conditions = SavedConditions();
  gVictoryConditions = withoutLevels;
  EXPECT_EQ(conditions, SavedConditions());
}

// The soak's reload saves the game and resumes it from the file, as a player would.
TEST_F(PlayOnTest, AReloadedGameKeepsThemSetAside) {
  const TempGameFolder folder;
  const std::string path = folder.path() + "/reload.sav";
  SetAsideDatedSuddenEnds();
  ASSERT_TRUE(SaveGameFile(path));
  ASSERT_TRUE(ResumeSavedGame(path));
  EXPECT_TRUE(gVictoryConditions.suddenVictoryLevels.empty());
  EXPECT_TRUE(gVictoryConditions.axisSuddenLosses.empty());
  EXPECT_FALSE(CheckSuddenVictory());
}

TEST_F(PlayOnTest, TheSovietTestOf1945StillRunsAndMayEndIt) {
  SetAsideDatedSuddenEnds();
  SetDate(1945, 1, 1);
  gVictoryConditions.axisHighWaterMark = 150;
  EXPECT_TRUE(CheckSuddenVictory());
  EXPECT_EQ(gGame.gameResult, kResultSovietSuddenLoss);
}

TEST_F(PlayOnTest, TheLastTurnAndTheFallOfBerlinStillEndIt) {
  SetAsideDatedSuddenEnds();
  gCities[kCityBerlin].player = kSideSoviet;
  EXPECT_TRUE(CheckSuddenVictory());
  EXPECT_EQ(gGame.gameResult, kResultKeyCityTakenBySoviets);

  gGame.gameOver = false;
  gCities[kCityBerlin].player = kSideAxis;
  gGame.turn = gGame.lastTurn;
  EXPECT_TRUE(CheckSuddenVictory());
  EXPECT_EQ(gGame.gameResult, kResultLastTurnReached);
}

}  // namespace
}  // namespace qv::soak
