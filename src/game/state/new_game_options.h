#pragma once

namespace qv {

// Sets the five levels of both sides in the default options from their difficulty; nothing when it is custom.
void ApplyDifficultyPresets();
// Gives a scenario that is being started the default options and the menu's choice of play by e-mail.
void ApplyNewGameOptions();

}  // namespace qv
