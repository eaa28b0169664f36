/*
 * Fills the global equipment arrays with a few entries and checks the rows that the ground
 * element, aircraft and weapon tables make of them. The tests go through Rows, which rebuilds a
 * table from the current globals, and compare ids, row sizes and single cells. Cell texts are got
 * by passing a cell's key to the text function of its column.
 */
#include "ui/report/equipment_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "game/data/sides.h"
#include "support/game_fixture.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

class EquipmentTablesTest : public GameTest {
 protected:
  EquipmentTablesTest() { AddNations(); }

  // Clearing first lets a table be built again without old rows; the result is a copy, independent
  // of later builds.
  static std::vector<CrRow> Rows(CRTable& table) {
    table.rows.clear();
    table.BuildRows();
    return table.rows;
  }
  static std::vector<int> Keys(const std::vector<CrRow>& rows) {
    std::vector<int> keys;
    for (const CrRow& row : rows) keys.push_back(row.front());
    return keys;
  }
};

TEST(EquipmentDate, ShowsMonthAndYearLess1900) {
  // 194106 splits into year 1941 and month 6, shown as 6 and 41. A zero date has no special case:
  // month 0 and 0 - 1900 give "0--1900".
  EXPECT_EQ(FormatEquipDate(1941 * 100 + 6), u"6-41");
  EXPECT_EQ(FormatEquipDate(1943 * 100 + 11), u"11-43");
  EXPECT_EQ(FormatEquipDate(0), u"0--1900");
}

TEST_F(EquipmentTablesTest, GroundElementsComeByCategoryAfvFirstAndOnlyForTheTwoSides) {
  const ElementId rifle = AddElement("Rifle Squad");
  const ElementId tank = AddElement("PzKpfw III", kMediumTankClass);
  const ElementId soviet = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  AddElement("Sherman", kMediumTankClass, kNationUsa);
  const auto table = MakeCrGroundEquipmentTable();
  const std::vector<CrRow> rows = Rows(*table);
  // The rifle squad was added first but comes last, so category outranks id; the American tank
  // belongs to neither side and has no row.
  EXPECT_EQ(Keys(rows), (std::vector<int>{tank, soviet, rifle}));
  EXPECT_EQ(rows[0].size(), 20U);
  EXPECT_EQ(rows[0][2], 9);
  EXPECT_EQ(rows[0].back(), 0);
  EXPECT_EQ(GroundElementSide(soviet), kSideSoviet);
}

TEST_F(EquipmentTablesTest, GroundUpgradeBuildLimitAndLoadCostCells) {
  struct Case {
    int upgrade;
    int buildLimit;
    int loadCost;
    bool upgradeShown;
    int limitKey;
    int loadKey;
  };
  const ElementId next = AddElement("Rifle Squad 43");
  // An upgrade of 0, -1 or the element itself counts as none. A limit of 999,999 or a negative one
  // gives the empty key, while 999,998 is kept. Load costs 7 and 8 give 1 and 2, as division by
  // four without remainder does.
  for (const Case& c : {Case{0, 500, 7, false, 500, 1}, Case{-1, 999'999, -3, false, INT_MIN, 0},
                        Case{-2, -5, 8, false, INT_MIN, 2}, Case{next, 999'998, 0, true, 999'998, 0}}) {
    const ElementId id = AddElement("Rifle Squad");
    ground_s& element = gGroundElements[id];
    // -2 is a marker of this test for "upgrades to itself", since the id is not known until the
    // element is added.
    element.upgrade = static_cast<std::int16_t>(c.upgrade == -2 ? id : c.upgrade);
    element.buildLimit = c.buildLimit;
    element.loadCost = static_cast<std::int16_t>(c.loadCost);
    const auto table = MakeCrGroundEquipmentTable();
    const std::vector<CrRow> rows = Rows(*table);
    ASSERT_EQ(rows.size(), 2U);
    const CrRow& row = rows[1];
    EXPECT_EQ(row[6], c.upgradeShown ? next : INT_MIN) << c.upgrade;
    EXPECT_EQ(table->columns[6]->TextFunction()(row[6]), c.upgradeShown ? u"Rifle Squad 43" : u"-");
    EXPECT_EQ(row[14], c.limitKey) << c.buildLimit;
    EXPECT_EQ(row[18], c.loadKey) << c.loadCost;
    // Emptying the slot keeps the next case at two rows: the upgrade target and the element under
    // test.
    gGroundElements[id] = {};
  }
}

TEST_F(EquipmentTablesTest, AircraftOfTypeAirframeAndOfOtherSidesAreLeftOut) {
  const AircraftId bomber = AddAircraft("Ju 88A", kAircraftLevelBomber);
  const AircraftId fighter = AddAircraft("Bf 109F");
  const AircraftId airframe = AddAircraft("Glider", kAircraftFighter);
  // Added as a fighter, then given type 13, so the type alone must keep it out of the rows.
  gAircraft[airframe].type = 13;
  AddAircraft("P-40", kAircraftFighter, kNationUsa);
  const auto table = MakeCrAircraftEquipmentTable();
  const std::vector<CrRow> rows = Rows(*table);
  EXPECT_EQ(Keys(rows), (std::vector<int>{fighter, bomber}));
  EXPECT_EQ(rows[0].size(), 22U);
  // Unlike the ground table, which turns an upgrade of 0 into INT_MIN.
  EXPECT_EQ(rows[0][6], 0);  // no upgrade, kept as stored
  EXPECT_EQ(AircraftSide(bomber), kSideAxis);
}

TEST_F(EquipmentTablesTest, WeaponsLeaveOutFactoriesAndEmptySlots) {
  const DeviceId rifle = AddDevice("Rifle");
  const DeviceId factory = AddDevice("Tank Factory", 14);
  const DeviceId gun = AddDevice("7.5cm Gun", kDeviceSquadWeapon);
  // 60,000 is above the signed 16-bit maximum of 32,767, so the cell keeps it only if nothing on
  // the way narrows it to that type.
  gDevices[gun].rg = 60'000;
  const auto table = MakeCrWeaponTable();
  const std::vector<CrRow> rows = Rows(*table);
  EXPECT_EQ(Keys(rows), (std::vector<int>{rifle, gun}));
  EXPECT_NE(factory, gun);
  EXPECT_EQ(rows[1].size(), 16U);
  EXPECT_EQ(rows[1][4], 60'000);
  // Type 14 still has a name although weapons of that type get no row.
  EXPECT_EQ(table->columns[1]->TextFunction()(14), u"factory");
}

}  // namespace
}  // namespace qv
