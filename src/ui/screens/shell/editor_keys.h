#pragma once

#include "ui/screens/shell/key_modifier.h"

namespace qv {

// Carries out what the key does on the editor's map, in place of its command in a game. False when it has no such use.
bool HandleEditorKey(int key, KeyModifier modifier);

}  // namespace qv
