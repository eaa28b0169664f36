#include <optional>
#include <ranges>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"

namespace qv {
namespace {

std::function<void()> gBeforeRelayout;
std::function<void()> gAfterRelayout;

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

void MarkUncoveredWindows() {
  bool covered = false;
  for (int index : StackingOrder() | std::views::reverse) {
    GuiWindow_s& window = *WindowByIndex(index);
    if (!Overlap(window.Bounds(), ScreenRect())) continue;
    window.marked = !covered;
    covered = covered || ((window.style & kWindowOpaque) != 0 && window.Bounds() == ScreenRect());
  }
}

void DrawWindow(int index, GuiWindow_s& window, int mode) {
  if (window.isPanel) {
    DrawPanel(index);
  } else if (window.draw) {
    const int pendingMode = std::exchange(window.pendingMode, -1);
    SetClipWindow(index);
    window.draw(index, pendingMode >= 0 ? pendingMode : mode);
  }
}

void FitPanelsToScreen() {
  for (const auto& panel : gEngGuiData.panels) {
    if (!panel) continue;
    if (panel->requestedWidth == 0) panel->width = ScreenWidth();
    if (panel->requestedHeight == 0) panel->height = ScreenHeight();
    SyncPanelWindow(panel->key);
  }
}

}  // namespace

void RedrawWindows(int mode, bool present, int only, const Rect* area) {
  if (!gEngine.active) return;
  MarkUncoveredWindows();
  const int clipWindow = ClipWindow();
  std::optional<Rect> painted;
  if (area) painted = *area;
  // A copy, since a draw callback may show or hide windows.
  for (int index : std::vector(StackingOrder())) {
    GuiWindow_s& window = *WindowByIndex(index);
    if (!window.marked || window.shown <= 0 || (painted && !Overlap(window.Bounds(), *painted))) continue;
    DrawWindow(index, window, only < 0 || only == index ? mode : 0);
    // A window is drawn whole, so whatever lies in front of any part of it has to follow.
    if (painted) painted = Enclosing(*painted, window.Bounds());
  }
  SetClipWindow(clipWindow);
  RunOverlayDrawers();
  if (present) PresentFrame();
}

void RedrawAllWindows(int mode, bool present) { RedrawWindows(mode, present, -1, nullptr); }

void RedrawWindowByKey(int mode, bool present, int key) {
  const int index = FindWindowIndex(key);
  if (index < 1) return;
  Rect area = GetWindowGeometry(index);
  if (OpenDropDown()) area = Enclosing(area, OpenDropDown()->ListRect());
  RedrawWindows(mode, present, index, &area);
}

void FlushRedrawQueue() {
  if (std::exchange(gEngine.screenSizeChanged, false)) {
    // The picture kept through the resize sits in the corner, out of place in the new layout: whatever no window draws
    // again is left black, as in a new window.
    ClearBackBuffer(kBlack);
    if (gBeforeRelayout) gBeforeRelayout();
    FitPanelsToScreen();
    if (gAfterRelayout) gAfterRelayout();
    RedrawAllWindows(1, true);
  }
  gInput.leftReleased = false;
}

void SetBeforeRelayoutCallback(std::function<void()> callback) { gBeforeRelayout = std::move(callback); }

void SetAfterRelayoutCallback(std::function<void()> callback) { gAfterRelayout = std::move(callback); }

}  // namespace qv
