#include "engine/gui/dispatch.h"

#include <optional>
#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/control_input.h"
#include "engine/gui/cursor.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/gui/scroll_bars.h"
#include "engine/input_pump.h"
#include "platform/clock.h"

namespace qv {
namespace {

struct Dispatcher {
  std::optional<Point> lastPointer;  // none: the pointer is to be offered again
  int lastKey = 0;                   // offered already, and still pending
  std::function<void()> pressHook;
};

Dispatcher gDispatcher;

int WindowBehind(Point point, int window) { return WindowAt(point.x, point.y, kInputStyles, window); }

bool ScrollListsUnder(Point pointer) {
  bool scrolled = false;
  for (int window = WindowBehind(pointer, 0); window != 0; window = WindowBehind(pointer, window)) {
    for (EngGui* list = gEngGuiList; list; list = list->Next()) {
      if (list->window == window && list->visible && ScrollByInput(*list, pointer)) scrolled = true;
    }
  }
  return scrolled;
}

// Whether that changed anything on the screen.
bool HoverElements(Point pointer) {
  const ElementHit hit = ElementHitTest(pointer.x, pointer.y, true);
  SetCursorShape(hit ? Cursor::Hand : Cursor::Arrow);
  return hit.changed;
}

int OfferMove(int index, Point pointer, bool passThrough) {
  const GuiWindow_s& window = *WindowByIndex(index);
  if (window.isPanel) return PanelPointerMove(index, pointer.x, pointer.y);
  int result = (window.style & kWindowPassThrough) != 0 ? kInputPassedOn : kInputHandled;
  if (window.pointer) result = window.pointer(index, pointer.x, pointer.y, passThrough);
  return window.hoveredControl > 0 ? kInputHandled : result;
}

// The id of the element or key control of the window that takes the click, or 0.
int ClickContents(int window, Point click) {
  if (const ElementHit hit = ElementHitTest(click.x, click.y, true, false, window)) {
    TakeElementClick(hit);
    return hit.id;
  }
  keyControl_s* control = ControlAt(click, window);
  if (!control || control->state >= kStateDisabled) return 0;
  const int id = control->id;
  gClickButtons = {gInput.leftClickPending, gInput.rightClickPending};
  FlashControl(*control);
  return RunControl(*control) ? kInputTaken : id;
}

int OfferClick(int index, Point click, bool passThrough) {
  const GuiWindow_s& window = *WindowByIndex(index);
  if (window.isPanel) return PanelClick(index, click.x, click.y);
  if (window.click) return window.click(index, click.x, click.y, passThrough);
  return (window.style & kWindowPassThrough) != 0 ? kInputPassedOn : kInputHandled;
}

// What DispatchKeys answers, when the window ends the search.
std::optional<int> OfferKey(int index, int key) {
  if (const ElementHit hit = FindHotkeyElement(index, key)) {
    gInput.pendingKey = 0;
    RunPressHook();
    ClickHitElement(hit);
    PumpMessages();
    return hit.id;
  }
  if (const keyControl_s* control = FindControlByKey(key, index)) {
    gInput.pendingKey = 0;
    const int result = control->switchesWindows ? kInputTaken : control->id;
    if (control->state < kStateDisabled) RunControl(*control);
    return result;
  }
  const GuiWindow_s* window = WindowByIndex(index);
  if (window && window->keyCallback && window->keyCallback(index, key) == kInputHandled) return 0;
  return gInput.pendingKey != key ? std::optional(0) : std::nullopt;
}

int OfferKeyToWindows(int key) {
  int window = 0;
  do {  // The last round, with no window, covers the ones that take no input and the controls of every window.
    window = WindowAt(-1, -1, kInputStyles, window);
    if (const std::optional<int> result = OfferKey(window, key)) return *result;
  } while (window != 0);
  return 0;
}

}  // namespace

ClickButtons gClickButtons;

void SetPressHook(std::function<void()> hook) { gDispatcher.pressHook = std::move(hook); }

void RunPressHook() {
  if (gDispatcher.pressHook) gDispatcher.pressHook();
}

void ResetDispatch() { gDispatcher = {}; }

void TakeElementClick(const ElementHit& hit) {
  gClickButtons = {gInput.leftClickPending, gInput.rightClickPending};
  if (hit.id < kHitVerticalBar) PumpMessages();
  ClickHitElement(hit);
}

void OfferPointerAgain() { gDispatcher.lastPointer.reset(); }

int DispatchMouseMove(bool passThrough, bool hover) {
  DrainWindowEvents();
  if (!gEngine.active) {
    platform::SleepMs(1);
    return kInputPassedOn;
  }
  if (gInput.pointer.x < 0) gInput.pointer = gInput.lastMove;
  const Point pointer = gInput.pointer;
  const bool moved = std::exchange(gDispatcher.lastPointer, pointer) != pointer;
  if (!platform::WindowHasFocus() || pointer.x < 0) return kInputPassedOn;

  const bool scrolled = ScrollListsUnder(pointer);
  bool redraw = scrolled;
  int result = kInputPassedOn;
  // Rows that scroll under a still pointer bring another element, and its help, under it.
  if (moved || scrolled) {
    if (hover && HoverElements(pointer)) redraw = true;
    if (OpenDropDown()) gEngGuiData.redrawPending = true;  // Its rows light up, and it may close, as it is drawn.
    for (int window = WindowBehind(pointer, 0); window != 0; window = WindowBehind(pointer, window)) {
      if (hover && HoverControls(pointer, window)) redraw = true;
      result = OfferMove(window, pointer, passThrough);
      if (result != kInputPassedOn) break;
    }
    ForgetHoverOutsideItsWindow(pointer);
  }
  if (redraw) RedrawAllWindows();
  return result;
}

int DispatchMouseClick(bool passThrough, bool dispatchElements) {
  const Point click = gInput.click;
  if (!gEngine.active || click.x < 0) return 0;
  // Taken before any window sees it. A window may run a loop of its own when clicked (a question, a wait, a long
  // computation that keeps the program alive), and a dispatch from inside that loop would offer it the same click
  // again; the presses that come meanwhile are new clicks and are dispatched.
  gInput.click = {-1, -1};
  int taken = 0;
  for (int window = WindowBehind(click, 0); window != 0; window = WindowBehind(click, window)) {
    if (dispatchElements) taken = ClickContents(window, click);
    if (taken != 0 || OfferClick(window, click, passThrough) != kInputPassedOn) break;
  }
  if (taken != 0) RedrawAllWindows();
  PumpMessages();
  return taken;
}

int DispatchKeys() {
  const int key = gInput.pendingKey;
  if (std::exchange(gDispatcher.lastKey, key) == key || key == 0) return 0;
  const int result = CloseDropDownOnEscape() ? 0 : OfferKeyToWindows(key);
  // Once a key has been consumed, the same key again is a new one.
  if (gInput.pendingKey != key) gDispatcher.lastKey = 0;
  return result;
}

}  // namespace qv
