#pragma once

#include <cstdint>

#include "engine/gfx/geometry.h"

// The tag picker as the editors show it, in the panel being built: the tags of the picker's kind and the buttons that
// add, clear, rename and delete them.

namespace qv {

void ShowTagPicker(const Rect& area);
// The bar behind a tag's name: its colour made opaque, or none for a tag still without a colour.
Color TagColourBar(std::uint32_t colour);
// The editors' tag button: opens or closes the picker.
void ToggleTagPicker();

}  // namespace qv
