/*
 * Passes requests for time, events, the window, the pointer and the clipboard to one of two
 * backends, looked up again at each call: the headless one if it exists, otherwise the desktop.
 * The state kept here is small: whether Shift and Control are down, noted as events pass through
 * PollEvent, and why the last OpenWindow failed. The modifier answers are therefore as fresh as
 * the last event polled.
 */
#include "platform/backend.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/texture.h"

namespace qv::platform {
namespace {

bool gShiftHeld = false;
bool gControlHeld = false;
std::string gWindowError;

Backend& Active() {
  Backend* headless = HeadlessBackend();
  return headless != nullptr ? *headless : DesktopBackend();
}

}  // namespace

uint32_t NowMs() { return Active().Now(); }

// Zero and negative waits return at once and never reach the backend.
void SleepMs(int milliseconds) {
  if (milliseconds > 0) Active().Sleep(milliseconds);
}

std::optional<Event> PollEvent() {
  const std::optional<Event> event = Active().Poll();
  if (event && (event->kind == Event::Kind::KeyDown || event->kind == Event::Kind::KeyUp)) {
    const bool down = event->kind == Event::Kind::KeyDown;
    if (event->key == Key::Shift) gShiftHeld = down;
    if (event->key == Key::Control) gControlHeld = down;
  }
  return event;
}

bool IsShiftHeld() { return gShiftHeld; }
bool IsControlHeld() { return gControlHeld; }
// Without this, a key whose release never comes through PollEvent would go on counting as held.
void ReleaseModifierKeys() { gShiftHeld = gControlHeld = false; }

// A second window is refused before the backend is asked. Success empties gWindowError, so an old
// reason does not linger.
bool OpenWindow(const WindowSettings& settings) {
  const std::optional<std::string> error = IsWindowOpen() ? "A window is open already" : Active().Open(settings);
  gWindowError = error.value_or("");
  return !error;
}

std::string WindowError() { return gWindowError; }
void CloseWindow() { Active().Close(); }
bool IsWindowOpen() { return Active().IsOpen(); }
void MinimizeWindow() { Active().Minimize(); }
void SetWindowTitle(const std::string& title) { Active().SetTitle(title); }

// False means that the file gave no image, and the icon stays as it was.
bool SetWindowIcon(const std::string& path) {
  const DecodedImage icon = DecodeImageFile(path);
  if (icon.texture) Active().SetIcon(*icon.texture);
  return icon.texture != nullptr;
}

void Present(const Texture& frame) { Active().Present(frame); }
bool WindowHasFocus() { return Active().HasFocus(); }

Size WindowSize() {
  const Rect client = WindowClientRect();
  return {client.Width(), client.Height()};
}

Rect WindowClientRect() { return Active().ClientRect(); }
Rect WindowOuterRect() { return Active().OuterRect(); }
Rect DesktopRect() { return Active().DesktopRect(); }
Point GlobalPointerPosition() { return Active().GlobalPointer(); }
void WarpPointer(Point position) { Active().WarpPointer(position); }
void SetCursor(Cursor cursor) { Active().SetCursor(cursor); }

std::string ClipboardText() { return Active().Clipboard(); }
void SetClipboardText(const std::string& text) { Active().SetClipboard(text); }

// The line on stderr comes first, and it remains even with a backend that keeps the empty default
// ShowError.
void ShowErrorBox(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  Active().ShowError(caption, text);
}

bool OpenUrl(const std::string& url) {
  // The desktop would as gladly open a local file or start a program.
  return (url.starts_with("http://") || url.starts_with("https://")) && Active().Browse(url);
}

}  // namespace qv::platform
