#pragma once

#include "engine/gfx/geometry.h"
#include "game/metrics/metrics.h"
#include "game/window_keys.h"

// Going from the map to a screen and back, and showing what a command has changed.

namespace qv {

inline constexpr int kMenuScreenWidth = 1280;
inline constexpr int kMenuScreenHeight = 768;

// For a build callback: makes the panel the screen in front, as large as the layout or a centred 1280 by 768.
void BeginFullScreen(int window);
void BeginMenuScreen(int window);
// The same for a small window, placed within an area 1,024 pixels wide in the middle of the layout.
void BeginPopupScreen(int window, Point corner, Size size);
// Draws the closed map once more, to wipe what a prompt has left around a small window.
void RepaintMapBehindPopup();

// The computer is playing, the air phase is running, or a move or a battle is being carried out.
bool IsMapBusy();

// Rebuild the window, or the top bar and the map, and redraw.
void RefreshScreen(WindowKey key);
void RefreshMap();
void RefreshMapAndBar();
// The same, leaving the redraw to the main loop: for a command that ends there.
void RebuildMap();
void RebuildMapAndBar();

// Leaves the dimmed map on view and opens the screen over it, to return to the map.
void OpenScreenOverMap(WindowKey key, bool centered = true);
// Closes the screen and brings back the top bar and the map.
void ReturnToMap(WindowKey closing);
// Opens the screen in place of the one in front, covering the map, and answers that one for ReturnToScreen to bring
// back; none when the screen is in front already.
WindowKey ReplaceScreen(WindowKey key);
// Closes the screen and brings back the one that it replaced: the map with the top bar, or another screen.
void ReturnToScreen(WindowKey closing, WindowKey back);
// Closes the screens over the map and goes back to `gReturnScreen`.
void CloseInfoScreenAndReturn();
// Shows the charts of a set in place of the screen in front, which `gReturnScreen` remembers; their Exit goes to the
// map all the same. Nothing while the map is busy.
void OpenMetricsScreen(MetricSetId set);

}  // namespace qv
