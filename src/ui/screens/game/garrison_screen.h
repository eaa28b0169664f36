/*
 * Declares the functions that build and draw the garrison status window.
 */
#pragma once

namespace qv {

void BuildGarrisonStatusWindow(int window);
void DrawGarrisonStatusWindow(int window);

}  // namespace qv
