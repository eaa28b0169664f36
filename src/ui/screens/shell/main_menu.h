#pragma once

namespace qv {

void BuildMainMenu(int window);
void DrawMainMenu(int window);

// The window that shows the splash picture while the fonts and the art are loaded.
void BuildSplashWindow(int window);
void DrawSplashWindow(int window);

// The tiles behind the menus and the editor.
void DrawTileBackground(int window);
// Paints them over whatever is on view.
void RefreshTileBackground();

}  // namespace qv
