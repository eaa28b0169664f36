#pragma once

// The full-screen list of the map's regions, opened from the map's edit panel while it paints regions.

namespace qv {

void DrawRegionEditor(int window);
void DrawRegionEditorBackground(int window);

}  // namespace qv
