#pragma once

// A file loaded as the player loads one from the scenario list or the load screen, in a fuzz game folder: its load
// screen reads the game record alone, then the load reads the file, sets up the game, opens the map, and the turn
// machine takes the step that the main loop takes on its next tick.

#include <cstdint>
#include <span>

namespace qv::fuzz {

enum class FileForm : std::uint8_t {
  Container,   // the blocks as they are after inflating; deflated here
  Deciphered,  // the whole file as it is after deciphering, a gzip stream
};

// Enciphers the bytes with the folder's pass phrase, writes them where the screen finds them and loads them.
void LoadFromScreen(std::span<const std::uint8_t> bytes, FileForm form, bool startsScenario);

}  // namespace qv::fuzz
