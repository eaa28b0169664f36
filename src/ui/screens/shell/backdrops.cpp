// The splash picture and the tiles that lie behind the menus.

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/log/messages.h"
#include "game/window_keys.h"
#include "ui/map/art/interface_art.h"
#include "ui/screens/shell/main_menu.h"
#include "ui/shell/splash.h"

namespace qv {

// The slow loading hangs on the build of the splash panel; DrawProgressBar is handed to the font
// registration as its callback.
void BuildSplashWindow(int) {
  RegisterFontFiles(DrawProgressBar);
  LoadInterfaceArt();
}

void DrawSplashWindow(int) {
  // A slot of 0 or less means that there is no picture to draw; the delay below runs all the same.
  const int image = ImageSlotById(kSplashImageId);
  if (image > 0) {
    const auto ratio = [](int screen, int picture) { return static_cast<float>(screen) / static_cast<float>(picture); };
    // Each axis gets its own factor, so the picture fills the window but may lose its proportions:
    // 1280 by 768 on a 1920 by 1080 screen is stretched by 1.5 across and about 1.41 down.
    DrawImageScaled(image, 0, 0, nullptr, kWhite, ratio(ScreenWidth(), ImageWidth(image)),
                    ratio(ScreenHeight(), ImageHeight(image)));
  }
  DelayCentiseconds(15);
}

void DrawTileBackground(int) {
  constexpr int kTileImage = 47000;
  constexpr int kOverhang = 10;
  const int tile = LoadImageFile(u"//gui//MainMenuTile.bmp", kTileImage, kMagentaKey, true);
  // The loops step by the size of the tile, so they need a picture that has loaded.
  if (tile <= 0) return;
  for (int y = -kOverhang; y < ScreenHeight(); y += ImageHeight(tile)) {
    for (int x = -kOverhang; x < ScreenWidth(); x += ImageWidth(tile)) DrawImage(tile, x, y);
  }
}

// Closed straight after it is opened, so the backdrop does not stay among the open panels.
void RefreshTileBackground() {
  OpenPanel(kWindowTileBackground);
  ClosePanel(kWindowTileBackground);
}

}  // namespace qv
