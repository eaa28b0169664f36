#pragma once

namespace qv {

// The part of SetupAfterLoad that lets a saved game go on. It closes the progress window.
void SetUpSavedGame(int fileVersion);

}  // namespace qv
