#pragma once

namespace qv {

// The draw callback of the key-command window: binds the keyboard commands that the game state allows.
void RegisterKeyCommands(int window, int mode);

}  // namespace qv
