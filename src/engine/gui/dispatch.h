#pragma once

#include <cstdint>
#include <functional>

#include "engine/gui/element.h"
#include "engine/gui/windows.h"

// Hands the pointer, clicks and keys to the windows, front to back.

namespace qv {

inline constexpr int kInputStyles = kWindowModal | kWindowNoInput;

// The first shown window at the point (at any point for a negative x), searching from behind the window `after`
// and heeding the style bits in `mask`. 0 when there is none.
int WindowAt(int x, int y, int mask = kInputStyles, int after = 0);

// The element or scroll bar at the point, in one window or (0) in the first that has one. Elements that the point
// has left lose their highlight; with `markHover` the one hit gains it.
ElementHit ElementHitTest(int x, int y, bool markHover = false, bool redraw = false, int window = 0);
// The working button with this hotkey in the window, or (0) in any shown window.
ElementHit FindHotkeyElement(int window, int key);
// The element with the id in a list of the window with this key.
ElementHit FindElementByKey(int windowKey, int id);
// Does what a click on it does. False when it has nothing to do.
bool ClickHitElement(const ElementHit& hit);

// Takes in waiting input, then scrolls lists and tracks hover. kInputPassedOn when no window took the move.
int DispatchMouseMove(bool passThrough = false, bool hover = true);
// For a window that has moved what lies under a pointer that stays still (by scrolling a list of its own): the next
// dispatch offers the pointer to the windows again, as it does after a move.
void OfferPointerAgain();
// Offers a pending click to the windows and, if asked, first to their elements. The id that took it, or 0.
int DispatchMouseClick(bool passThrough = false, bool dispatchElements = true);
// Offers a new key to hotkeys, key controls and key callbacks. The id that took it, or 0.
int DispatchKeys();

// The buttons of the click that is being handled; the pending markers are gone by the time a callback runs.
struct ClickButtons {
  bool left = false;
  bool right = false;
};
extern ClickButtons gClickButtons;

// Runs whenever an element, key control or scroll bar is worked; the game plays its click sound.
void SetPressHook(std::function<void()> hook);
void RunPressHook();

}  // namespace qv
