#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/element.h"
#include "engine/gui/element_list.h"
#include "support/headless_window.h"

// Works panels as a player does. Panels are named by their keys, and lookups cover all lists of their window.
namespace qv {

// A headless window with empty window and key-control tables, which are dropped at the end.
class HeadlessGui {
 public:
  explicit HeadlessGui(int width = 1280, int height = 768);
  ~HeadlessGui();

 private:
  HeadlessWindow window_;
};

// In the order they were added; in UTF-8, so that a failing test can show them.
std::vector<std::string> PanelTexts(int key);
std::vector<std::string> PanelTooltips(int key);
// Whether some text of the panel contains this one.
bool PanelShows(int key, std::u16string_view text);

// The first element with exactly this text or tooltip, else the first whose text or tooltip contains it; among
// either, one that can be clicked comes first. The hit's x and y are its centre on the screen.
ElementHit FindByText(int key, std::u16string_view text);
ElementHit FindByTooltip(int key, std::u16string_view tooltip);

// These click at once, even an element that is scrolled out of view. False when there is nothing to click.
bool ClickText(int key, std::u16string_view text);
bool ClickTooltip(int key, std::u16string_view tooltip);
bool ClickId(int key, int id);
// Of the open drop-down list.
bool ChooseDropDownRow(std::u16string_view label);

// Dispatches input and redraws as the main loop does, until the platform's script has run out.
void RunInputScript();

// Scrolls the list through every offset, and counts the times that a scrolled button drawn only with images and a
// text beside it (on the row that the button's height overlaps and whose top is nearest to its own) are not both
// shown or both left out at the list's edges. Also tells how many such pairs it looked at.
struct SplitRows {
  int pairs = 0;
  int split = 0;
};
SplitRows CountRowsSplitFromTheirButtons(EngGui& list);

}  // namespace qv
