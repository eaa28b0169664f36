/*
 * Turns pending input into at most one action per call. DispatchControls lets DispatchOnce try a
 * press on a key control, then a left click on an element and, after tracking hover, a key. The
 * functions that find a control also clear the field of the shared gInput that they matched, so
 * that the same press is not served twice. Activate then hands the control to RunControl, and the
 * caller gets an id, kInputTaken or kNothingTaken.
 */
#include <optional>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/control_input.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/input_pump.h"
#include "platform/clock.h"

namespace qv {
namespace {

constexpr int kNothingTaken = -1;
// An element's id is reported to the caller only from here up.
constexpr int kFirstReportedId = 10'000'000;
constexpr std::uint32_t kDoublePressMs = 125;
constexpr int kPressFeedbackMs = 83;
constexpr std::uint32_t kSleepIntervalMs = 50;

std::uint32_t gLastSleep = 0;

// The front window at the point and, as long as they let input through, the ones behind it.
std::vector<int> WindowsReached(Point point) {
  std::vector<int> windows{WindowAt(point.x, point.y)};
  while (WindowStyleBits(windows.back(), kWindowPassThrough) != 0) {
    const int behind = WindowAt(point.x, point.y, kInputStyles, windows.back());
    if (behind == 0) break;
    windows.push_back(behind);
  }
  return windows;
}

keyControl_s* TakePressedControl() {
  if (gInput.click.x < 0 || (!gInput.leftClickPending && !gInput.rightClickPending)) return nullptr;
  for (int window : WindowsReached(gInput.click)) {
    if (keyControl_s* control = ControlAt(gInput.click, window)) {
      gInput.click = {-1, -1};
      return control;
    }
  }
  return nullptr;
}

keyControl_s* TakeKeyedControl() {
  for (int window = WindowAt(-1, -1); window != 0; window = WindowAt(-1, -1, kInputStyles, window)) {
    if (keyControl_s* control = FindControlByKey(gInput.pendingKey, window)) {
      gInput.pendingKey = 0;
      return control;
    }
  }
  return nullptr;
}

// A button's own key, such as Escape on an exit button, comes before the key commands that serve every screen.
bool ClickKeyedElement() {
  for (int window = WindowAt(-1, -1); window != 0; window = WindowAt(-1, -1, kInputStyles, window)) {
    if (const ElementHit hit = FindHotkeyElement(window, gInput.pendingKey)) {
      PumpMessages();
      ClickHitElement(hit);
      return true;
    }
  }
  return false;
}

int Activate(keyControl_s& control) {
  gClickButtons = {gInput.leftClickPending, gInput.rightClickPending};
  gInput.click = {-1, -1};
  const std::uint32_t now = platform::NowMs();
  // A guarded control needs two presses: the first only records its time, and the second runs it
  // if it comes within 125 ms. After a press at 1000, one at 1100 runs the control, while one at
  // 1200 counts as a first press again.
  if (control.doublePressGuard && (!control.lastActivation || now - *control.lastActivation > kDoublePressMs)) {
    PresentFrame();
    control.lastActivation = now;
    return kNothingTaken;
  }
  // Copied now, because the handler run below may remove the control and leave the reference
  // dangling.
  const int id = control.id;
  // A disabled control still reports its id, but neither flashes nor runs.
  if (control.state >= kStateDisabled) return id;
  FlashControl(control);
  return RunControl(control) ? kInputTaken : id;
}

void TrackHover() {
  ElementHitTest(gInput.pointer.x, gInput.pointer.y, true, true);
  if (gInput.pointer.x < 0) return;
  bool changed = false;
  // HoverControls stands first in the test so that it runs for each window even after an earlier
  // one has changed.
  for (int window : WindowsReached(gInput.pointer)) changed = HoverControls(gInput.pointer, window) || changed;
  if (changed) PresentFrame();
}

int DispatchOnce(bool take) {
  if (keyControl_s* pressed = TakePressedControl()) {
    if (take) return Activate(*pressed);
    PumpMessages();
  } else if (gInput.leftClickPending && gInput.click.x >= 0) {
    if (const ElementHit hit = ElementHitTest(gInput.click.x, gInput.click.y)) {
      TakeElementClick(hit);
      PumpMessages();
      return hit.id >= kFirstReportedId ? hit.id : kNothingTaken;
    }
  }
  TrackHover();
  if (take && (CloseDropDownOnEscape() || ClickKeyedElement())) return kInputTaken;
  keyControl_s* keyed = take ? TakeKeyedControl() : nullptr;
  return keyed ? Activate(*keyed) : kNothingTaken;
}

}  // namespace

void FlashControl(keyControl_s& control) {
  ChangeStateBit(control.state, kStatePressed, true);
  RunPressHook();
  DrawControl(control, true);
  platform::SleepMs(kPressFeedbackMs);
  ChangeStateBit(control.state, kStatePressed, false);
  DrawControl(control, true);
}

bool RunControl(keyControl_s control) {
  if (control.switchesWindows) {
    SwapWindows(control.hideWindowKey, control.showWindowKey);
    PumpMessages();
  } else if (control.handler) {
    PumpMessages();
    control.handler(control.id);
  }
  // Reads the copy, so the answer holds even when the handler has removed the control.
  return control.switchesWindows || control.handler;
}

int DispatchControls(bool take, bool pump, int sleepMs) {
  if (pump) DrainWindowEvents();
  // Without activation, a pending click or key is left as it is.
  if (!gInput.activated) {
    platform::SleepMs(1);
    return kNothingTaken;
  }
  const int result = DispatchOnce(take);
  // Sleeps at most once in about 50 ms, however often the caller polls; with a sleepMs of 0 it
  // does not sleep here.
  if (sleepMs > 0 && platform::NowMs() - gLastSleep > kSleepIntervalMs) {
    platform::SleepMs(sleepMs);
    gLastSleep = platform::NowMs();
  }
  return result;
}

}  // namespace qv
