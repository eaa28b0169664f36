#pragma once

#include "engine/gfx/geometry.h"

// Stands in for the editors' tag picker: picks, creates, renames and deletes the tags of one kind of object.

namespace qv {

// Draws the picker into the current panel, for the object's tag of that kind.
void ShowTagPicker(int kind, int object, int currentTag, const Rect& area);

}  // namespace qv
