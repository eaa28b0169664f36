/*
 * Builds the HQ table for the Axis side and checks the order of its rows, a few cells and the
 * filter on its theatre box column. BuildRows makes a row for a boxed HQ as well; whether it shows
 * is decided later, when GetCrTableSelection applies the column filters.
 */
#include <gmock/gmock.h>

#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

using testing::ElementsAre;

class HqTableTest : public GameTest {
 protected:
  HqTableTest() {
    AddLand({1, 1}, {20, 20}, kSideAxis);
    gGame.side = kSideAxis;
  }

  static std::vector<int> Column(const CRTable& table, int column) {
    std::vector<int> values;
    for (const CrRow& row : table.rows) values.push_back(row.at(column));
    return values;
  }
};

TEST_F(HqTableTest, ListsHqsUnderTheirHigherHqsThenTheOtherKindsInIdOrder) {
  // The HQs are added out of order on purpose, so listing by id alone would fail. The division and
  // the Soviet HQ must not appear at all.
  const UnitId builders = AddHq("1st Construction", kSideAxis, {4, 4}, kHqConstruction);
  const UnitId lateCorps = AddHq("IX Corps", kSideAxis, {7, 7}, kHqCorps);
  const UnitId army = AddHq("9th Army", kSideAxis, {5, 5}, kHqArmy);
  const UnitId corps = AddHq("V Corps", kSideAxis, {6, 6}, kHqCorps, army);
  AddDivision(kSideAxis, {6, 7}, corps);
  AddHq("Soviet Army", kSideSoviet, {15, 15}, kHqArmy);
  // A real level is stored so that the empty cell must come from the HQ's kind. The -1 below is a
  // level to show, not an empty cell.
  gUnits[builders].combatSupport = 4;
  gUnits[corps].combatSupport = -1;

  const auto table = MakeCrHqTable();
  table->BuildRows();
  EXPECT_THAT(Column(*table, 0), ElementsAre(army, corps, lateCorps, builders));
  // Construction HQs have no support level to show.
  EXPECT_THAT(Column(*table, 12),
              ElementsAre(gUnits.get(army).combatSupport, -1, gUnits.get(lateCorps).combatSupport, kCrEmptyCell));
  EXPECT_THAT(Column(*table, 3), ElementsAre(2, 3, 3, 4));
  EXPECT_THAT(Column(*table, 18), ElementsAre(0, 1, 2, 3));
}

TEST_F(HqTableTest, HqsInATheatreBoxAreHiddenUntilTheirBoxIsTicked) {
  const UnitId army = AddHq("9th Army", kSideAxis, {5, 5}, kHqArmy);
  const UnitId boxed = AddHq("XX Corps", kSideAxis, {6, 6}, kHqCorps);
  gUnits[boxed].theaterBox = 2;

  const auto table = MakeCrHqTable();
  table->BuildRows();
  EXPECT_THAT(Column(*table, 0), ElementsAre(army, boxed));
  EXPECT_THAT(GetCrTableSelection(*table), ElementsAre(army));
  // Filter 0 of column 5 has the box number as its entry. Ticking 2 brings the corps back without
  // rebuilding the rows.
  table->columns[5]->ToggleFilterEntry(0, 2);
  EXPECT_THAT(GetCrTableSelection(*table), ElementsAre(army, boxed));
}

}  // namespace
}  // namespace qv
