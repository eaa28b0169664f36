#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// The size that screens are designed for, and the smallest window.
inline constexpr Size kDesignSize{1920, 1080};
inline constexpr Size kMinimumWindowSize{1280, 768};

// Where screens are laid out: the design size centred in a larger window, or all of a smaller one.
struct ScreenLayout {
  int left = 0;
  int top = 0;
  int width = 0;
  int bottom = 0;
};

inline ScreenLayout gLayout;

// The two halves of following a resize: before and after the panels take the new size.
void RecomputeScreenLayout();
void ReopenPanelsAfterResize();

// Places a panel from its build callback. The visible size is the one by which OpenPanelCentered centres it.
void SetPanelGeometry(int window, int x, int y, int width, int height, int visibleWidth, int visibleHeight);

// Closes the screen in front, unless that is the map.
void CloseCurrentPanel();

}  // namespace qv
