#pragma once

namespace qv {

// Returns to air planning or, after the air phase and in the editor, to move mode.
void ResetMapMode();

}  // namespace qv
