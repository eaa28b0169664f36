#pragma once

namespace qv {

// Once a tick: a press held on a draggable object starts a drag, and the release ends it.
void UpdateMapDrag();
bool IsMapDragRunning();
// Lets go without any effect.
void CancelMapDrag();
// Draws what is being dragged, if anything.
void DrawMapDragFeedback();

}  // namespace qv
