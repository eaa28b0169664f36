/*
 * Runs the save, load, password and game folder commands against a temporary folder and a scripted
 * front end. Answers are queued in frontend.texts before a command and used up in order, while
 * questions, proposals and messages are recorded for checking afterwards. The commands work on the
 * global game state, so a test often changes that state between a save and a load to prove where a
 * value came from.
 */
#include "game/save/save_commands.h"

#include <gmock/gmock.h>

#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/save/container.h"
#include "game/save/passwords.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveCommands : public GameTest {
 protected:
  std::string InData(std::string_view name) const { return folder.path() + "/dat/" + std::string(name); }

  TempGameFolder folder;
  // Both names are globals that the commands read or change; each test starts with them empty and
  // the old values return afterwards.
  ScopedValue<std::u16string> gameFolder{gCurrentGameFolder, u""};
  ScopedValue<std::u16string> chosenName{gChosenSaveName, u""};
};

TEST_F(SaveCommands, AutomaticNameTellsTurnDateAndSide) {
  gGame.turn = 3;
  SetDate(1941, 6, 29);
  // The turn is padded to three digits, but month and day are not.
  EXPECT_EQ(AutomaticSaveName(false), u"Save turn 003 6-29-1941 Ax");
}

TEST_F(SaveCommands, EmptyGameIsNotSaved) {
  // A game without units counts as empty, and the command refuses it with a message.
  gUnitCount = 0;
  EXPECT_FALSE(SaveGameCommand(false, InData("a.sav")));
  EXPECT_THAT(frontend.messages, ElementsAre(u"### ERROR : game failed to save ###"));
}

TEST_F(SaveCommands, EditorSavesAScenarioThatLoadsWithTheServerFlagKept) {
  const ScopedValue editor(gEditorActive, true);
  const UnitId unit = AddDivision(kSideAxis, {0, 0});
  // The command builds the path from this name: Kursk becomes scen/Kursk.scn in the data folder.
  gChosenSaveName = u"Kursk";
  ASSERT_TRUE(SaveScenarioCommand());

  ClearUnit(unit);
  // Set only after the save, so a true value after loading can't have come from the file.
  gGame.onlineGame = true;
  ASSERT_TRUE(LoadGameCommand(InData("scen/Kursk.scn"), false));
  EXPECT_EQ(gUnits[unit].player, kSideAxis);
  EXPECT_TRUE(gGame.onlineGame);
}

TEST_F(SaveCommands, FailedLoadLeavesNoGameAndNamesAllButTemporaryFiles) {
  const UnitId unit = AddDivision(kSideAxis, {0, 0});
  EXPECT_FALSE(LoadGameCommand(folder.Write("dat/scen/$$temp$$.tmp", "nonsense"), true));
  EXPECT_THAT(frontend.messages, IsEmpty());
  // The unit is gone although the file was unreadable: a failed load doesn't bring the previous
  // game back.
  EXPECT_EQ(gUnits[unit].type, 0);

  EXPECT_FALSE(DispatchLoadGame(folder.Write("dat/save/a.sav", "nonsense"), true));
  EXPECT_TRUE(frontend.Saw(u"Failed to load game '"));
}

TEST_F(SaveCommands, ScriptIsRecordedInTheFirstTwoTurnsAndLeftoversGo) {
  const std::string leftover = folder.Write("dat/save/a.sav$$$.tmp", "half a save");
  const std::string other = folder.Write("dat/save/$$temp$$.tmp", "a server turn");
  gGame.turn = 3;
  SaveScriptRecord();
  // Nothing was written on turn 3, so there is no record to load.
  EXPECT_FALSE(LoadScriptRecord());
  gGame.turn = 2;
  SaveScriptRecord();
  EXPECT_TRUE(LoadScriptRecord());
  EXPECT_FALSE(platform::FileExists(leftover));
  // Only leftovers named after a save go; the bare $$temp$$.tmp stays.
  EXPECT_TRUE(platform::FileExists(other));
}

TEST_F(SaveCommands, PasswordIsStoredOnlyAsAHash) {
  // Setting the password takes one answer and each check takes one: the exact text passes, other
  // capitals and an empty answer fail.
  frontend.texts = {u"Uranus", u"Uranus", u"uranus", u""};
  SetPlayerPassword(kSideAxis);
  EXPECT_EQ(FieldText(gGame.passwords[kSideAxis]).find(u"Uranus"), std::u16string::npos);
  EXPECT_TRUE(AskPlayerPassword(kSideAxis));
  EXPECT_FALSE(AskPlayerPassword(kSideAxis));
  EXPECT_FALSE(AskPlayerPassword(kSideAxis));
  EXPECT_EQ(frontend.questions.back(), u"Password for Axis player:");

  frontend.texts = {u"", u"", u"guess"};
  SetPlayerPassword(kSideSoviet);
  // An empty password is stored as this plain marker, and an empty answer then matches it.
  EXPECT_EQ(FieldText(gGame.passwords[kSideSoviet]), u"no password");
  EXPECT_TRUE(AskPlayerPassword(kSideSoviet));
  EXPECT_FALSE(AskPlayerPassword(kSideSoviet));
  // Every password question was asked as a secret one.
  EXPECT_EQ(frontend.secrets, frontend.questions);
}

TEST_F(SaveCommands, GameFolderIsProposedFreeAndStaysInsideTheSaveFolder) {
  SetField(gGame.scenarioName, "X");
  gGame.pbemGame = true;
  // The base name and the numbers 1 and 2 are taken, so the first free proposal is number 3.
  for (const char* taken : {"save/X PBEM", "save/X PBEM (1)", "save/X PBEM (2)"}) platform::MakeFolders(InData(taken));

  // Names that climb out of the save folder or contain a separator are refused, and the current
  // folder stays unset.
  for (const char16_t* unsafe : {u"..", u"../out", u"a\\b"}) {
    frontend.texts = {unsafe};
    MakeGameFolder();
    EXPECT_EQ(frontend.messages.back(), u"Can't create folder '" + std::u16string(unsafe) + u"'");
  }
  EXPECT_EQ(gCurrentGameFolder, u"");

  frontend.texts = {u"Mine"};
  MakeGameFolder();
  EXPECT_EQ(frontend.proposals.back(), u"X PBEM (3)");
  EXPECT_EQ(gCurrentGameFolder, u"Mine");
  EXPECT_TRUE(platform::FolderExists(InData("save/Mine")));
}

TEST_F(SaveCommands, NewGameWithoutAFolderOfItsOwnSavesAtTheRootNotInTheLastGames) {
  SetField(gGame.scenarioName, "X");
  for (const char16_t* answer : {u"", u"../out"}) {
    // Left over from an earlier game. Both an empty and a refused answer must clear it, or the new
    // game would save among the old one's files.
    gCurrentGameFolder = u"Eastern Front 1941-45";
    frontend.texts = {answer};
    MakeGameFolder();
    EXPECT_EQ(gCurrentGameFolder, u"") << "answer '" << ToUtf8(answer) << "'";
  }
}

}  // namespace
}  // namespace qv
