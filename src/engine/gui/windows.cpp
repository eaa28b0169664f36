/*
 * Keeps the window table, shows and hides its windows and maintains their stacking order.
 * Functions that take a key look up its index first, and a failed lookup travels on as -1, which
 * WindowByIndex turns into null. Changes of the shown state come together in SetWindowStateEx,
 * which builds or saves the window and then restacks. InitWindowTable has to run before a window
 * can be added, because a capacity of 0 refuses both kinds.
 */
#include "engine/gui/windows.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/gfx/window.h"
#include "engine/gui/control_input.h"
#include "engine/gui/cursor.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"

namespace qv {
namespace {

constexpr int kTableGrowth = 10;

struct GuiWindowTable_s {
  int capacity = 0;                                 // 0 until the table is set up
  std::vector<std::unique_ptr<GuiWindow_s>> slots;  // slot 0 is never used, and none is ever released
  std::vector<int> order;
  int clipWindow = 0;
};

GuiWindowTable_s gWindowTable;

int AddWindow(GuiWindow_s window) {
  // The count includes the unused slot 0, so a table set up with 8 slots holds 7 plain windows.
  if (WindowSlotCount() >= gWindowTable.capacity) return -1;
  gWindowTable.slots.push_back(std::make_unique<GuiWindow_s>(std::move(window)));
  return WindowSlotCount() - 1;
}

GuiWindow_s* WindowByKey(int key) { return WindowByIndex(FindWindowIndex(key)); }

// By layer; within a layer the lower slot is in front.
void Restack() {
  std::vector<int>& order = gWindowTable.order;
  order.clear();
  for (int index = WindowSlotCount() - 1; index >= 1; --index) {
    if (GetWindowShown(index) > 0) order.push_back(index);
  }
  // The indices went in from high to low and the sort must be stable to keep that order within a
  // layer. With windows 1 and 3 on layer 5 and window 2 on layer 9, the order is 3, 1, 2, back to
  // front.
  std::ranges::stable_sort(order, {}, GetWindowShown);
}

void Build(int index, const GuiWindow_s& window) {
  if (window.isPanel) {
    BuildPanel(index);
  } else if (window.open) {
    window.open(index);
  }
}

void Save(int index, const GuiWindow_s& window) {
  if (window.isPanel) {
    SavePanelState(index);
  } else if (window.close) {
    window.close(index);
  }
}

// A plain window without an open callback does not count, and SetWindowStateEx then skips its
// close callback too.
bool IsBuildable(const GuiWindow_s& window) { return window.isPanel || window.open; }

}  // namespace

bool InitWindowTable(int slots) {
  if (gWindowTable.capacity > 0 || slots < 1) return false;
  gWindowTable.capacity = slots;
  // Makes the empty slot 0, so that the first window added gets index 1.
  gWindowTable.slots.resize(1);
  return true;
}

void ShutdownGui() {
  CloseOpenDropDown();
  gCurrentPanel = nullptr;
  gEngGuiData = {};
  // This also returns the capacity to 0, which lets InitWindowTable succeed again.
  gWindowTable = {};
  gDropDownHooks = {};
  // Lists that screens keep must not turn up in whichever window gets their index next.
  for (EngGui* list = gEngGuiList; list; list = list->Next()) list->window = 0;
  gHoverText.clear();
  ClearTooltipEntries(0);
  FreeKeyControls();
  ResetDispatch();
  SetBeforeRelayoutCallback(nullptr);
  SetAfterRelayoutCallback(nullptr);
  SetCursorShape(Cursor::Arrow, true);
}

int CreateGuiWindow(int key, WindowDrawCallback draw, WindowPointerCallback pointer, WindowPointerCallback click,
                    int layer) {
  return AddWindow(
      {.draw = std::move(draw), .pointer = std::move(pointer), .click = std::move(click), .key = key, .layer = layer});
}

int AttachPanelWindow(int key) {
  if (gWindowTable.capacity == 0) return -1;
  if (!WindowByKey(key)) {
    // A panel extends a full table where CreateGuiWindow would fail. Growing the vector moves only
    // the owning pointers, so pointers to windows stay valid.
    if (WindowSlotCount() >= gWindowTable.capacity) gWindowTable.capacity += kTableGrowth;
    AddWindow({.key = key});
  }
  // A plain window that already has this key becomes a panel: it keeps its callbacks, but Build
  // and Save no longer call its open and close.
  WindowByKey(key)->isPanel = true;
  return FindWindowIndex(key);
}

int WindowSlotCount() { return static_cast<int>(gWindowTable.slots.size()); }

GuiWindow_s* WindowByIndex(int window) {
  return window >= 1 && window < WindowSlotCount() ? gWindowTable.slots[window].get() : nullptr;
}

int SetWindowStateEx(int window, int state, bool redraw) {
  GuiWindow_s* slot = WindowByIndex(window);
  if (!slot) return -1;
  // The new state is stored before any callback runs, so an open callback already sees its window
  // as shown. A shown window that only changes its layer is neither built nor saved.
  const bool wasShown = std::exchange(slot->shown, state) > 0;
  if (state == 0) slot->hoveredControl = 0;
  if (IsBuildable(*slot)) {
    if (!wasShown && state > 0) Build(window, *slot);
    if (wasShown && state == 0) Save(window, *slot);
  }
  slot->pendingMode = 1;
  // Runs after the callbacks, which therefore still see the old stacking order, and before the
  // redraw, which needs the new one.
  Restack();
  if (redraw) RedrawAllWindows();
  return window;
}

int GetWindowShown(int window) {
  if (window < 0) return -1;
  const GuiWindow_s* slot = WindowByIndex(window);
  return slot ? slot->shown : 0;
}

int WindowStyleBits(int window, int mask) {
  const GuiWindow_s* slot = WindowByIndex(window);
  return slot ? slot->style & mask : 0;
}

Rect GetWindowGeometry(int window) {
  const GuiWindow_s* slot = WindowByIndex(window);
  return slot ? slot->Bounds() : Rect{};
}

Rect GetWindowClipRect(int window) {
  const GuiWindow_s* slot = WindowByIndex(window);
  return slot ? slot->Bounds().Intersection(ScreenRect()) : ScreenRect();
}

void SetClipWindow(int window) { gWindowTable.clipWindow = window; }

int ClipWindow() { return gWindowTable.clipWindow; }

const std::vector<int>& StackingOrder() { return gWindowTable.order; }

int FindWindowIndex(int key) {
  for (int index = 1; index < WindowSlotCount(); ++index) {
    // If several windows share a key, the one with the lowest index is found; CreateGuiWindow does
    // not check for duplicates.
    if (gWindowTable.slots[index]->key == key) return index;
  }
  return -1;
}

bool IsWindowOpen(int key) { return GetWindowShown(FindWindowIndex(key)) > 0; }

int SetWindowShown(int key, int state) { return SetWindowStateEx(FindWindowIndex(key), state, false); }

int ShowWindowByKey(int key) {
  const GuiWindow_s* window = WindowByKey(key);
  return window ? SetWindowShown(key, window->layer) : -1;
}

int SetWindowStateByKey(int key, int state) { return SetWindowState(FindWindowIndex(key), state); }

void SwapWindows(int hideKey, int showKey) {
  // Hiding comes first, so the old window is saved before the new one is built. It is hidden even
  // when showKey is unknown.
  SetWindowStateByKey(hideKey, 0);
  if (const GuiWindow_s* window = WindowByKey(showKey)) SetWindowStateByKey(showKey, window->layer);
}

bool SetWindowPosition(int key, int x, int y) {
  GuiWindow_s* window = WindowByKey(key);
  if (!window) return false;
  window->x = x;
  window->y = y;
  return true;
}

bool SetWindowSize(int key, int width, int height) {
  GuiWindow_s* window = WindowByKey(key);
  if (!window) return false;
  window->width = width;
  window->height = height;
  return true;
}

bool SetWindowStyle(int key, int style) {
  GuiWindow_s* window = WindowByKey(key);
  if (window) window->style = style;
  return window != nullptr;
}

void SetWindowCallbacks(int key, WindowCallback open, WindowCallback close, WindowKeyCallback keyCallback) {
  if (GuiWindow_s* window = WindowByKey(key)) {
    window->open = std::move(open);
    window->close = std::move(close);
    window->keyCallback = std::move(keyCallback);
  }
}

bool RebuildWindow(int key, bool reset) {
  const int index = FindWindowIndex(key);
  const GuiWindow_s* window = WindowByIndex(index);
  if (!window) return false;
  // Saving first lets the build start from the present state. It comes before the check below, so
  // a plain window's close callback runs here even if it has no open callback.
  if (reset) Save(index, *window);
  if (!IsBuildable(*window)) return false;
  Build(index, *window);
  // A hidden window is saved again right after its build, so that it does not stay built while out
  // of sight.
  if (window->shown <= 0) Save(index, *window);
  return window->shown > 0;
}

void InvalidateWindow(int key, bool reset) {
  if (RebuildWindow(key, reset)) RedrawAllWindows();
}

}  // namespace qv
