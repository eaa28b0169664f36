#pragma once

namespace qv {

// Registers every screen and the few objects that they share. Called once, at start-up.
void RegisterGameWindows();

}  // namespace qv
