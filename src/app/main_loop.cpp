/*
 * Runs the game in passes: a tick when one is due, then any redraw asked for, then a short sleep.
 * A tick advances the game state, hands out input, and then handles tooltips, dragging and edge
 * scrolling. The parts talk through shared flags, above all gRedrawPending, which a tick sets and
 * the same pass then acts on.
 */
#include "app/main_loop.h"

#include <utility>

#include "app/edge_scroll.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/cursor.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/panels.h"
#include "engine/media/debug_overlay.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/turn/turn_machine.h"
#include "platform/clock.h"
#include "ui/air/air_counters.h"
#include "ui/map/input/map_click.h"
#include "ui/map/input/map_drag.h"
#include "ui/map/map_modes.h"
#include "ui/shell/app_state.h"
#include "ui/shell/keep_alive.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr std::uint32_t kTickMs = 66;
constexpr std::uint32_t kBlinkMs = 1000;
constexpr int kSleepAfterRedrawMs = 2;
constexpr int kIdleSleepMs = 10;

// By their difference, which stays right when the clock wraps.
bool IsAfter(std::uint32_t time, std::uint32_t other) { return static_cast<std::int32_t>(time - other) > 0; }

// Wheel, double click and release count as input here. A special map mode keeps the map from
// taking them unless a place is being picked, and so does an open drop-down under the pointer.
bool MapTakesMouseInput() {
  const bool hasInput = gInput.wheelDelta != 0 || gInput.leftDoubleClick || gInput.leftReleased;
  return hasInput && IsWindowOpen(kWindowMap) && (gMapPickMode || !IsSpecialMapModeActive()) &&
         !IsOverOpenDropDown(gInput.pointer.x, gInput.pointer.y);
}

// The order sets who comes first: controls, then the map, then the other windows. Once a control
// has taken the input, neither the map nor a window gets it.
void DispatchInput() {
  DispatchMouseMove();
  if (DispatchControls() >= kInputTaken) return;
  if (MapTakesMouseInput()) HandleMapClick(true);
  DispatchMouseClick(false, false);
}

}  // namespace

// A delay of 0 turns the timer off and leaves the flag alone. The deadline is compared with the
// next tick, so the flag rises on the last tick before it rather than late: with a deadline of
// 1500, a tick at 1440 sets the next to 1506 and raises it. Disarming then makes it rise once for
// each rest.
void MainLoop::RestTimer::Update(Point pointer, std::u16string_view subject, int delayMs, std::uint32_t nextTick,
                                 bool& due) {
  if (delayMs == 0) return;
  if (pointer != position_ || subject != subject_) {
    position_ = pointer;
    subject_ = subject;
    deadline_ = platform::NowMs() + static_cast<std::uint32_t>(delayMs);
    armed_ = true;
    due = false;
    gRedrawPending = true;
  } else if (armed_ && IsAfter(nextTick, deadline_)) {
    armed_ = false;
    due = true;
    gRedrawPending = true;
  }
}

MainLoop::MainLoop() : nextTick_(platform::NowMs()), lastBlink_(nextTick_) {
  SetCursorShape(Cursor::Arrow, true);
  RedrawAllWindows(1);
}

// A tick is due once the clock reaches nextTick_. The time is read again after the tick's work, so
// a slow tick pushes the next one back and missed ticks are not made up.
bool MainLoop::RunPass() {
  const bool tickDue = !IsAfter(nextTick_, platform::NowMs());
  if (tickDue) Tick();
  const bool redrew = RedrawIfRequested();
  FlushRedrawQueue();
  platform::SleepMs(redrew ? kSleepAfterRedrawMs : kIdleSleepMs);
  return tickDue;
}

void MainLoop::Tick() {
  if (IsWindowOpen(kWindowMap)) AnimateMap();
  RunGameState();
  if (DebugOverlay().HasLines()) gRedrawPending = true;
  DispatchInput();
  // Must be set before the rest timers run, since they measure their deadlines against it.
  nextTick_ = platform::NowMs() + kTickMs;

  UpdateRestTimers();
  if (IsWindowOpen(kWindowMap) && platform::WindowHasFocus()) {
    UpdateMapDrag();
    ScrollMapAtEdge();
  }
}

// Transfer lines move on every tick with the map open, but the blink phase flips only after a full
// second, and only while blinking is on.
void MainLoop::AnimateMap() {
  AnimateTransferLines();
  if (!gMapBlinking || platform::NowMs() - lastBlink_ < kBlinkMs) return;
  lastBlink_ = platform::NowMs();
  gMapBlinkPhase = !gMapBlinkPhase;
  gRedrawPending = true;
}

void MainLoop::UpdateRestTimers() {
  const Point pointer = platform::GlobalPointerPosition();
  const Rect area = gFullScreen ? platform::DesktopRect() : platform::WindowOuterRect();
  // The left column and top row count as outside too, so a pointer pushed into them hides the
  // popup and tooltip.
  if (!area.Contains(pointer) || pointer.x == area.left || pointer.y == area.top) {
    // Nothing in the window lies under a pointer outside it.
    const bool popupShown = std::exchange(gHexPopupDue, false);
    const bool tooltipShown = std::exchange(gTooltipDue, false);
    if (popupShown || tooltipShown) gRedrawPending = true;
    return;
  }
  // The desktop's pointer position can lag behind the window's own events, which alone tell every move.
  const Point resting = gInput.lastMove;
  // The popup has no subject, so only a move restarts its wait, while the tooltip's wait also
  // restarts when the text under a still pointer changes.
  if (IsWindowOpen(kWindowMap)) hexPopupTimer_.Update(resting, {}, gPreferences.hexPopupDelay, nextTick_, gHexPopupDue);
  const std::u16string* help = HoveredTooltip();
  tooltipTimer_.Update(resting, help ? *help : std::u16string_view(), gPreferences.mouseoverDelay, nextTick_,
                       gTooltipDue);
}

void RunMainLoop() {
  MainLoop loop;
  try {
    while (gAppRunning && gEngine.active) loop.RunPass();
  } catch (const ExitException&) {
    // The computer's turn is abandoned, and the program shuts down as after any other quit.
  }
}

}  // namespace qv
