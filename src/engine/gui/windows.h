#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/geometry.h"

// The table of windows through which all drawing and input go. A window has a key (a character for a panel, a
// small number for the engine's own) and an index, from 1, which is what its callbacks receive.

namespace qv {

enum WindowStyle : int {
  kWindowModal = 0x01,        // a pointer search never goes on behind it
  kWindowNoInput = 0x02,      // pointer and key searches never find it
  kWindowPassThrough = 0x04,  // input for which it has no callback goes on to the windows behind
  kWindowOpaque = 0x40,       // while it covers the screen exactly, the windows behind are not drawn
};

// What a pointer, click or key callback answers.
inline constexpr int kInputHandled = 0;
inline constexpr int kInputPassedOn = 1;

using WindowCallback = std::function<void(int window)>;
using WindowDrawCallback = std::function<void(int window, int mode)>;
using WindowPointerCallback = std::function<int(int window, int x, int y, bool passThrough)>;
using WindowKeyCallback = std::function<int(int window, int key)>;

struct GuiWindow_s {
  // Of a plain window; a panel's callbacks are in its EngGuiInfo_s.
  WindowDrawCallback draw;
  WindowPointerCallback pointer;
  WindowPointerCallback click;
  WindowCallback open;
  WindowCallback close;

  WindowKeyCallback keyCallback;
  int key = 0;  // 0 marks a free slot
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int style = 0;
  int shown = 0;  // the layer it is stacked by, 0 while hidden
  int layer = 0;  // the layer it is shown with by default
  int hoveredControl = 0;
  int pendingMode = -1;  // for the next call of `draw`
  bool marked = false;   // drawn by a redraw
  bool isPanel = false;

  Rect Bounds() const { return {x, y, x + width, y + height}; }
};

// False when the table exists already.
bool InitWindowTable(int slots);
// Drops every window, panel, key control, hover text and hook.
void ShutdownGui();

// Takes the first free slot for a plain window. Its index, or -1.
int CreateGuiWindow(int key, WindowDrawCallback draw, WindowPointerCallback pointer, WindowPointerCallback click,
                    int layer);
// The slot with this key, else a new one; -1 without a table.
int AttachPanelWindow(int key);

// By index.

// Null for a slot that is not in use. A slot never moves.
GuiWindow_s* WindowByIndex(int window);
// Shows the window on the layer `state`, building it if it was hidden, or hides it with 0. The index, or -1.
int SetWindowStateEx(int window, int state, bool redraw);
inline int SetWindowState(int window, int state) { return SetWindowStateEx(window, state, true); }
inline void SetWindowStateQuiet(int window, int state) { SetWindowStateEx(window, state, false); }
// Its layer, 0 while hidden, -1 for a negative index.
int GetWindowShown(int window);
int WindowStyleBits(int window, int mask);
// Its rectangle on the screen; empty for an unknown window.
Rect GetWindowGeometry(int window);
// Its rectangle cut to the screen; the whole screen for an unknown window.
Rect GetWindowClipRect(int window);
// Makes it the window that drawing is clipped to and that new key controls belong to.
void SetClipWindow(int window);
int ClipWindow();
// The shown windows, back to front.
const std::vector<int>& StackingOrder();

// Every slot in use has an index below this.
int WindowSlotCount();

// By key.

// -1 for an unknown key.
int FindWindowIndex(int key);
bool IsWindowOpen(int key);
// These three answer the index, or -1. Only the last one redraws.
int SetWindowShown(int key, int state);
int ShowWindowByKey(int key);
int SetWindowStateByKey(int key, int state);
void SwapWindows(int hideKey, int showKey);
// These three are false for an unknown key.
bool SetWindowPosition(int key, int x, int y);
bool SetWindowSize(int key, int width, int height);
bool SetWindowStyle(int key, int style);
void SetWindowCallbacks(int key, WindowCallback open, WindowCallback close, WindowKeyCallback keyCallback);

// Rebuilds the window, even a hidden one, and redraws if it is shown. With `reset` a panel keeps its present scroll
// offsets and loses its key controls; without, it returns to the offsets saved last.
void InvalidateWindow(int key, bool reset = true);
// The same without the redraw, so that several windows can share one. True when there is something new to show.
bool RebuildWindow(int key, bool reset = true);

// Redrawing. `mode` goes to the draw callbacks of plain windows: 1 asks them to set themselves up afresh.

// Draws the shown windows that meet `area` (null: all). With `only` >= 0 the other windows get mode 0.
void RedrawWindows(int mode, bool present, int only, const Rect* area);
void RedrawAllWindows(int mode = 0, bool present = true);
void RedrawWindowByKey(int mode, bool present, int key);

// Ends a frame: follows a change of the screen's size on a cleared screen, between the two relayout callbacks.
void FlushRedrawQueue();
void SetBeforeRelayoutCallback(std::function<void()> callback);
void SetAfterRelayoutCallback(std::function<void()> callback);

}  // namespace qv
