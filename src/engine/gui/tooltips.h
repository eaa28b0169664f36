#pragma once

#include <string>

namespace qv {

// The help text of whatever is under the pointer; the overlay window draws it. "~" breaks a line, and
// it may hold picture markup.
extern std::u16string gHoverText;

// Gives the element with this id in the window (an index) a hover text, until the window is rebuilt or hidden.
// Add keeps a text that is there already, Set replaces it.
void AddTooltipText(int window, int elementId, std::u16string text);
void SetTooltipText(int window, int elementId, std::u16string text);
// Null when it has none.
const std::u16string* FindTooltipText(int window, int elementId);
// A window below 1 means every entry, an id of 0 all of the window.
void ClearTooltipEntries(int window, int elementId = 0);

}  // namespace qv
