#pragma once

#include "game/save/block_list.h"
#include "game/save/blocks/record_stream.h"

// Most blocks are tables stored as they lie in memory, so older files hold them in older layouts. A layout is named
// for the last version that used it.

namespace qv {

// What converts the block of a file of that version into the live tables, or merges it into them; null when the block
// is read as it is.
const RecordStream* FindUpgrade(int block, int version, ReadMode mode);
// Whether files of that version hold the block in a form that is passed over.
bool IsObsoleteBlock(int block, int version);

}  // namespace qv
