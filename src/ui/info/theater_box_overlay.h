#pragma once

#include <string>

#include "engine/gfx/geometry.h"
#include "engine/gui/click_handler.h"
#include "engine/hex.h"
#include "game/data/ids.h"

// The theatre boxes as they are drawn on the map.

namespace qv {

// Something listed in a box.
struct TheaterBoxItem {
  Rect rect;           // on the screen
  int objectCode = 0;  // a unit, an air group or the box itself; 0 for none
  std::u16string hoverText;
  ClickHandler click;
};

// The list of a box at the present zoom, on the screen.
struct TheaterBoxList {
  Rect rect;
  Rect thumb;
  int contentHeight = 0;
  int scrollPercent = 0;
  bool dragged = false;
};

void DrawTheaterBoxOverlay();
// The game may have changed: each box lists its contents afresh when it is next drawn.
void DropTheaterBoxPages();

enum class BoxTab;

// The tab that the box shows when it is next drawn.
void SelectTheaterBoxTab(BoxId box, BoxTab tab);

// 0 when there is none.
BoxId FindTheaterBoxUnderMouse();
BoxId FindTheaterBoxAtHex(Hex hex);
// Null when there is none, or the box is not on view.
const TheaterBoxItem* TheaterBoxItemUnderMouse(BoxId box);
TheaterBoxList* FindTheaterBoxList(BoxId box);

}  // namespace qv
