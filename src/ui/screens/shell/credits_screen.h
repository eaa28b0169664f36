/*
 * Declares the callbacks that build and draw the credits window.
 */
#pragma once

namespace qv {

void BuildCreditsWindow(int window);
void DrawCreditsWindow(int window);

}  // namespace qv
