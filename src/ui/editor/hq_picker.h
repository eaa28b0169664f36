#pragma once

// The HQ picker: a unit's higher HQ, location or renamed unit for the units editor; an air group's base, air HQ or
// air operational group, and an AOG's air HQ or parent, for the air groups editor. The screen that opens it sets
// gReturnScreen and the mode flags of editor_state.h.

namespace qv {

void RegisterHqPickerWindow();

}  // namespace qv
