#pragma once

// The row of theatre box buttons in the map's lower left corner.

namespace qv {

// 1 to 12; 0 for none.
inline int gSelectedTheaterBoxButton = 0;
// The zoom to go back to when the boxes are hidden again; 0 for none.
inline int gTheaterBoxReturnZoom = 0;

void AddTheaterBoxButtons();
// `raised` above the jump map.
void DrawTheaterBoxButtonFrame(bool raised);

}  // namespace qv
