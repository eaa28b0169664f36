#pragma once

namespace qv {

// Once a tick: a press held on a draggable object starts a drag, and the release ends it.
void UpdateMapDrag();

}  // namespace qv
