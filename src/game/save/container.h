#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/save/block_list.h"

// Writes the game's state to files and reads it back, block by block. No window is needed, only a game folder with
// its pass phrase. For the bytes of single blocks see blocks/block_table.h.

namespace qv {

struct game_s;

// What a file's header says.
struct SaveFileInfo {
  int productMarker = 0;  // above kSaveProductMarker: written by a newer program
  int version = 0;
  bool isSigned = false;
};

// That of the last file whose blocks were read into the game.
inline int gSaveProductMarker = 0;

// Writes the blocks, trying twice. The old file stays whole until the new one is on disk and has been read back.
bool SaveGameFile(std::string_view path, SaveBlockList blocks = kFullSaveBlocks);
// The container as it is before compression; empty when a listed block does not exist or writes other than the
// size that it announced.
std::vector<std::uint8_t> WriteGameContainer(SaveBlockList blocks = kFullSaveBlocks);

// Reads those of the listed blocks that the file has, converting old layouts, and runs their fix-ups. None when the
// file is missing, foreign or damaged; the tables are then left as far as they were read.
std::optional<SaveFileInfo> ReadGameFileSections(std::string_view path, SaveBlockList blocks = kFullSaveBlocks,
                                                 ReadMode mode = ReadMode::Replace);
// The same from a container that is already deciphered and inflated.
std::optional<SaveFileInfo> ReadGameContainer(std::span<const std::uint8_t> container,
                                              SaveBlockList blocks = kFullSaveBlocks,
                                              ReadMode mode = ReadMode::Replace);

// What the load screens tell of a file.
struct SavePreview {
  SaveFileInfo file;
  std::shared_ptr<const game_s> game;
};
// Reads just the header and the game record, silently and without touching the running game. Some 40 MB lie before
// the record, so keep the answer rather than ask on every redraw.
std::optional<SavePreview> ReadSaveGameStateBlock(std::string_view path);

}  // namespace qv
