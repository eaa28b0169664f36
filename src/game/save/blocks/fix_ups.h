#pragma once

#include "game/save/block_list.h"

namespace qv {

struct game_s;

// Completes a block that has just been read from a file of that version: repairs what older versions left out,
// rebuilds what is derived, and folds a merged map file into the game. It may rely on the blocks read before it.
void FixUpBlock(int block, int version, ReadMode mode);
// The same for a game record that is not the live one.
void FixUpGameRecord(game_s& game, int version);

}  // namespace qv
