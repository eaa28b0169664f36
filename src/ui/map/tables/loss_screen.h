/*
 * Declares the calls that build and draw the loss display window.
 */
#pragma once

namespace qv {

void BuildLossDisplayWindow(int window);
void DrawLossDisplayWindow(int window);

}  // namespace qv
