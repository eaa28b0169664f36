/*
 * Checks how names become paths inside a game folder, and how whole files are read and written
 * there. Each test first makes a TempGameFolder, which the later calls work on. Names are looked
 * up regardless of case, and a refused name gives no path.
 */
#include "engine/files/game_folder.h"

#include <gtest/gtest.h>

#include "engine/files/whole_file.h"
#include "platform/files/files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

TEST(GameFolderTest, PathsIgnoreCaseAndSeparators) {
  const TempGameFolder folder;
  const std::string art = folder.Write("dat/Art/Gui/Tile.BMP", "x");
  EXPECT_EQ(MakePath(Folder::Art, u"//gui\\tile.bmp"), art);
  // The inserted text is not read as a format again, so its %d survives.
  EXPECT_EQ(MakePath(Folder::Scenario, u"%s.scn", "100%d"), folder.path() + "/dat/scen/100%d.scn");

  // Written after the folder was already searched, so a lookup must also find files that appear
  // later.
  const std::string later = folder.Write("dat/Art/Gui/Later.bmp", "x");
  EXPECT_EQ(MakePath(Folder::Art, u"GUI/later.bmp"), later);
}

TEST(GameFolderTest, NamesThatLeaveTheFolderOrAreTooLongGiveNoPath) {
  const TempGameFolder folder;
  EXPECT_EQ(MakePath(Folder::Save, u"a/.\\../../qrfind.txt"), "");
  EXPECT_EQ(MakePath(Folder::Save, u"%s.sav", std::u16string(2000, u'a')), "");
  EXPECT_EQ(MakePath(Folder::Save, std::u16string_view(u"a\0b", 3)), "");
  EXPECT_EQ(WriteWholeFile("", "x", 1), -1);
}

TEST(GameFolderTest, WriteReplacesTheFileWhateverItsCaseAndLeavesNothingElse) {
  const TempGameFolder folder;
  ASSERT_TRUE(platform::WriteTextFile(MakePath(Folder::Save, u"B.sav"), "old"));
  ASSERT_TRUE(platform::WriteTextFile(MakePath(Folder::Save, u"b.SAV"), "newer"));
  ASSERT_TRUE(platform::WriteTextFile(MakePath(Folder::Save, u"a.psv"), ""));

  const auto all = platform::ListFolder(MakePath(Folder::Save));
  // The second write lands in B.sav, which keeps its first spelling and now holds the 5 bytes of
  // "newer".
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].name, "B.sav");
  EXPECT_EQ(all[1].size, 5);
  EXPECT_EQ(platform::ListFolder(MakePath(Folder::Save), "*.PSV").size(), 1u);
}

TEST(GameFolderTest, WholeFileOfTheWrongSizeLeavesTheBufferAlone) {
  const TempGameFolder folder;
  const std::string file = folder.Write("dat/five", "12345");
  char buffer[8] = "old";
  // Five bytes are refused for a limit of 4 and for an 8-byte record, but fit a limit of 8.
  EXPECT_FALSE(ReadWholeFile(file, buffer, 4));
  EXPECT_FALSE(ReadRecordFile(file, buffer));
  EXPECT_STREQ(buffer, "old");
  EXPECT_TRUE(ReadWholeFile(file, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "12345");
  EXPECT_EQ(GetFileSizeByName(file + "x"), -1);
}

}  // namespace
}  // namespace qv
