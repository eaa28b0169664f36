/*
 * Holds a notice on screen for a delay or until input, and gives combat lines their own delay.
 * HoldMessage builds a MessageBox whose lifetime is the time on view: its constructor stores the
 * text and opens the window, the chosen wait runs, and its destructor closes the window and puts
 * the old picture back. The draw callback shares only gMessageText with it, so the text has to be
 * set before the window is drawn.
 */
#include "ui/dialogs/timed_message.h"

#include <algorithm>
#include <optional>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/scoped_font.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/scoped_value.h"
#include "engine/text/draw_text.h"
#include "engine/text/parse.h"
#include "engine/text/wrap_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/frontend.h"
#include "game/log/combat_message.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "ui/shell/app_state.h"
#include "ui/shell/keep_alive.h"
#include "ui/state/hover.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kMaxLines = 40;
constexpr int kPollMs = 5;
constexpr int kCombatMessageExtraMs = 100;

std::u16string gMessageText;

// Shows the box until the end of the scope. Most screens leave part of what was drawn before them on view, so the
// picture under the box is kept and put back.
class [[nodiscard]] MessageBox {
 public:
  // The hover and tooltips are cleared and the screen redrawn first, so that the picture kept in
  // behind_ has neither them nor the box in it. The text goes in as an argument of "%s", so a
  // percent sign in it stays a plain character.
  explicit MessageBox(std::u16string_view text) : text_(gMessageText, Format(u"%s", text)) {
    gHoverHex.x = -1;
    gHoverText.clear();
    gHexPopupDue = gTooltipDue = false;
    RedrawAllWindows(0, false);
    behind_.emplace();
    ShowWindowByKey(kWindowTimedMessage);
    RedrawAllWindows();
  }
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;
  ~MessageBox() {
    SetWindowShown(kWindowTimedMessage, 0);
    behind_->PutBack();
  }

 private:
  ScopedValue<std::u16string> text_;
  std::optional<KeptPicture> behind_;  // taken once the screen is drawn without the hover
};

bool IsPlayerThere() { return gAppRunning && gEngine.active; }

void WaitForClickOrKey() {
  PumpMessages();
  // The question about quitting takes the box away.
  while (IsPlayerThere() && IsWindowOpen(kWindowTimedMessage)) {
    DrainWindowEvents();
    if (gInput.leftClickPending || gInput.rightClickPending || gInput.pendingKey != 0) break;
    FlushRedrawQueue();
    platform::SleepMs(kPollMs);
  }
  PumpMessages();
}

void ShowAndWait(std::u16string_view text, MessageHold hold) {
  const MessageBox box(text);
  switch (hold) {
    case MessageHold::Delay: return gFrontend->Wait(gPreferences.messageDelay);
    case MessageHold::DelayBlocked: return platform::SleepMs(gPreferences.messageDelay);
    case MessageHold::UntilInput: return WaitForClickOrKey();
  }
}

}  // namespace

void HoldMessage(std::u16string_view text, MessageHold hold) {
  if (hold != MessageHold::UntilInput) KeepAlive();
  // With the application ending or inactive the message is dropped, not saved for later.
  if (!IsPlayerThere()) return;
  ShowAndWait(text, hold);
  RedrawAllWindows();
}

void HoldCombatMessage(std::u16string_view text) {
  gCombatMessageText = text;
  InvalidateWindow(kWindowCombat);
  RedrawAllWindows(1);
  // The extra time means that a preference of 0 still holds the line for 100 ms.
  if (IsPlayerThere()) gFrontend->Wait(gPreferences.combatMessageDelay + kCombatMessageExtraMs);
  while (gCombatPaused && gCombatScreenShown && IsPlayerThere()) gFrontend->Wait(kPollMs);
}

bool IsMessageWaiting() {
  return IsWindowOpen(kWindowMessage) || IsWindowOpen(kWindowTimedMessage) || IsWindowOpen(kWindowProgress);
}

void DrawTimedMessageWindow() {
  if (gMessageText.empty()) return;
  const ScopedFont restoreFont;
  SelectFont(FONT_MEDIUM);
  std::vector<std::u16string> lines;
  int width = 0;
  for (const std::u16string_view line : WrapText(gMessageText, kMaxLines, ScreenWidth() / 2)) {
    // The spaces are measured with the line, so the width leaves a margin on both sides.
    width = std::max(width, TextWidth(lines.emplace_back(u" " + CleanText(line) + u" ")));
  }
  const int pitch = TextHeight() + 1;
  const int height = static_cast<int>(lines.size()) * pitch;
  const int lowest = ScreenHeight() * 9 / 10;
  // A fifth of the way across, unless the text is too wide: on a screen 1000 wide, x is 200 up to
  // a width of 793 and smaller beyond it.
  const int x = std::min(ScreenWidth() / 5, ScreenWidth() - width - 7);
  int y = ScreenHeight() / 5;
  if (y + height + 4 > lowest) y = lowest - height + 4;

  DrawPopupFrame(Rect::FromSize(x, y, width, height).Grown(3, 3));
  for (const std::u16string& line : lines) {
    DrawGuiText(x, y, line, nullptr, GC_MAIN_TEXT);
    y += pitch;
  }
}

}  // namespace qv
