/*
 * Gives the menu pages their exit button, which Escape also works, and their picture. Leaving
 * leads back to the main menu if the page was opened there, and otherwise to the map.
 */
#include "ui/screens/shell/menu_page.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/panels.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/image_ids.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/hotkey_tooltip.h"

namespace qv {
namespace {

void CloseMenuPage(WindowKey page) {
  if (gReturnScreen == kWindowMainMenu) {
    ClosePanel(page);
    OpenPanel(kWindowMainMenu);
  } else {
    gGameInProgress = !gEditorActive;
    ReturnToMap(page);
  }
}

}  // namespace

void BeginMenuPage(int window, Side exitSide, std::u16string_view exitTooltip) {
  BeginMenuScreen(window);
  // The page is remembered now, since gCurrentScreen may name another screen by the time of the
  // click.
  const auto leave = [page = gCurrentScreen] { CloseMenuPage(page); };
  const ElementRef exit = AddImageButton(LargeExitImage(exitSide), kAutoId, leave, 1220, 6);
  FormatTooltipWithHotkey(exit.Hotkey(kKeyEscape), exitTooltip);
}

void DrawMenuPage(int window, std::u16string_view file, int imageId) {
  const Rect bounds = GetWindowGeometry(window);
  DrawImage(LoadImageFile(file, imageId, kMagentaKey, true), bounds.left, bounds.top, &bounds);
}

}  // namespace qv
