/*
 * Popup frames and bars are drawn into a headless window of 200 by 200, and the pixels of each art
 * colour are counted. Edges and corners get different colours so that they can be counted apart.
 */
#include "ui/widgets/popup_frame.h"

#include <gtest/gtest.h>

#include "engine/gfx/window.h"
#include "game/data/sides.h"
#include "support/headless_window.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

constexpr Color kEdge = 0xFF00FF00;
constexpr Color kCorner = 0xFFFF0000;

class PopupFrameTest : public testing::Test {
 protected:
  void WriteArt(const std::string& file, Color color) {
    folder_.Write("dat/art/gui/" + file, TgaFile(3, std::vector<Color>(9, color), true));
  }

  TempGameFolder folder_;
  HeadlessWindow window_{200, 200};
};

TEST_F(PopupFrameTest, BorderLiesTenPixelsOutsideARectangleOfAtLeastTwenty) {
  for (const std::string edge : {"t", "r", "b", "l"}) WriteArt("popup_" + edge + ".tga", kEdge);
  for (const std::string corner : {"tl", "tr", "br", "bl"}) WriteArt("popup_" + corner + ".tga", kCorner);

  // One pixel short in width alone, 19 by 20, is enough for no frame at all.
  DrawPopupFrame({50, 50, 69, 70}, kSideAxis);
  EXPECT_EQ(CountScreenPixels(ScreenRect(), kEdge), 0);

  DrawPopupFrame({50, 50, 70, 70}, kSideAxis);
  // Ten pixels more on either side make 40; less two corners of 3, each edge is 34 long and 3
  // thick.
  EXPECT_EQ(CountScreenPixels(ScreenRect(), kEdge), 4 * 3 * 34);
  EXPECT_EQ(CountScreenPixels({40, 40, 80, 80}, kCorner), 4 * 9);
}

TEST_F(PopupFrameTest, BarFillsItsRectangle) {
  MakeSolidImage(3905, 4, 32, kWhite);
  DrawBarBox({10, 10, 40, 16}, kEdge);
  EXPECT_EQ(CountScreenPixels(ScreenRect(), kEdge), 30 * 6);
}

}  // namespace
}  // namespace qv
