#include "ui/dialogs/message_box.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/modal_input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/media/video.h"
#include "engine/scoped_value.h"
#include "engine/text/parse.h"
#include "engine/text/wrap_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "ui/shell/app_state.h"
#include "ui/shell/keep_alive.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kMessageLayer = 300;
constexpr std::uint32_t kLongestWaitMs = 3'000'000;
constexpr int kBackgroundImageId = 46100;
constexpr int kMaxLines = 50;
constexpr int kNarrowestText = 185;
constexpr int kMargin = 15;
constexpr int kFrameInset = 11;
constexpr int kButtonGap = 20;
constexpr int kNoButton = 1;
constexpr int kYesButton = 2;

struct Message {
  std::u16string text;
  bool hasBackground = false;
  bool answeredYes = false;
};

// The message on the screen. Closing the game window asks its question over any other.
Message* gMessage = nullptr;

int BackgroundImage() { return gMessage != nullptr && gMessage->hasBackground ? ImageSlotById(kBackgroundImageId) : 0; }

void Answer(int button) {
  if (gMessage != nullptr) gMessage->answeredYes = button == kYesButton;
  SetWindowStateByKey(kWindowMessage, 0);
}

void AddAnswerButton(int id, int x, int y, std::u16string_view label, char key) {
  AddTextButton(id, Answer, x, y, label).Hotkey(key).Tooltip(u"%s {%c}", label, key);
}

Size WindowSize(const std::vector<std::u16string>& lines) {
  if (const int image = BackgroundImage()) return {ImageWidth(image), ImageHeight(image)};
  int widest = kNarrowestText;
  for (const std::u16string& line : lines) widest = std::max(widest, TextWidth(line));
  return {widest + kMargin, (static_cast<int>(lines.size()) + 3) * (TextHeight() + 1) + kMargin};
}

// A timed message or an open input box would cover the buttons and take their keys.
void ShowMessageWindow() {
  const bool overInputBox = IsWindowOpen(kWindowPrompt) || IsWindowOpen(kWindowTextEntry);
  SetWindowShown(kWindowTimedMessage, 0);
  SetWindowShown(kWindowMessage, 0);
  SetWindowStateByKey(kWindowMessage, overInputBox ? EngDialog_c::kLayer + 1 : kMessageLayer);
}

// Pumps input itself: KeepAlive does nothing while it is throttled, or when it has dispatched our caller.
void WaitForAnswer(Message& message) {
  const ScopedValue shown(gMessage, &message);
  PumpMessages();
  ForgetHoveredElement();
  ShowMessageWindow();
  const std::uint32_t start = platform::NowMs();
  while (gEngine.active && IsWindowOpen(kWindowMessage) && platform::NowMs() - start < kLongestWaitMs) {
    RunModalPass();
    RedrawIfRequested();
  }
  SetWindowShown(kWindowMessage, 0);
}

// The question is shown over the last picture of the screen that it closes, which must not keep the tooltip of the
// button that asked it, nor, on the map, the description of the hex under the pointer.
void CloseFrontPanel(WindowKey front) {
  const bool describesHex = front == kWindowMap && !gHoverText.empty();
  if (describesHex || gTooltipDue) {
    if (front == kWindowMap) gHoverText.clear();
    gTooltipDue = false;
    RedrawAllWindows();
  }
  ClosePanel(front);
  if (front == kWindowMap) ClosePanel(kWindowTopBar);
}

void ReopenFrontPanel(WindowKey front) {
  if (front == kWindowMap || front == kWindowTopBar) {
    OpenPanel(kWindowMap);
    OpenPanel(kWindowTopBar);
  } else if (FindPanel(front) != nullptr) {
    OpenPanel(front);
  }
}

// The current screen. A screen built while it is hidden becomes the current screen too, but is not in front: the
// answer must not open it, say under the map, where it would take the clicks that the map lets through.
std::optional<WindowKey> FrontPanel() {
  const bool map = gCurrentScreen == kWindowMap || gCurrentScreen == kWindowTopBar;
  if (!map && !IsWindowOpen(gCurrentScreen)) return std::nullopt;
  return gCurrentScreen;
}

}  // namespace

void TakeDownTooltip() {
  if (!gTooltipDue && HoveredTooltip() == nullptr) return;
  ForgetHoveredElement();
  gTooltipDue = false;
  RedrawAllWindows();
}

bool ShowModalMessage(bool closeFrontPanel, std::u16string_view text) {
  const bool interrupts = gMessage != nullptr;
  const std::optional<WindowKey> front = closeFrontPanel && !interrupts ? FrontPanel() : std::nullopt;
  Message message{Format(u"%s", text), gMessageHasBackground};

  if (front) CloseFrontPanel(*front);
  WaitForAnswer(message);
  if (front) ReopenFrontPanel(*front);
  if (interrupts) ShowMessageWindow();
  RedrawAllWindows();
  PumpMessages();
  return message.answeredYes;
}

int MessageWindowKey(int /*window*/, int key) {
  if (key != kKeyEscape) return kInputPassedOn;
  gInput.pendingKey = 0;
  Answer(kNoButton);
  return kInputHandled;
}

void BuildMessageWindow(int window) {
  if (gMessage == nullptr) return;
  SelectFont(FONT_MEDIUM);
  std::vector<std::u16string> lines;
  for (const std::u16string_view line : WrapText(gMessage->text, kMaxLines, ScreenWidth() / 2)) {
    lines.push_back(CleanText(line));
  }
  const auto [width, height] = WindowSize(lines);
  MovePanel(*PanelOfWindow(window), (ScreenWidth() - width) / 2, (ScreenHeight() - height) / 2, width, height);

  const int lineStep = TextHeight() + 1;
  int y = kMargin;
  for (const std::u16string& line : lines) {
    AddText((width - TextWidth(line)) / 2, y, line);
    y += lineStep;
  }
  y += lineStep;
  AddAnswerButton(kYesButton, width / 2 - TextWidth(u"Yes ") - kButtonGap, y, u"Yes", 'y');
  AddAnswerButton(kNoButton, width / 2 + kButtonGap, y, u"No", 'n');
}

void DrawMessageWindow(int window) {
  const Rect bounds = GetWindowGeometry(window);
  if (const int image = BackgroundImage()) {
    DrawImage(image, bounds.left, bounds.top, &bounds);
  } else {
    DrawPopupFrame(bounds.Grown(-kFrameInset, -kFrameInset));
  }
}

bool ConfirmExitGame() {
  if (gGame.gameState == GameState::UploadPending) return false;
  if (IsWindowOpen(kWindowCombat)) {
    ClosePanel(kWindowCombat);
    OpenPanel(kWindowTopBar);
    gCurrentScreen = kWindowMap;
  }

  // The question could be seen neither under a video nor before the fonts are loaded, when there is nothing to lose.
  StopVideo();
  const ScopedValue background(gMessageHasBackground, true);
  if (CurrentFontIndex() != kNoFont && !ShowMessage(u"Exit the game ?")) return false;
  gAppRunning = false;
  gPromptBox.Close(true);
  gSecondBox.Close(true);
  return true;
}

}  // namespace qv
