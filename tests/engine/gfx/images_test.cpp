/*
 * Fills image slots from small generated pictures and checks what can be read back from them. An
 * image is reached by its slot number or, through ImageSlotById, by its id; FindImage also takes a
 * negated id, such as -102 for slice 102. The list of missing art does not belong to the window
 * fixture, so a test that starts it also ends it, lest later tests go on adding to it.
 */
#include "engine/gfx/images.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/gfx/missing_art.h"

#include "support/headless_window.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

constexpr Color kRed = 0xFFFF0000;

class ImageSlots : public testing::Test {
  HeadlessWindow window_{16, 16};
};

TEST_F(ImageSlots, LoadingAppliesTheColourKey) {
  const TempGameFolder folder;
  folder.Write("dat/art/Gui/opaque.tga", TgaFile(2, {kMagentaKey, kWhite}, false));
  folder.Write("dat/art/Gui/alpha.tga", TgaFile(2, {0x80FF0000, kWhite}, true));
  struct Case {
    std::u16string_view file;
    Color key, first, second;
  };
  // A pixel that matches the key becomes 0, and 0x00FF00FF removes the same magenta pixel as
  // kMagentaKey, so the key's top byte need not match. The file with alpha keeps its white pixel
  // despite kWhiteKey: the key is not applied there.
  for (const Case& c :
       {Case{u"//gui//Opaque.tga", kMagentaKey, 0, kWhite}, Case{u"gui\\opaque.tga", 0x00FF00FF, 0, kWhite},
        Case{u"gui/opaque.tga", kNoColorKey, kMagentaKey, kWhite}, Case{u"gui/opaque.tga", kWhiteKey, kMagentaKey, 0},
        Case{u"gui/alpha.tga", kWhiteKey, 0x80FF0000, kWhite}}) {
    const int slot = LoadImageFile(c.file, 7, c.key);
    EXPECT_EQ(ReadImagePixel(slot, 0, 0), c.first);
    EXPECT_EQ(ReadImagePixel(slot, 1, 0), c.second);
  }
  EXPECT_EQ(ImageSlotById(7), 1);
  // With the last argument true, a missing file falls back on the slot that id 7 already holds;
  // without it the result is 0.
  EXPECT_EQ(LoadImageFile(u"missing.tga", 7, kNoColorKey, true), 1);
  EXPECT_EQ(LoadImageFile(u"missing.tga", 7, kNoColorKey), 0);
}

// An empty file and one that cannot be opened both give an empty string, so a check for emptiness
// does not tell them apart.
std::string ReadWhole(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST_F(ImageSlots, DevelopersListTheArtThatWasAskedForAndIsNotLoaded) {
  const TempGameFolder folder;
  folder.Write("dat/art/Gui/late.tga", TgaFile(1, {kWhite}, false));
  const std::string list = folder.path() + "/missing.txt";
  KeepMissingArtList(list);

  EXPECT_EQ(LoadImageFile(u"gui/absent.tga", 0, kNoColorKey), 0);
  EXPECT_EQ(ImageSlotById(4711), 0);
  // A second request for the same id must not add a second line, and the probe for 4713 below must
  // add none at all.
  EXPECT_EQ(ImageSlotById(4711), 0);
  EXPECT_EQ(ImageSlotById(4712), 0);
  EXPECT_EQ(ProbeImageSlotById(4713), 0);
  EXPECT_THAT(ReadWhole(list), testing::MatchesRegex("file .*absent\\.tga\nid 4711\nid 4712\n"));

  // A cache looks its picture up before it loads it.
  EXPECT_GT(LoadImageFile(u"gui/late.tga", 4712, kNoColorKey), 0);
  // Loading a picture under id 4712 strikes that id from the list again.
  EXPECT_THAT(ReadWhole(list), testing::MatchesRegex("file .*absent\\.tga\nid 4711\n"));

  KeepMissingArtList("");
  EXPECT_EQ(ImageSlotById(4714), 0);
  EXPECT_THAT(ReadWhole(list), testing::Not(testing::HasSubstr("4714")));
}

// Entries come in any order and the list is kept in order all the same, the files first; a list of an earlier run
// goes at once.
TEST_F(ImageSlots, DevelopersListOfMissingArtIsInOrderWhateverOrderItWasNotedIn) {
  const TempGameFolder folder;
  const std::string list = folder.Write("missing.txt", "file earlier.tga\nid 1\n");
  KeepMissingArtList(list);
  EXPECT_EQ(ReadWhole(list), "");
  struct Step {
    void (*note)();
    std::string_view list;
  };
  // Ids sort as numbers, so 12 follows 9, and a repeated a.tga changes nothing. Once 9 has been
  // reported as loaded, noting it as missing does not bring it back. The file is read after each
  // step because it must be up to date at once, not just at the end.
  const Step steps[] = {
      {[] { NoteMissingImageFile("b.tga"); }, "file b.tga\n"},
      {[] { NoteMissingImageFile("a.tga"); }, "file a.tga\nfile b.tga\n"},
      {[] { NoteMissingImageId(9); }, "file a.tga\nfile b.tga\nid 9\n"},
      {[] { NoteMissingImageId(3); }, "file a.tga\nfile b.tga\nid 3\nid 9\n"},
      {[] { NoteMissingImageFile("c.tga"); }, "file a.tga\nfile b.tga\nfile c.tga\nid 3\nid 9\n"},
      {[] { NoteMissingImageId(12); }, "file a.tga\nfile b.tga\nfile c.tga\nid 3\nid 9\nid 12\n"},
      {[] { NoteMissingImageFile("a.tga"); }, "file a.tga\nfile b.tga\nfile c.tga\nid 3\nid 9\nid 12\n"},
      {[] { NoteLoadedImageId(9); }, "file a.tga\nfile b.tga\nfile c.tga\nid 3\nid 12\n"},
      {[] { NoteMissingImageId(9); }, "file a.tga\nfile b.tga\nfile c.tga\nid 3\nid 12\n"},
      {[] { NoteMissingImageFile("d.tga"); }, "file a.tga\nfile b.tga\nfile c.tga\nfile d.tga\nid 3\nid 12\n"},
  };
  for (const Step& step : steps) {
    step.note();
    EXPECT_EQ(ReadWhole(list), step.list);
  }
  KeepMissingArtList("");
}

TEST_F(ImageSlots, FreedSlotIsReusedAndItsIdsAreForgotten) {
  const int sheet = MakeSolidImage(10, 8, 4, kRed);
  ASSERT_EQ(SliceImage(sheet, {.cellWidth = 4, .cellHeight = 4, .count = 2, .firstId = 20}), 2);
  ASSERT_EQ(ImageSlotById(10), sheet);
  FreeImageSlot(sheet);
  // The new image gets the freed slot, so a leftover entry for id 10 or for slice 21 would now
  // lead to the wrong picture.
  EXPECT_EQ(MakeSolidImage(11, 2, 2, kRed), sheet);
  EXPECT_EQ(ImageSlotById(10), 0);
  EXPECT_EQ(ImageSlotById(21), 0);
}

TEST_F(ImageSlots, SlicingWrapsAndCountsOnlyCellsOnTheSheet) {
  const int sheet = CreateBlankTexture(25, 21);
  // Two columns fit into 25 pixels, and with the gap the rows start at 0 and 11, the second ending
  // exactly at 21. That makes 4 cells of the 9 asked for.
  EXPECT_EQ(SliceImage(sheet, {.cellWidth = 10, .cellHeight = 10, .count = 9, .firstId = 100, .gapY = 1}), 4);
  EXPECT_EQ(FindImage(-102)->source, (Rect{0, 11, 10, 21}));
  // The negative extent lets the third cell run over the edge: it starts at 20 and is cut to 5
  // pixels.
  EXPECT_EQ(SliceImage(sheet, {.cellWidth = 10, .cellHeight = 10, .count = 3, .extent = -25, .firstId = 200}), 3);
  EXPECT_EQ(ImageWidth(-202), 5);
  // Cells run down before they run right. Two of height 10 fill the first column, so the third
  // starts at x = 5 + 2 = 7.
  EXPECT_EQ(SliceImageColumns(sheet, {.cellWidth = 5, .cellHeight = 10, .count = 3, .firstId = 300, .gapX = 2}), 3);
  EXPECT_EQ(FindImage(-302)->source, (Rect{7, 0, 12, 10}));
  EXPECT_EQ(SliceImage(ImageSlotById(100), {.cellWidth = 1, .cellHeight = 1, .count = 1}), 0);
}

TEST_F(ImageSlots, SizeReachesToTheLastVisiblePixel) {
  const int slot = CreateTargetImage(100, 135);
  WriteImagePixel(slot, 10, 5, 0x01000000);
  // An alpha of 1 is enough to count as visible. An image with nothing visible reports one more
  // than its width and height, as 4 by 3 gives 5 by 4.
  EXPECT_EQ(ImageSize(slot), (Size{11, 6}));
  EXPECT_EQ(ImageSize(CreateTargetImage(4, 3)), (Size{5, 4}));
  EXPECT_EQ(ImageSize(99), Size{});
  EXPECT_FALSE(WriteImagePixel(slot, 100, 0, kRed));
}

TEST_F(ImageSlots, CopyStaysInsideBothRectanglesAndImages) {
  const int source = MakeSolidImage(0, 4, 4, 0x40FF0000);
  const int target = MakeSolidImage(0, 8, 8, kWhite);
  const Rect from{2, 0, 50, 50};
  const Rect to{5, 6, 50, 7};
  // The source shrinks to 2 by 4 pixels and the target to 3 by 1, so the copy covers their common
  // 2 by 1, columns 5 and 6 of row 6. The translucent colour is stored as it is, not blended.
  ASSERT_TRUE(CopyImagePixels(source, target, &from, &to));
  EXPECT_EQ(ReadImagePixel(target, 6, 6), 0x40FF0000);
  EXPECT_EQ(ReadImagePixel(target, 7, 6), kWhite);
  EXPECT_EQ(ReadImagePixel(target, 6, 7), kWhite);
}

}  // namespace
}  // namespace qv
