#include "engine/dialogs/input_box.h"

#include <algorithm>
#include <cstdlib>

#include "engine/dialogs/modal_input.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/scoped_value.h"
#include "engine/text/parse.h"
#include "engine/text/unicode.h"
#include "platform/clock.h"
#include "platform/desktop.h"

namespace qv {
namespace {

constexpr std::uint32_t kBlinkMs = 500;
constexpr int kLastTypedCharacter = 255;

bool IsPasteKey(int key) { return (key == 'V' && IsCtrlDown()) || (key == kKeyInsert && IsShiftDown()); }
// A letter or digit pressed with Control is a command's key, which types nothing.
bool IsTyped(int key) { return key >= ' ' && key <= kLastTypedCharacter && !gInput.keyControl; }
bool IsAlphanumeric(char16_t c) { return c == u' ' || IsDigit(c) || (c >= u'A' && c <= u'z'); }

}  // namespace

EngDialog_c gPromptBox;
EngDialog_c gSecondBox;

EngDialog_c::EngDialog_c() = default;
EngDialog_c::~EngDialog_c() = default;

int EngDialog_c::Window() const { return windowKey_ > 0 ? std::max(FindWindowIndex(windowKey_), 0) : 0; }

int EngDialog_c::SetDialogWindow(int key) {
  if (key <= 0) return Window();
  windowKey_ = key;
  if (Window() == 0) {
    CreateGuiWindow(key, nullptr, nullptr, nullptr, 1);
    SetWindowStyle(key, kWindowModal);
  }
  return Window();
}

void EngDialog_c::SetFont(int fontId) { font_ = std::max(SelectFont(fontId), 0); }

void EngDialog_c::Place(const Rect& rect, std::optional<Rect> frame) {
  if (Window() == 0) return;
  SetWindowPosition(windowKey_, rect.left, rect.top);
  SetWindowSize(windowKey_, rect.Width(), rect.Height());
  if (frame) textRect = frame;
}

void EngDialog_c::CenterDialogOnRect(const Rect& rect, std::optional<Rect> text, std::optional<Rect> prompt) {
  if (Window() == 0) return;
  const int x = (ScreenWidth() - rect.Width()) / 2;
  const int y = (ScreenHeight() - rect.Height()) / 2;
  Place(Rect::FromSize(x, y, rect.Width(), rect.Height()));
  if (text) textRect = text->Moved(x, y);
  if (prompt) promptRect = prompt->Moved(x, y);
}

void EngDialog_c::CenterDialog(int imageSlot, bool center, std::optional<Rect> text, std::optional<Rect> prompt) {
  backgroundImage = imageSlot;
  if (center && imageSlot > 0) CenterDialogOnRect({0, 0, ImageWidth(imageSlot), ImageHeight(imageSlot)}, text, prompt);
}

int EngDialog_c::Close(bool force) {
  const int layer = Window() > 0 ? GetWindowShown(Window()) : 0;
  if (layer <= 0 || (keepOpen && !force)) return layer;
  keepOpen = false;
  SetWindowState(Window(), 0);
  return 0;
}

std::u16string EngDialog_c::Run(std::u16string_view prompt, std::u16string_view initialText) {
  // A click beside the box can reach a button that asks its own question. The first one is then asked again after it.
  const bool interrupts = running_;
  const TextEditor interruptedText = editor_;
  const std::u16string interruptedPrompt = prompt_;

  editor_.Reset(initialText);
  prompt_ = prompt;
  if (Window() > 0) RunModal();
  std::u16string entered = editor_.text();

  if (interrupts) {
    editor_ = interruptedText;
    prompt_ = interruptedPrompt;
    Show();
  }
  return entered;
}

// The callbacks are set for each run, since another box may have used the window in between.
void EngDialog_c::Show() {
  GuiWindow_s& window = *WindowByIndex(Window());
  window.draw = [this](int, int) { Draw(); };
  window.pointer = [](int, int, int, bool) { return kInputHandled; };
  window.click = [this](int, int x, int y, bool) { return OnClick({x, y}); };
  window.open = [this](int) { Build(); };
  window.close = [this](int) {
    if (buttons_) buttons_->Clear();
  };
  window.keyCallback = [this](int, int key) { return OnKey(key); };
  cursorShown_ = false;
  SetWindowState(Window(), kLayer);
}

void EngDialog_c::RunModal() {
  const ScopedValue running(running_, true);
  const ScopedValue typing(gInput.typing, true);
  // The click that opened the box has been handled: the loop hands on only those that come after it, since the one
  // still pending would be offered again to the window that asked, which would ask again.
  ForgetClick();
  ForgetHoveredElement();
  RedrawAllWindows(0, false);  // without the tooltip just forgotten, which is not to come back with the picture
  const KeptPicture behind;
  Show();
  std::uint32_t lastBlink = platform::NowMs();
  Size screen = gEngine.screen;
  while (gEngine.active && GetWindowShown(Window()) > 0) {
    RunModalPass();
    if (std::exchange(screen, gEngine.screen) != gEngine.screen) InvalidateWindow(windowKey_);
    if (platform::NowMs() - lastBlink >= kBlinkMs) {
      lastBlink = platform::NowMs();
      cursorShown_ = !cursorShown_;
      RedrawAllWindows();
    }
  }
  behind.PutBack();
  RedrawAllWindows();
}

void EngDialog_c::Finish(bool cancel) {
  cancelled = cancel;
  if (cancel) editor_.Reset({});
  SetWindowStateQuiet(Window(), 0);
}

// Consumes only this key. Pumping the input here would lose those typed during the redraw.
int EngDialog_c::OnKey(int key) {
  gInput.pendingKey = 0;
  if (key == kKeyReturn) {
    Finish(false);
  } else if (key == kKeyEscape && cancelButton.imageId > 0) {
    Finish(true);
  } else if (Edit(key)) {
    RedrawAllWindows();
  }
  return kInputHandled;
}

bool EngDialog_c::Edit(int key) {
  if (key == kKeyBackspace) {
    editor_.EraseBefore();
  } else if (key == kKeyDelete) {
    editor_.EraseAfter();
  } else if (key == kKeyLeft || key == kKeyRight) {
    editor_.MoveCursorTo(editor_.cursor() + (key == kKeyLeft ? -1 : 1));
  } else if (IsPasteKey(key)) {
    editor_.Paste(FromUtf8(platform::ClipboardText()));
  } else if (IsTyped(key)) {
    const auto character = static_cast<char16_t>(key);
    if (!alphanumeric_ || IsAlphanumeric(character)) editor_.Type(character, maxLength);
  } else {
    return false;
  }
  return true;
}

int EngDialog_c::OnClick(Point point) {
  if (!textRect || !textRect->Contains(point)) return kInputHandled;
  const std::vector<Point> positions = CharacterPositions();
  const auto nearest = std::ranges::min_element(positions, {}, [&](Point position) {
    return std::abs(position.x - point.x) + (multiLine ? std::abs(position.y - point.y) : 0);
  });
  editor_.MoveCursorTo(static_cast<int>(nearest - positions.begin()));
  RedrawAllWindows();
  return kInputHandled;
}

}  // namespace qv
