/*
 * Declares the building and the drawing of the preferences screen.
 */
#pragma once

namespace qv {

void BuildPreferencesWindow(int window);
void DrawPreferencesWindow(int window);

}  // namespace qv
