/*
 * Declares the callbacks that build and draw the hot key list.
 */
#pragma once

namespace qv {

void BuildHotKeyListWindow(int window);
void DrawHotKeyListWindow(int window);

}  // namespace qv
