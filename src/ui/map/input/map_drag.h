#pragma once

namespace qv {

// Once a tick: a press held on a draggable object starts a drag, and the release ends it.
void UpdateMapDrag();
// Draws what is being dragged, if anything.
void DrawMapDragFeedback();

}  // namespace qv
