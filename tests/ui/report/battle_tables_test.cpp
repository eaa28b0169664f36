/*
 * Builds the ground and air battle tables from a small battle list and checks which records
 * appear, what their cells hold and which columns show. The fixture fills globals (the map, the
 * side in play, the battle records), and a test that needs another view changes those globals
 * before it calls BuildRows. The air test also registers both tables in gCrReport, which the
 * destructor empties so that no tab outlives its test.
 */
#include <gmock/gmock.h>

#include "game/combat/record/battle_record.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "support/game_fixture.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr int kNearColumn = 1;
constexpr int kAttackerMenColumn = 5;
constexpr int kDefenderMenColumn = 8;

class BattleTablesTest : public GameTest {
 protected:
  BattleTablesTest() {
    AddLand({1, 1}, {30, 30}, kSideAxis);
    gGame.side = kSideAxis;
    ResetBattleList(5);
    // Records 1 to 4 are filled below, so the count of 5 takes in index 0 as well.
    gBattleCount = 5;
    AddBattle(1, {10, 10}, kSideAxis, 900, 400);
    AddBattle(2, {0, 4}, kSideAxis, 100, 100);  // a free record
    AddBattle(3, {12, 10}, kSideSoviet, 300, 800);
    gBattles[3].concealed = 1;
    // A surrender counts the side that gave up as the attacker.
    AddBattle(4, {20, 20}, kSurrenderSideOffset + kSideSoviet, 0, 0);
    // AddBattle was given 0 men for both sides, so the 700 is set here; the attacker column must
    // then read the Soviet figure once the offset is taken off.
    gBattles[4].men[kSideSoviet] = 700;
  }
  ~BattleTablesTest() override { gCrReport.tabs.clear(); }

  static void AddBattle(int index, Hex hex, int attacker, int axisMen, int sovietMen) {
    battleRecord_s& battle = gBattles[index];
    battle.x = static_cast<std::int16_t>(hex.x);
    battle.y = static_cast<std::int16_t>(hex.y);
    battle.attackerSide = static_cast<std::int16_t>(attacker);
    battle.men[kSideAxis] = axisMen;
    battle.men[kSideSoviet] = sovietMen;
  }
  static std::vector<int> Column(const CRTable& table, int column) {
    std::vector<int> keys;
    for (const CrRow& row : table.rows) keys.push_back(row.at(column));
    return keys;
  }
};

TEST_F(BattleTablesTest, ListsRecordsOnTheMapWithTheAttackerFiguresFirst) {
  const auto ground = MakeCrGroundBattleTable();
  ground->BuildRows();
  EXPECT_THAT(Column(*ground, 0), ElementsAre(1, 3, 4));
  // In record 3 the Soviets attack, so their 800 comes first and the Axis 300 goes to the defender
  // column.
  EXPECT_THAT(Column(*ground, kAttackerMenColumn), ElementsAre(900, 800, 700));
  EXPECT_THAT(Column(*ground, kDefenderMenColumn), ElementsAre(400, 300, 0));
  EXPECT_EQ(ground->rows.front().size(), 33u);
  // The last cell is the row's own number from 0, hence 2 for the third row.
  EXPECT_EQ(ground->rows.back().back(), 2);
}

TEST_F(BattleTablesTest, FogOfWarHidesAConcealedBattleFromTheDefenderOnly) {
  gGame.options[kSideAxis].fogOfWar = 1;
  gGame.options[kSideSoviet].fogOfWar = 1;
  const auto ground = MakeCrGroundBattleTable();
  ground->BuildRows();
  EXPECT_THAT(Column(*ground, 0), ElementsAre(1, 4));
  gGame.side = kSideSoviet;
  // Rows of the first build are dropped so that the check sees the second build alone.
  ground->rows.clear();
  ground->BuildRows();
  EXPECT_THAT(Column(*ground, 0), ElementsAre(1, 3, 4));
}

TEST_F(BattleTablesTest, NearestLocationOfTwoAsNearIsTheMorePopulous) {
  // Both cities lie two hex rows from battle 1 at 10,10. The smaller is added first, so keeping
  // the first of two equals would fail here.
  const CityId small = AddCity("Small", {11, 8}, kSideAxis);
  const CityId large = AddCity("Large", {9, 12}, kSideAxis);
  gCities[small].pop = 1000;
  gCities[large].pop = 5000;
  const auto ground = MakeCrGroundBattleTable();
  ground->BuildRows();
  EXPECT_EQ(ground->rows.front().at(kNearColumn), large);
}

TEST_F(BattleTablesTest, AirTableSharesTheGroundColumnsAndShowsOnlyTheAircraft) {
  auto tab = std::make_unique<CrTab>();
  tab->tables = {MakeCrGroundBattleTable(), MakeCrAirBattleTable()};
  gCrReport.tabs.push_back(std::move(tab));
  CRTable& ground = *gCrReport.tabs[0]->tables[0];
  CRTable& air = *gCrReport.tabs[0]->tables[1];
  EXPECT_TRUE(air.columns.empty());
  air.BuildRows();
  // The columns are the same objects in both tables, not copies, so a width set by one build shows
  // in the other. Whichever table was built last decides what is visible.
  ASSERT_EQ(air.columns, ground.columns);
  EXPECT_EQ(air.columns[kAttackerMenColumn]->width, 0);
  EXPECT_EQ(air.columns[20]->width, 2);
  EXPECT_EQ(air.TableId(), 0);
  ground.BuildRows();
  EXPECT_EQ(ground.columns[kAttackerMenColumn]->width, 2);
  EXPECT_EQ(ground.columns[20]->width, 0);
  EXPECT_EQ(ground.TableId(), 1);
}

}  // namespace
}  // namespace qv
