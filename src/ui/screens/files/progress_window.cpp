/*
 * Puts a small progress window in place of the screen in front and brings that screen back
 * afterwards. Opening notes the old screen in `gReturnScreen` and closes it; closing reopens it,
 * with exceptions for the load screen and for one that has no panel. The texts and the percentage
 * live in one shared state, which the setters change and then redraw at once. While the window is
 * closed they change the state only.
 */
#include "ui/screens/files/progress_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/input_pump.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/save/save_progress.h"
#include "game/state/screen.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr Size kSize{300, 60};
constexpr int kFrameInset = 11;
constexpr int kMargin = 20;
constexpr int kBarLength = kSize.width - 2 * kMargin;

struct ProgressWindow {
  std::u16string firstLine;
  std::u16string secondLine;
  int percent = 0;
};
ProgressWindow gProgressWindow;

void PutAsideScreenInFront() {
  // The map is tested first and closed together with its top bar, which BringBackReturnScreen
  // opens again with it.
  if (IsWindowOpen(kWindowMap)) {
    gReturnScreen = kWindowMap;
    ClosePanel(kWindowMap);
    ClosePanel(kWindowTopBar);
    return;
  }
  if (gCurrentScreen == kWindowEditorMain || gCurrentScreen == kWindowEditorAuxiliary ||
      gCurrentScreen == kWindowEditorSecondary) {
    ClosePanel(kWindowTileBackground);
  }
  gReturnScreen = gCurrentScreen;
  ClosePanel(gReturnScreen);
}

void BringBackReturnScreen() {
  if (gReturnScreen == kWindowLoadGame) {
    gReturnScreen = kWindowMainMenu;  // whoever loaded the game opens the map
  } else if (FindPanel(gReturnScreen) != nullptr) {
    if (gReturnScreen == kWindowMap) OpenPanel(kWindowTopBar);
    OpenPanel(gReturnScreen);
  }
}

void DrawBar(int x, int y, int percent) {
  // Clamping keeps the bar within its groove. Of 260 pixels, 33 percent fills 85 and 1 percent
  // fills 2, which is too short for the lighter shade, as that is inset by a pixel at both ends.
  const int filled = kBarLength * std::clamp(percent, 0, 100) / 100;
  DrawLine(x - 1, y, x + kBarLength + 1, y, 0xFF444444, nullptr, 8);
  DrawLine(x, y, x + kBarLength, y, 0xFF222222, nullptr, 6);
  if (filled > 0) DrawLine(x, y, x + filled, y, 0xFFAAAAAA, nullptr, 6);
  if (filled > 3) DrawLine(x + 1, y + 1, x + filled - 1, y + 1, 0xFF888888, nullptr, 3);
}

}  // namespace

void ShowProgressWindow(std::u16string_view text) {
  if (!text.empty()) gProgressWindow.firstLine = text;
  if (!IsWindowOpen(kWindowProgress)) {
    // This has to come before OpenPanel, while the old screen is still the one in front.
    PutAsideScreenInFront();
    OpenPanel(kWindowProgress);
  }
  RefreshProgressWindow();
}

void SetProgressPercent(int percent) {
  gProgressWindow.percent = percent;
  RefreshProgressWindow();
}

void SetProgressLine(std::u16string_view text, int percent) {
  gProgressWindow.secondLine = text;
  SetProgressPercent(percent);
}

void RefreshProgressWindow() {
  if (!IsWindowOpen(kWindowProgress)) return;
  RedrawAllWindows();
  // Input is drained and not dispatched: a hot key must not start a second save in the middle of the first.
  PumpMessages();
}

void CloseProgressWindow() {
  // The state is cleared even when the window is not open, so that old lines do not turn up in the
  // next operation.
  gProgressWindow = {};
  if (!IsWindowOpen(kWindowProgress)) return;
  ClosePanel(kWindowProgress);
  BringBackReturnScreen();
}

void BuildSaveProgressWindow(int window) {
  EngGuiInfo_s& panel = *PanelOfWindow(window);
  panel.backgroundColor = 0;
  MovePanel(panel, (ScreenWidth() - kSize.width) / 2, (ScreenHeight() - kSize.height) / 2, kSize.width, kSize.height);
}

void DrawSaveProgress(int window) {
  const Rect bounds = GetWindowGeometry(window);
  const auto& [firstLine, secondLine, percent] = gProgressWindow;
  DrawPopupFrame(bounds.Grown(-kFrameInset, -kFrameInset));
  DrawBar(bounds.left + kMargin, bounds.top + kMargin, percent > 0 ? percent : SaveProgressPercent());

  // The second line counts only beside a first one; when the first is empty, both texts come from
  // DescribeSaveProgress.
  const auto [left, right] = firstLine.empty() ? DescribeSaveProgress() : SaveProgressText{firstLine, secondLine};
  const int y = bounds.top + 30;
  SelectFont(FONT_SMALL);
  DrawGuiText(bounds.left + kMargin, y, left, &bounds, GC_MAIN_TEXT);
  DrawGuiText(bounds.right - kMargin - TextWidth(right), y, right, &bounds, GC_MAIN_TEXT);
}

}  // namespace qv
