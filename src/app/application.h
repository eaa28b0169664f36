#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Brings the game up as far as the open main menu. Unless a game folder has been set, it is the current directory.
// Returns what is wrong if the game cannot run.
std::optional<std::u16string> StartUp(std::string_view commandLine);

// Saves the settings and takes everything down again. False if the settings could not be saved.
bool ShutDown();

}  // namespace qv
