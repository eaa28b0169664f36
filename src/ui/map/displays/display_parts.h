#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/gui/click_handler.h"
#include "game/data/ids.h"

// What the displays of this folder have in common.

namespace qv {

// A text, and the x at which it starts.
struct DisplayCell {
  int x = 0;
  std::u16string text;
};

// One line of texts in the current font: fixed, or in the scrolling area.
void AddCells(int y, std::initializer_list<DisplayCell> cells);
void AddScrollCells(int y, std::initializer_list<DisplayCell> cells);

// The exit button, in the top right corner of a display. Without a handler it backs out by one level.
void AddDisplayExit(int x, std::u16string_view tooltip, ClickHandler leave = nullptr);
// "Pick New ... for", with the subject's name below it.
void AddPickerTitle(std::u16string_view title, std::u16string_view subject);

std::u16string Figure(int value);
// The elements of a type in their nation's pool and on their way back to it.
int ElementsInPool(ElementId element);

// The column of the unit build display that scrolls by itself.
void DrawUnitBuildColumn();

}  // namespace qv
