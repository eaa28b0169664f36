#include <gtest/gtest.h>

#include "engine/files/game_folder.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/csv/csv_tables.h"
#include "game/state/run_flags.h"
#include "platform/files/files.h"
#include "support/aog_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class AirGroupCsv : public AogTest {
 protected:
  AirGroupCsv() { platform::MakeFolders(MakePath(Folder::Data, u"CSV")); }

  TempGameFolder folder;
};

// The file carries the HQ that commands a group through its AOG, and reading it back in the editor only stores it.
TEST_F(AirGroupCsv, TheHqColumnIsTheAogsHqAndReadingItKeepsTheMembership) {
  const AirDivId army = AddAirArmy("1st Air Fleet", {50, 50});
  const UnitId hq = Div(army).GetHq();
  const AirDivId corps = AddAirDiv(u"VIII Air Corps", kAirDivCorpsLevel, army);
  const UnitId base = AddAirfield("Base", {52, 50});
  const AirGroupId inCorps = AddGroupTo(corps, "JG 51", fighter, base);
  const AirGroupId loose = AddGroupTo(0, "KG 2", bomber, base);
  gAirGroups[inCorps].airDivIndex = corps;  // a corps without an HQ of its own: the army's commands the group
  gAirGroups[inCorps].airHQ = 30;
  gAirGroups[loose].airHQ = 30;
  gAirGroups[inCorps].withDest[0] = 7;
  gAirGroups[inCorps].withTurn[1] = 9;

  ASSERT_EQ(gAirGroups[inCorps].airDivIndex, corps);
  ASSERT_EQ(GetAirGroupHq(inCorps), hq);
  ASSERT_TRUE(WriteAirGroupCsv("g.csv"));
  gEditorActive = true;
  ASSERT_TRUE(ReadAirGroupCsv("g.csv"));
  gEditorActive = false;

  EXPECT_EQ(gAirGroups[inCorps].airHQ, hq);
  EXPECT_EQ(gAirGroups[inCorps].airDivIndex, corps);
  EXPECT_EQ(gAirGroups[loose].airHQ, 0);
  EXPECT_EQ(gAirGroups[inCorps].withDest[0], 7);
  EXPECT_EQ(gAirGroups[inCorps].withTurn[1], 9);
}

}  // namespace
}  // namespace qv
