#pragma once

#include "engine/gfx/geometry.h"

// The tag picker as the editors show it, in the panel being built: the tags of the picker's kind and the buttons that
// add, clear, rename and delete them.

namespace qv {

void ShowTagPicker(const Rect& area);
// The editors' tag button: opens or closes the picker.
void ToggleTagPicker();

}  // namespace qv
