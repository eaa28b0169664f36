/*
 * Runs one short pass of the input loop from inside a long computation: pointer, click and keys
 * are dispatched, then a new screen size or a click on the jump map is followed, then the windows
 * are redrawn. One optional timestamp is both the switch and the clock of the throttle.
 * RedrawIfRequested stands apart from that pass and shares only the redraw flag with it.
 */
#include "ui/shell/keep_alive.h"

#include <optional>
#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/cursor.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/panels.h"
#include "engine/input_pump.h"
#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "platform/clock.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/layers/trace_layers.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_window.h"
#include "ui/shell/app_state.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr std::uint32_t kThrottleMs = 3000;
constexpr Size kJumpMapCorner{190, 150};

std::optional<std::uint32_t> gLastKeepAlive;  // set only while throttled
bool gKeepAliveRunning = false;
Size gKnownScreenSize;

// With a stamp set, a pass exactly 3000 ms later is still held back and one at 3001 ms goes
// through. Without a stamp nothing is held back.
bool IsThrottledOut() { return gLastKeepAlive && platform::NowMs() - *gLastKeepAlive <= kThrottleMs; }

void FitMapToScreen() {
  ClampMapScroll();
  SetWindowSize(kWindowMap, ScreenWidth(), ScreenHeight() - kMapTopOffset);
  SetWindowSize(kWindowTopBar, ScreenWidth(), GetWindowGeometry(FindWindowIndex(kWindowTopBar)).Height());
  // Clamped again because the map window has changed size since the first clamp.
  ClampMapScroll();
  InvalidateWindow(kWindowMap, false);
  InvalidateTopBar(false);
  gRedrawPending = true;
}

// The jump map takes the bottom left corner: on a screen 1080 high, x below 190 and y above 930.
std::optional<Hex> ClickedJumpMapHex() {
  const Point point = gInput.pointer;
  if (!gInput.leftClickPending || point.x >= kJumpMapCorner.width ||
      point.y <= ScreenHeight() - kJumpMapCorner.height) {
    return std::nullopt;
  }
  if (gPreferences.showJumpMap <= 0 || gGame.computerTurnActive || IsSpecialMapModeActive()) return std::nullopt;
  const Hex hex = JumpMapHexAt(point);
  return hex.x > 0 ? std::optional(hex) : std::nullopt;
}

void JumpTo(Hex hex) {
  gSelectedHex = {};
  ShowHexOnMap(hex);
  DelayCentiseconds(5);
  PumpMessages();
  gInput.pointer = {-1, -1};
}

}  // namespace

void KeepAlive() {
  if (gKeepAliveRunning || IsThrottledOut()) return;
  // Handlers dispatched below can reach KeepAlive again, and this flag makes that inner call
  // return at once.
  const ScopedValue running(gKeepAliveRunning, true);
  // Stamped at the start, so the time the pass itself takes counts towards the three seconds.
  if (gLastKeepAlive) gLastKeepAlive = platform::NowMs();

  DispatchMouseMove();
  // Looked at before the click is dispatched, which wipes it.
  const std::optional<Hex> jump = IsWindowOpen(kWindowMap) ? ClickedJumpMapHex() : std::nullopt;
  DispatchMouseClick();
  DispatchKeys();
  ReapplyCursor();
  // Tested after the dispatching, so that a quit handled in this very pass ends the turn at once.
  if (gGame.computerTurnActive && !gAppRunning) throw ExitException();

  if (IsWindowOpen(kWindowMap)) {
    // The exchange stores the new size and yields the old one, so each change is followed once. A
    // jump clicked in the same pass is dropped.
    if (std::exchange(gKnownScreenSize, gEngine.screen) != gEngine.screen) {
      FitMapToScreen();
    } else if (jump) {
      JumpTo(*jump);
    }
  }
  // The flag is cleared before drawing, so a request raised while drawing is kept for the next
  // pass.
  if (std::exchange(gRedrawPending, false)) RedrawAllWindows(1);
}

bool IsKeepAliveRunning() { return gKeepAliveRunning; }

void KeepAliveIfDue() {
  if (gLastKeepAlive) KeepAlive();
}

// Switching on stamps the present time, so the first pass also has to wait.
void ThrottleKeepAlive(bool on) { gLastKeepAlive = on ? std::optional(platform::NowMs()) : std::nullopt; }

bool RedrawIfRequested() {
  // Comes before the flags are read, so that a redraw it asks for happens in this call.
  RequestTraceLayersOnceSettled();
  if (!gRedrawPending && !gEngGuiData.redrawPending) return false;
  RedrawAllWindows();
  gRedrawPending = false;
  gEngGuiData.redrawPending = false;
  return true;
}

}  // namespace qv
