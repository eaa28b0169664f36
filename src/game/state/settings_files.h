#pragma once

#include <string_view>

#include "game/data/game_options.h"

namespace qv {

// Both lie in the save folder: `gPreferences` and `gDefaultGameOptions`, stored raw.
inline constexpr std::u16string_view kPreferencesFile = u"qelpref.dat";
inline constexpr std::u16string_view kGameOptionsFile = u"qelgame.dat";

// Reads both files; what cannot be read, or everything without `load`, takes its defaults.
void LoadSettingsFiles(bool load);

void ResetUserPreferences();
void ResetMapPreferences();
// Gives `gDefaultGameOptions` the standard values.
void ResetGameOptions();
// Resets just the choices of the options screen, except who plays each side.
void ResetOptionsKeepingPlayers(GameOptions& options);

}  // namespace qv
