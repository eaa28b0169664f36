#include "ui/dialogs/prompt_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/prompts.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "platform/headless.h"
#include "support/gui_driver.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

constexpr Color kFrameColor = 0xFF00FF00;

// The border pieces as the game draws them: corner marks two pixels thick along the frame's sides, edges one.
void WriteFrameArt(const TempGameFolder& folder) {
  constexpr int kCorner = 6;
  constexpr int kThickness = 2;
  struct Corner {
    std::string name;
    bool left;
    bool top;
  };
  for (const auto& [name, left, top] :
       {Corner{"tl", true, true}, Corner{"tr", false, true}, Corner{"br", false, false}, Corner{"bl", true, false}}) {
    std::vector<Color> corner(kCorner * kCorner, 0);
    for (int y = 0; y < kCorner; ++y) {
      for (int x = 0; x < kCorner; ++x) {
        const bool onSide = left ? x < kThickness : x >= kCorner - kThickness;
        const bool onEnd = top ? y < kThickness : y >= kCorner - kThickness;
        if (onSide || onEnd) corner[y * kCorner + x] = kFrameColor;
      }
    }
    folder.Write("dat/art/gui/popup_" + name + ".tga", TgaFile(kCorner, corner, true));
  }
  for (const std::string name : {"t", "b"}) {
    folder.Write("dat/art/gui/popup_" + name + ".tga", TgaFile(16, std::vector<Color>(16, kFrameColor), true));
  }
  for (const std::string name : {"l", "r"}) {
    folder.Write("dat/art/gui/popup_" + name + ".tga", TgaFile(1, std::vector<Color>(16, kFrameColor), true));
  }
}

// The typed line begins one column inside the entry field and may run to three columns short of its right edge; the
// frame drawn round the field stays out of that band, so no corner mark stands on a typed letter.
TEST(PromptBoxTest, TheEntryFieldsFrameKeepsOutOfTheTypedLine) {
  const TempGameFolder folder;
  WriteFrameArt(folder);
  const HeadlessGui gui;
  BindInputBoxes();
  ASSERT_TRUE(gPromptBox.textRect);
  const Rect field = *gPromptBox.textRect;
  const Rect line{field.left + 1, field.top, field.right - 3, field.bottom};
  const ScopedValue noCursor(gPromptBox.cursorColor, Color{0});

  int framePixels = -1;
  int frameNearby = -1;
  platform::ScriptAction([&] {
    RedrawAllWindows();
    // Shaded or not, the frame's pixels are the only green ones here.
    const auto countGreen = [](const Rect& area) {
      int count = 0;
      for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) count += (ScreenPixel(x, y) >> 8 & 0xFF) != 0;
      }
      return count;
    };
    framePixels = countGreen(line);
    frameNearby = countGreen(field.Grown(4, 4));
  });
  platform::ScriptKey(platform::Key::Return);
  std::u16string name;
  PromptWideText(name, 30, u"Enter Save Name");
  EXPECT_EQ(framePixels, 0);
  EXPECT_GT(frameNearby, 2 * field.Width());
}

}  // namespace
}  // namespace qv
