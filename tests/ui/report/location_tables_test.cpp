/*
 * Checks the Storage, Industry and Depot tables, which are three views of the same city rows.
 * Storage owns the columns and the others borrow them, so a build sets the widths for its own view
 * and thereby hides the rest. FillLocationRows fills the cells for a chosen view directly, which
 * lets cell tests work without the report's tabs. City data, the tabs and the developer flag are
 * global, and the destructor resets the last two.
 */
#include "ui/report/location_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

// Positions in the full row, which stay the same whether or not a view shows the column.
constexpr int kAfvColumn = 14;
constexpr int kAirColumn = 15;
constexpr int kManpowerColumn = 16;
constexpr int kArmamentsColumn = 22;
constexpr int kVehicleColumn = 23;
constexpr int kFreightLostColumn = 33;

class LocationTablesTest : public GameTest {
 protected:
  LocationTablesTest() {
    AddNations();
    gGame.side = kSideAxis;
  }
  ~LocationTablesTest() override {
    gCrReport.tabs.clear();
    gDeveloperMode = false;
  }

  static std::vector<CrRow> Rows(CRTable& table) {
    table.rows.clear();
    table.BuildRows();
    return table.rows;
  }
  // The Location tab as the report makes it, "Storage" first.
  static CrTab& AddLocationTab() {
    while (gCrReport.tabs.size() < 6) gCrReport.tabs.push_back(std::make_unique<CrTab>());
    // Storage has to stand first, since the other two start without columns and take over those of
    // the first table.
    gCrReport.tabs[5]->tables = {MakeCrStorageTable(), MakeCrIndustryTable(), MakeCrDepotTable()};
    return *gCrReport.tabs[5];
  }
  static std::vector<int> ShownColumns(const CRTable& table) {
    std::vector<int> shown;
    for (const auto& column : table.columns) {
      if (column->width > 0) shown.push_back(column->id);
    }
    return shown;
  }
  // The industry row of one city with the given factory slots.
  CrRow IndustryRow(std::initializer_list<std::array<int, 3>> slots) {
    const CityId city = AddCity("Works", {10, 10}, kSideAxis);
    for (const auto& [product, size, damage] : slots) {
      const int slot = AddFactorySlot(city, product, size);
      // The damage goes to the slot just returned, so the product, size and damage of a case stay
      // together.
      gCities[city].damage[slot] = static_cast<std::uint8_t>(damage);
    }
    const auto table = MakeCrStorageTable();
    FillLocationRows(*table, LocationRows::Industry);
    // Takes the first row, so no other city of this side may exist when the helper is called.
    return table->rows.front();
  }
};

TEST_F(LocationTablesTest, ListsTheOwnSidesNamedCitiesByIdWithStocksInQuarterLoads) {
  const CityId first = AddCity("Minsk", {10, 10}, kSideAxis);
  AddCity("Moscow", {20, 10}, kSideSoviet);
  const CityId nameless = AddCity("Ruin", {12, 10}, kSideAxis);
  // A city whose nat is 0 gets no row, even though it has a name and a side.
  gCities[nameless].nat = 0;
  const CityId second = AddCity("Orsha", {14, 10}, kSideAxis);
  // A negative population gives the empty key INT_MIN rather than -1.
  gCities[first].pop = -1;
  // 4003 / 4 drops the remainder and gives 1000.
  gCities[first].supplyStore = 4003;
  gCities[second].pop = 12;
  AddAirBase(second);

  const auto storage = MakeCrStorageTable();
  const std::vector<CrRow> rows = Rows(*storage);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0][0], first);
  EXPECT_EQ(rows[1][0], second);
  EXPECT_EQ(rows[0].size(), 38U);
  EXPECT_EQ(rows[1].back(), 1);
  EXPECT_EQ(rows[0][3], INT_MIN) << "no population";
  EXPECT_EQ(rows[0][4], INT_MIN) << "no air base";
  EXPECT_EQ(rows[1][4], 2);
  EXPECT_EQ(rows[0][6], 1000);
  EXPECT_EQ(rows[1][5], 0) << "the air base is no support unit";
  EXPECT_EQ(FormatCityHex(first), u"10,10");
  // An x of 0 means no place on the map, so a dash replaces the coordinates.
  gCities[first].x = 0;
  EXPECT_EQ(FormatCityHex(first), u"-");
}

TEST_F(LocationTablesTest, ProductionCellsCountFactoriesAndKeepTheWorstDamage) {
  const ElementId vehicles = AddElement("Vehicle Factory", 108);
  const ElementId arms = AddElement("Armament Factory", 107);
  const ElementId men = AddElement("Manpower", 101);
  const ElementId tank = AddElement("PzKpfw IV", kMediumTankClass);
  struct Case {
    std::initializer_list<std::array<int, 3>> slots;
    int column;
    int value;
  };
  // A cell packs size * 1000 + damage: size 3 with damage 25 is 3025. Sizes add up, but the worst
  // damage is kept in either order, so 1 and 2 with 10 and 20 give 3020. An aircraft (negative
  // product) or a tank of size 0 counts as one, while manpower of size 0 stays 0.
  for (const Case& c : {
           Case{{{vehicles, 3, 25}}, kVehicleColumn, 3025},
           Case{{{vehicles, 3, 0}}, kVehicleColumn, 3000},
           Case{{{-5, 0, 0}}, kAirColumn, 1000},
           Case{{{tank, 0, 0}}, kAfvColumn, 1000},
           Case{{{men, 0, 0}}, kManpowerColumn, 0},
           Case{{{arms, 1, 10}, {arms, 2, 20}}, kArmamentsColumn, 3020},
           Case{{{arms, 1, 20}, {arms, 2, 10}}, kArmamentsColumn, 3020},
       }) {
    EXPECT_EQ(IndustryRow(c.slots)[c.column], c.value) << c.column;
    // Without this the city of the previous case would still be the first row.
    gCities = {};
  }
  // Unpacks the cell again, leaving out the brackets when the damage part is 0.
  EXPECT_EQ(FormatProductionCount(3025), u"3 (25)");
  EXPECT_EQ(FormatProductionCount(3000), u"3");
}

TEST_F(LocationTablesTest, AnElementBeyondTheFactoryProductsOfAnotherClassCountsNowhere) {
  // The class would fit the AFV column, so it is the high id that keeps the element out of every
  // production column.
  gGroundElements[1500].type = kMediumTankClass;
  const CrRow row = IndustryRow({{1500, 2, 0}});
  for (int column = kAfvColumn; column <= 29; ++column) EXPECT_EQ(row[column], 0) << column;
}

TEST_F(LocationTablesTest, TheThreeTablesShareTheStorageColumnsAndShowTheirOwn) {
  AddCity("Minsk", {10, 10}, kSideAxis);
  CrTab& tab = AddLocationTab();
  CRTable& storage = *tab.tables[0];
  CRTable& industry = *tab.tables[1];
  CRTable& depot = *tab.tables[2];
  EXPECT_TRUE(industry.columns.empty());

  // The width checks must follow each build directly, because the next build changes the same
  // columns.
  Rows(storage);
  EXPECT_EQ(ShownColumns(storage), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  Rows(industry);
  ASSERT_EQ(industry.columns, storage.columns);
  EXPECT_EQ(ShownColumns(industry), (std::vector<int>{0, 1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
  Rows(depot);
  EXPECT_EQ(ShownColumns(depot), (std::vector<int>{0, 1, 2, 3, 30, 31, 32, 34, 35, 36}));
  gDeveloperMode = true;
  // The flag takes effect when the table is built, so the rows are made again before the extra
  // column shows.
  Rows(depot);
  EXPECT_GT(depot.columns[kFreightLostColumn]->width, 0);
}

TEST_F(LocationTablesTest, DepotRowsCountTheUnitsSuppliedFromEitherSide) {
  const CityId depot = AddDepot("Orsha", {10, 10}, kSideAxis);
  // 41 / 4 gives the 10 checked below, with the remainder dropped.
  gCities[depot].freight = 41;
  gUnits[AddDivision(kSideAxis, {11, 10})].supplyDumpCity = depot;
  // A Soviet unit drawing on an Axis depot is counted too, which makes the 2 in the last check.
  gUnits[AddDivision(kSideSoviet, {20, 10})].supplyDumpCity = depot;
  const auto table = MakeCrStorageTable();
  FillLocationRows(*table, LocationRows::Depot);
  const CrRow& row = table->rows.front();
  EXPECT_EQ(row[30], kDepotRailyard);
  EXPECT_EQ(row[31], 3);
  EXPECT_EQ(row[32], 10);
  EXPECT_EQ(row[36], 2);
  EXPECT_EQ(FormatDepotType(row[30]), u"Railyard");
  EXPECT_EQ(FormatDepotType(0), u"-");
  // 0 and 6 both fall outside the named kinds and read as a dash.
  EXPECT_EQ(FormatDepotType(6), u"-");
}

TEST_F(LocationTablesTest, APriorityClickOnADepotThatIsNoRailyardOrPortAsksNothing) {
  for (const int kind : {kDepotNone, kDepotNationalSource, kDepotStorage}) {
    const CityId city = AddDepot("Depot", {10, 10}, kSideAxis, kind);
    // For these kinds the call returns 0 and leaves the priority at 3, the value the depot had
    // before the click.
    EXPECT_EQ(PromptDepotPriority(city), 0);
    EXPECT_EQ(gCities[city].priority, 3) << kind;
  }
}

}  // namespace
}  // namespace qv
