#pragma once

#include <string>
#include <vector>

#include "engine/gui/click_handler.h"

namespace qv {

// A row of tabs on a base line that is broken under the current one.
struct CrTabBar {
  struct Tab {
    int id = 0;
    std::u16string label;
  };
  std::vector<Tab> tabs;
  int currentId = 0;
  ClickHandler select;  // gets the tab's id
  int x = 0;
  int y = 0;  // of the labels
  int font = 0;
  int minimumWidth = 90;
  int lineLeft = 5;
  int lineRight = 0;  // 0: 10 pixels inside the layout
  int margin = 4;
};

// Adds the bar to the panel being built and answers its height.
int DrawCrTabBar(const CrTabBar& bar);

// Single tabs with that many middle pieces, selected and not, and a run of base line cells.
void DrawTabStrip(int x, int y, int pieces);
void DrawTabStripAlt(int x, int y, int pieces);
void DrawTabCells(int x, int y, int cells);

}  // namespace qv
