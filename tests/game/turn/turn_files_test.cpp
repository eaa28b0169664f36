/*
 * Checks what is written to the save folder when a turn is logged or ended: the exact text of the
 * event log, and the presence of the report and save files under their dated names. The game runs
 * in a temporary folder, and the results are read back from disk.
 */
#include <gmock/gmock.h>

#include "engine/files/game_folder.h"
#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/turn/turn_logs.h"
#include "game/turn/turn_machine.h"
#include "platform/files/files.h"
#include "support/forces_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::HasSubstr;

class TurnFilesTest : public ForcesTest {
 protected:
  TurnFilesTest() {
    gGame.turn = 1;
    gGame.mapLimits = {1, 0, 30, 20};
    SetDate(1941, 6, 22);
  }

  static std::string SaveFolderFile(std::u16string_view name) {
    // A missing file reads as an empty string, so a comparison with an empty string also tells
    // whether the file exists.
    return platform::ReadTextFile(MakePath(Folder::Save, name)).value_or("");
  }

  TempGameFolder folder;
};

TEST_F(TurnFilesTest, EventLogListsItsCategoriesInOrder) {
  SetField(gGame.scenarioName, "Test");
  AddGameEvent(LogCategory::Freight, u"second");
  // This event is added later but has to appear first, since the order is by category. The three
  // events after it must stay out of the file.
  AddGameEvent(LogCategory::FactoryDamage, u"first");
  AddGameEventForSide(LogCategory::Freight, kLogHeldBack, u"held back");
  AddGameEvent(LogCategory::Ammo, u"never listed");
  AddGameEvent(LogCategory::Debug, u"for developers");
  WriteEventLogFile();

  std::string expected = "Scenario: 'Test'\r\nTurn 001 6-22-1941 Axis\r\n\r\n" + std::string(22, ' ') +
                         "Logistic Phase Report\r\n" + std::string(69, '_') + "\r\n\r\nfirst\r\n\r\nsecond\r\n";
  // Blank lines still follow the last event, and the exact comparison covers them too.
  for (int category = 0; category < 15; ++category) expected += "\r\n";
  EXPECT_EQ(SaveFolderFile(u"logs/EventLog(Turn 001 6-22-1941 Ax).txt"), expected);
}

TEST_F(TurnFilesTest, ChangeOfSidesLeavesTheReportAndTheSavesAskedFor) {
  // Both settings are global, so they are changed only for the scope of this test.
  const ScopedValue beforeLogistics(gPreLogisticsSave, true);
  const ScopedValue afterLogistics(gPreferences.autoSave, 1);
  AddInfantryDivision(kSideAxis, {10, 10});  // a game without units is not saved
  EndTurnAtOnce();
  // The names end in So because the Soviet side is now the one to move; turn number and date are
  // unchanged.
  EXPECT_THAT(SaveFolderFile(u"logs/EventLog(Turn 001 6-22-1941 So).txt"), HasSubstr("LOSSES BY TYPE"));
  EXPECT_NE(SaveFolderFile(u"axisPreLogistics1.sav"), "");
  EXPECT_NE(SaveFolderFile(u"Save turn 001 6-22-1941 So.sav"), "");
}

}  // namespace
}  // namespace qv
