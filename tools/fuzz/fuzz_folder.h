#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A game folder of its own for a fuzz target, in a temporary folder, so that readers that take a file name find the
// input where the game would keep it.

namespace qv::fuzz {

// Makes the folder on the first call, makes it the game folder and quiets the game's messages. The folder is
// removed when the process ends normally.
void UseFuzzGameFolder();
// Puts the input into "dat/NAME" (NAME may hold "//" for sub-folders).
void WriteDataFile(std::u16string_view name, std::string_view bytes);
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qv::fuzz
