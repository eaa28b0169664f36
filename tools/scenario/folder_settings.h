#pragma once

#include <string>

namespace qv {

// The game's files are enciphered with the pass phrase of the folder that they are written into. A folder without
// settings, such as a new one, is given the shipped settings of CONTENT, as the build gives them to its own; settings
// that are there, even as a link to nowhere, are the player's and stay as they are. Fails if there is no pass phrase.
void GiveFolderSettings(const std::string& contentFolder);

}  // namespace qv
