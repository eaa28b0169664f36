/*
 * Checks the leader table and the actions behind it: which leaders are listed, how fates and HQ
 * types are worded, and where a click moves the map cursor. The results hang on globals such as
 * gGame.side, gEditorActive and the selection variables, which the tests set just before the call
 * they check.
 */
#include "ui/report/leader_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/sides.h"
#include "game/data/unit_codes.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "support/game_fixture.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

class LeaderTableTest : public GameTest {
 protected:
  LeaderTableTest() { AddNations(); }
  // The editor flag is global and would otherwise stay on for later tests.
  ~LeaderTableTest() override { gEditorActive = false; }

  // The leader ids listed, in row order.
  std::vector<int> Listed() {
    // Rebuilds the one shared table, so it can be called again after a flag changes. Some callers
    // want just the filled rows and ignore the result.
    table->rows.clear();
    table->BuildRows();
    std::vector<int> ids;
    for (const CrRow& row : table->rows) ids.push_back(row.front());
    return ids;
  }
  std::u16string Cell(int column, int key) const { return table->columns.at(column)->TextFunction()(key); }

  // Initialised before the constructor body, so it exists before AddNations runs. Its columns can
  // format keys without any rows built.
  std::shared_ptr<CRTable> table = MakeCrLeaderTable();
};

TEST_F(LeaderTableTest, ListsTheSidesPresentLeadersAndTheHiddenOnesOnlyInTheEditor) {
  const LeaderId present = AddLeader("Guderian", kNationGermany);
  const LeaderId hidden = AddLeader("Hoth", kNationGermany);
  // A delay of 250 hides a leader outside the editor, whereas the fate test lists one with a delay
  // of 3. 255 is a fate code and does not hide.
  gLeaders[hidden].delay = 250;
  const LeaderId empty = AddLeader("Kluge", kNationGermany);
  // Without a year the slot counts as empty, even in the editor.
  gLeaders[empty].availYear = 0;
  const LeaderId killed = AddLeader("Reichenau", kNationGermany);
  gLeaders[killed].delay = 255;
  AddLeader("Zhukov", kNationSovietUnion);

  EXPECT_EQ(Listed(), (std::vector<int>{present, killed}));
  gEditorActive = true;
  EXPECT_EQ(Listed(), (std::vector<int>{present, hidden, killed}));
  // Each row has a key per column, then its sequence number.
  ASSERT_EQ(table->rows.size(), 3U);
  // Seventeen column keys and the sequence number make 18.
  EXPECT_EQ(table->rows[2].size(), 18U);
  EXPECT_EQ(table->rows[2].back(), 2);
}

TEST_F(LeaderTableTest, FateShowsKilledAndExecutedLeaders) {
  const LeaderId killed = AddLeader("Reichenau", kNationGermany);
  gLeaders[killed].delay = 255;
  const LeaderId executed = AddLeader("Sponeck", kNationGermany);
  gLeaders[executed].delay = 254;
  const LeaderId waiting = AddLeader("Model", kNationGermany);
  gLeaders[waiting].delay = 3;
  Listed();
  ASSERT_EQ(table->rows.size(), 3U);
  // The fate cell passes on 255 and 254 but turns an ordinary delay into 0, so that a waiting
  // leader reads "-".
  EXPECT_EQ(table->rows[0][16], 255);
  EXPECT_EQ(table->rows[1][16], 254);
  EXPECT_EQ(table->rows[2][16], 0);
  EXPECT_EQ(Cell(16, 255), u"KIA");
  EXPECT_EQ(Cell(16, 254), u"EXC");
  EXPECT_EQ(Cell(16, 0), u"-");
}

TEST_F(LeaderTableTest, CellTextsAndHqTypesFollowTheSideInPlay) {
  const UnitId corps = AddHq("XXIV Panzer Corps", kSideAxis, {20, 20}, kHqCorps);
  const UnitId army = AddHq("2nd Panzer Group", kSideAxis, {21, 20}, kHqArmy);
  const LeaderId leader = AddLeader("Guderian", kNationGermany, corps);
  gLeaders[leader].fname = "Heinz";
  EXPECT_EQ(Cell(0, leader), u"Guderian, Heinz");
  EXPECT_EQ(LeaderHqType(0), 0);
  EXPECT_EQ(LeaderHqType(corps), 6);
  EXPECT_EQ(LeaderHqType(army), 5);
  EXPECT_EQ(FormatLeaderHqType(0), u"Not Assigned");
  EXPECT_EQ(Cell(3, 0), u"-");
  EXPECT_EQ(Cell(11, 2), u"-");
  EXPECT_EQ(Cell(11, 1), u"SS");

  // The side is read when the text is made: the same key 1 changes its wording at once, with no
  // rebuild.
  gGame.side = kSideAxis;
  EXPECT_EQ(Cell(12, 1), u"ArmyGr");
  EXPECT_EQ(FormatLeaderHqType(4), u"Army Group");
  gGame.side = kSideSoviet;
  EXPECT_EQ(Cell(12, 1), u"Front");
  EXPECT_EQ(FormatLeaderHqType(4), u"Front");
  EXPECT_EQ(Cell(12, 2), u"HiComm");
}

TEST_F(LeaderTableTest, ClickOnALeaderWithoutAUnitShowsTheHighCommandOrLeavesTheCursor) {
  const UnitId corps = AddHq("XXIV Panzer Corps", kSideAxis, {20, 20}, kHqCorps);
  const LeaderId commander = AddLeader("Geyr", kNationGermany, corps);
  const LeaderId spare = AddLeader("Hoepner", kNationGermany);
  gGame.side = kSideAxis;

  // A leader with a unit selects that unit and moves the cursor to its hex.
  ShowLeaderOnMap(commander);
  EXPECT_EQ(gSelectedLeader, commander);
  EXPECT_EQ(gSelectedUnit, corps);
  EXPECT_EQ(gSelectedHex, (Hex{20, 20}));

  const UnitId high = AddHq("OKH", kSideAxis, {30, 25}, kHqHighCommand);
  ShowLeaderOnMap(spare);
  // With no unit to select, the selection is emptied, and the cursor goes to the high command at
  // 30,25.
  EXPECT_EQ(gSelectedUnit, 0);
  EXPECT_EQ(gSelectedHex, (Hex{30, 25}));
  // With no HQ on the map the cursor goes where the map was last centred, even by the player's scrolling.
  gUnits[high].x = 0;
  // An x of 0 takes an HQ off the map, and the corps has to go too so that none is left.
  gUnits[corps].x = 0;
  // The cursor and the map centre differ, so staying at 5,5 would be noticed.
  gSelectedHex = Hex{5, 5};
  gMapCentreHex = Hex{40, 35};
  ShowLeaderOnMap(spare);
  EXPECT_EQ(gSelectedHex, (Hex{40, 35}));
}

}  // namespace
}  // namespace qv
