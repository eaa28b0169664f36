/*
 * Lays out and frames one small centred notice that unrelated screens share. The build step sets
 * the panel's geometry, names the screen as current and adds the exit button and text; the draw
 * step adds just the frame, from the window's geometry at that moment.
 */
#include "pending/ui/unavailable.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/state/screen.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {

namespace {

constexpr Size kNoticeSize{560, 120};
constexpr std::u16string_view kNotAvailable = u"is not available in this version.";

}  // namespace

void BuildUnavailableScreen(int window, std::u16string_view what) {
  const auto [width, height] = kNoticeSize;
  SetPanelGeometry(window, (ScreenWidth() - width) / 2, (ScreenHeight() - height) / 2, width, height, width, height);
  // The key comes from gCurrentPanel, so this must run while the panel is being built.
  gCurrentScreen = static_cast<WindowKey>(gCurrentPanel->key);
  AddScreenExitButton(CloseInfoScreenAndReturn, u"Exit.");
  SelectFont(FONT_MEDIUM);
  AddTextCentered(width / 2, height / 2, u"%s %s", what, kNotAvailable);
}

void DrawUnavailableScreen(int window) {
  const Rect box = GetWindowGeometry(window);
  DrawPopupFrame({box.left, box.top, box.right, box.top + kNoticeSize.height}, 0, FrameGrowth::None);
}

}  // namespace qv
