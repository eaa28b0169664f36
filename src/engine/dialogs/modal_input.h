#pragma once

namespace qv {

// Takes in waiting input and hands the pointer, a click and a key to the windows, as a loop that blocks the main loop
// must.
void DispatchModalInput();

// One pass of a loop that waits for the player: input, a pending resize, and a short sleep.
void RunModalPass();

}  // namespace qv
