/*
 * Declares the top bar's build step and its two drawing steps.
 */
#pragma once

namespace qv {

void BuildTopBar(int window);
void DrawTopBar(int window);
void DrawTopBarAfter(int window);

}  // namespace qv
