/*
 * Builds the rows of the air group, pilot and AOG tables from a few records and checks which rows
 * appear, what their cells say and what a click changes. A row is a list of numbers that starts
 * with the key of its record; a column turns its number into text or takes a click on that key.
 * Clicks change the global records, and Rows, Keys and Cell build the rows afresh on each call, so
 * they see the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/pilot.h"
#include "game/data/terrain.h"
#include "game/state/run_flags.h"
#include "support/aog_fixture.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

// Positions in the rows of the air group table.
constexpr int kFighterBomberColumn = 6;
constexpr int kMissionColumn = 16;
constexpr int kUpgradeColumn = 17;
constexpr int kReplaceColumn = 18;
constexpr int kTravelColumn = 29;
// And in those of the pilot summary.
constexpr int kMissToReadyColumn = 10;
constexpr int kMissToMaxColumn = 11;

class AirTablesTest : public AogTest {
 protected:
  AirTablesTest() {
    AddNations();
    gGame.side = kSideAxis;
  }

  static std::vector<CrRow> Rows(CRTable& table) {
    // The rows are emptied first, so a second call in the same test does not depend on what the
    // last build left.
    table.rows.clear();
    table.BuildRows();
    return table.rows;
  }
  static std::vector<int> Keys(CRTable& table) {
    std::vector<int> keys;
    for (const CrRow& row : Rows(table)) keys.push_back(row.front());
    return keys;
  }
  // The key of one column in the group's row.
  int Cell(AirGroupId group, int column) {
    for (const CrRow& row : Rows(*groups)) {
      if (row.front() == group) return row[column];
    }
    // A group without a row gives INT_MIN, which keeps it apart from a cell that holds 0.
    return INT_MIN;
  }
  std::u16string CellText(AirGroupId group, int column) {
    return groups->columns[column]->TextFunction()(Cell(group, column));
  }
  void Click(AirGroupId group, int column) { groups->columns[column]->ClickCell(group); }

  // Both members are initialised before the constructor's body, hence before AddNations and before
  // the side is chosen; the rows are built after that.
  const UnitId base = AddAirfield("Field", {20, 20});
  const std::shared_ptr<CRTable> groups = MakeCrAirGroupTable();
};

TEST_F(AirTablesTest, AirGroupsAreListedOnTheMapOrOnTheirWayWithinTheScenario) {
  const AirGroupId present = AddAirGroup("I./JG 51", fighter, base);
  const AirGroupId late = AddAirGroup("II./JG 51", fighter, base);
  // A delay equal to the last turn already keeps a group out. The moving group's is one less, and
  // its transfer gets it listed; the waiting one, with delay 3 and no transfer, is not.
  gAirGroups[late].delay = gGame.lastTurn;
  const AirGroupId moving = AddAirGroup("III./JG 51", fighter, base);
  gAirGroups[moving].delay = gGame.lastTurn - 1;
  gAirGroups[moving].transferFromBox = 1;
  const AirGroupId waiting = AddAirGroup("IV./JG 51", fighter, base);
  gAirGroups[waiting].delay = 3;
  const AirGroupId transport = AddAirGroup("KGrzbV 1", fighter, base);
  gAirGroups[transport].type = 4;
  const AirGroupId enemy = AddAirGroup("1 IAP", AddAircraft("I-16", kAircraftFighter, kNationSovietUnion), base);

  EXPECT_EQ(Keys(*groups), (std::vector<int>{present, moving}));
  EXPECT_EQ(groups->rows[0].size(), 32U);
  // The editor lifts the rules on delay, but the type 4 group and the Soviet one still stay out.
  gEditorActive = true;
  EXPECT_EQ(Keys(*groups), (std::vector<int>{present, late, moving, waiting}));
  gEditorActive = false;
  (void)enemy;
}

TEST_F(AirTablesTest, TheFighterBomberCellStarsTheRoleNotTrainedForAndAClickSwitchesIt) {
  const AirGroupId group = AddAirGroup("I./SKG 210", AddAircraft("Bf 110E", kAircraftFighterBomber), base);
  struct Case {
    int mission;
    int trainedAs;
    const char16_t* text;
  };
  // The star marks a mission that differs from the training: a bomber mission with fighter
  // training reads Bmr*, with bomber training plain Bmr.
  for (const Case& c :
       {Case{kAirMissionBomber, kTrainedAsFighter, u"Bmr*"}, Case{kAirMissionBomber, kTrainedAsBomber, u"Bmr"},
        Case{kAirMissionFighter, kTrainedAsBomber, u"Ftr*"}, Case{kAirMissionFighter, kTrainedAsFighter, u"Ftr"}}) {
    gAirGroups[group].mission = static_cast<std::int16_t>(c.mission);
    gAirGroups[group].trainedAs = static_cast<std::uint8_t>(c.trainedAs);
    EXPECT_EQ(CellText(group, kFighterBomberColumn), c.text);
  }
  gAirGroups[group].mission = kAirMissionBomber;
  Click(group, kFighterBomberColumn);
  EXPECT_EQ(gAirGroups[group].mission, kAirMissionFighter);

  // A plain fighter has no role to switch: the click leaves the mission at 0 and the cell shows a
  // dash.
  const AirGroupId plain = AddAirGroup("I./JG 51", fighter, base);
  Click(plain, kFighterBomberColumn);
  EXPECT_EQ(CellText(plain, kFighterBomberColumn), u"-");
  EXPECT_EQ(gAirGroups[plain].mission, 0);
}

TEST_F(AirTablesTest, MissionClicksCycleAndReconFliesByDayOnly) {
  const AirGroupId fighters = AddAirGroup("I./JG 51", fighter, base);
  const AirGroupId recon = AddAirGroup("1.(F)/22", AddAircraft("Ju 88D", kAircraftRecon), base);
  struct Case {
    AirGroupId group;
    std::vector<int> codes;
  };
  // Both groups start at rest, so the first click leads out of it. Fighters then pass through
  // night and day back to rest. Recon gets no night setting, so its second click shows day again
  // and the third reaches rest.
  for (const Case& c : {Case{fighters, {kDutyDayAndNight, kDutyNightOnly, kDutyDayOnly, kDutyRest, kDutyDayAndNight}},
                        Case{recon, {kDutyDayOnly, kDutyDayOnly, kDutyRest, kDutyDayOnly}}}) {
    gAirGroups[c.group].restPct = 100;
    gAirGroups[c.group].trainPct = 30;
    for (const int code : c.codes) {
      Click(c.group, kMissionColumn);
      EXPECT_EQ(Cell(c.group, kMissionColumn), code) << gAirGroups[c.group].name.view();
      EXPECT_EQ(gAirGroups[c.group].trainPct, 0);
    }
  }
  gAirGroups[fighters].nightFly = 7;  // no setting of its own
  Click(fighters, kMissionColumn);
  EXPECT_EQ(Cell(fighters, kMissionColumn), kDutyDayAndNight) << "back into the cycle";
}

TEST_F(AirTablesTest, UpgradeAndReplacementCellsCycleTheirSettings) {
  const AirGroupId group = AddAirGroup("I./JG 51", fighter, base);
  Click(group, kUpgradeColumn);
  EXPECT_EQ(gAirGroups[group].upgradeAllow, 1);
  Click(group, kUpgradeColumn);
  EXPECT_EQ(gAirGroups[group].upgradeAllow, 0);
  // The replacement setting ends at 3: a click on 2 gives 3, and the next one wraps to 0.
  gAirGroups[group].replaceMode = 2;
  Click(group, kReplaceColumn);
  EXPECT_EQ(gAirGroups[group].replaceMode, 3);
  Click(group, kReplaceColumn);
  EXPECT_EQ(gAirGroups[group].replaceMode, 0);
}

TEST_F(AirTablesTest, AGroupBetweenTheMapAndABoxHasTravelledAllTheWay) {
  const AirGroupId group = AddAirGroup("I./JG 51", fighter, base);
  // INT_MAX is no real distance here, and the cell has to show 100 instead of a scaled number.
  gAirGroups[group].traveled = INT_MAX;
  EXPECT_EQ(Cell(group, kTravelColumn), 100);
}

TEST_F(AirTablesTest, PilotSummaryCountsTheMissingPilotsOfTheGroupsOnTheMap) {
  gAirTypes[gAircraft[fighter].airProfile].toeSize[0][kAirSizeGroup] = 12;
  const AirGroupId short_ = AddAirGroup("I./JG 51", fighter, base, 10);
  const AirGroupId full = AddAirGroup("II./JG 51", fighter, base, 10);
  gAirGroups[short_].pilotNum = 7;
  gAirGroups[full].pilotNum = 14;
  // Without a group, this pilot still counts among the 20 and among the ready ones, and in the
  // free column as well.
  gPilots[1].group = 0;  // a free pilot

  const auto pilots = MakeCrPilotTable();
  const std::vector<CrRow> rows = Rows(*pilots);
  const auto germany = std::ranges::find_if(rows, [](const CrRow& row) { return row[0] == kNationGermany; });
  ASSERT_NE(germany, rows.end());
  EXPECT_EQ((*germany)[1], 20);
  EXPECT_EQ((*germany)[3], 20) << "ready";
  EXPECT_EQ((*germany)[2], 0) << "pilots without a state are not counted";
  EXPECT_EQ((*germany)[7], 1) << "free";
  // Measured against the 10 of each group, the one with 7 pilots lacks 3, and the surplus of the
  // one with 14 is not set against that.
  EXPECT_EQ((*germany)[kMissToReadyColumn], -3);
  // Measured against the size of 12 set above, a surplus does count: 7 - 12 = -5 and 14 - 12 = 2
  // make -3.
  EXPECT_EQ((*germany)[kMissToMaxColumn], -5 + 2);
  EXPECT_EQ(std::ranges::count_if(rows, [](const CrRow& row) { return row[0] == 30; }), 0);
}

TEST_F(AirTablesTest, PilotListNamesThePilotsWithKillsOrHistoryWhoHaveArrived) {
  const AirGroupId group = AddAirGroup("I./JG 51", fighter, base, 4);
  gPilots[1].aKills = 3;
  gPilots[1].status = kPilotWounded;
  // Pilot 2 is given no kills and is listed for being historical; pilot 3 has the most kills but
  // is still delayed, so he is left out.
  gPilots[2].historical = 1;
  gPilots[3].aKills = 5;
  gPilots[3].delay = 2;
  gPilots[4].aKills = 1;
  gPilots[4].group = 0;

  const auto list = MakeCrPilotListTable();
  const std::vector<CrRow> rows = Rows(*list);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0][0], 1);
  EXPECT_EQ(list->columns[7]->TextFunction()(rows[0][7]), u"Wounded");
  EXPECT_EQ(rows[0][3], gAirGroups[group].airType);
  EXPECT_EQ(rows[1][0], 2);
  EXPECT_EQ(rows[2][0], 4);
  EXPECT_EQ(rows[2][3], 0) << "a free pilot flies nothing";
  EXPECT_EQ(list->columns[7]->TextFunction()(kPilotKilled), u"Killed");
}

TEST_F(AirTablesTest, AogTreesListTwoLevelsUnderEachArmyThatHasForcesAndAnHqOnTheMap) {
  const AirDivId fleet = AddAirArmy("Luftflotte 2", {21, 20});
  const AirDivId corps = AddAirDiv(u"II Fliegerkorps", kAirDivCorpsLevel, fleet);
  const AirDivId wing = AddAirDiv(u"JG 51", kLowLevel, corps);
  // This is the third level below the army and gets no row of its own, yet its group is what gives
  // the army forces.
  const AirDivId squadron = AddAirDiv(u"Stab JG 51", kLowLevel, wing);
  const AirDivId direct = AddAirDiv(u"KG 53", kLowLevel, fleet);
  AddGroupTo(squadron, "I./JG 51", fighter, base);
  // This army has an HQ on the map but no groups, so it gets a row in the editor alone.
  const AirDivId empty = AddAirArmy("Luftflotte 4", {25, 20});
  const AirDivId gone = AddAirDiv(u"Luftflotte 1", kAirDivArmyLevel);
  // The HQ is put at the default hex, which is off the map, and that keeps out both this army and
  // the corps below it.
  Div(gone).SetHq(AddHq("Luftflotte 1", kSideAxis, {}, kHqArmy));
  AddAirDiv(u"I Fliegerkorps", kAirDivCorpsLevel, gone);

  const auto aogs = MakeCrAogTable();
  EXPECT_EQ(Keys(*aogs), (std::vector<int>{fleet, corps, wing, direct}));
  EXPECT_EQ(aogs->rows[0].size(), 27U);
  ASSERT_EQ(aogs->actions.size(), 1U);
  EXPECT_EQ(aogs->actions[0]->label, u"Rotate Depleted");
  gEditorActive = true;
  const std::vector<int> inEditor = Keys(*aogs);
  gEditorActive = false;
  EXPECT_NE(std::ranges::find(inEditor, empty), inEditor.end());
}

TEST_F(AirTablesTest, AogMissionClickCyclesTheSubtreesGroups) {
  const AirDivId fleet = AddAirArmy("Luftflotte 2", {21, 20});
  const AirGroupId group = AddGroupTo(fleet, "I./JG 51", fighter, base);
  const auto aogs = MakeCrAogTable();
  constexpr int kAogMissionColumn = 15;
  gAirGroups[group].trainPct = 50;
  aogs->columns[kAogMissionColumn]->ClickCell(fleet);
  EXPECT_EQ(Div(fleet).GetMission(), kDutyDayAndNight) << "training goes to day and night";
  aogs->columns[kAogMissionColumn]->ClickCell(fleet);
  EXPECT_EQ(Div(fleet).GetMission(), kDutyNightOnly);
  // The group's own setting steers the army's cycle: from rest, the next click leads to day and
  // night instead of onward from night.
  gAirGroups[group].restPct = 100;
  aogs->columns[kAogMissionColumn]->ClickCell(fleet);
  EXPECT_EQ(Div(fleet).GetMission(), kDutyDayAndNight) << "from rest";
}

TEST_F(AirTablesTest, AogNavalPortCellKeepsTheSeaHeadingsUnselectable) {
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  AddGroupTo(fleet, "I./KG 1", bomber, base);
  constexpr Hex kHarbour{30, 20};
  const CityId port = AddCity("Memel", kHarbour, kSideAxis);
  // The port value and the sea zone of its hex bring the city into the list, under the heading of
  // that sea.
  gCities[port].portValue = 100;
  gHexes[kHarbour].coastSeaZone = kSeaZoneBaltic;
  constexpr int kAogNavalColumn = 11;
  const auto aogs = MakeCrAogTable();
  // The cast names the column's whole chain of wrappers, so it gives null when the column is not
  // built on that chain.
  auto* naval = dynamic_cast<CRDropFunc<CRFilters<CRStr<CRSort<CRColumn>>>>*>(aogs->columns[kAogNavalColumn].get());
  ASSERT_NE(naval, nullptr);

  const std::vector<dropDownFuncItem> items = naval->itemsFunction(fleet);
  ASSERT_EQ(items.size(), 3U) << "the sea, its port, the rule under them";
  EXPECT_FALSE(items[0].action) << "a heading chooses nothing";
  EXPECT_FALSE(items[2].action);
  items[1].action(items[1].value);
  EXPECT_EQ(Div(fleet).navalPort, port);
}

}  // namespace
}  // namespace qv
