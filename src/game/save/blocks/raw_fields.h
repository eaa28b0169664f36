#pragma once

// Raw bytes from a file can hold what their fields cannot: a name without an end, a flag that is neither 0 nor 1, an
// id that no table holds. Good files are read unchanged.

namespace qv {

struct game_s;

// Puts such fields of a block right, once it has been read in whole or in part.
void MendRawFields(int block);
void MendRawFields(game_s& game);

}  // namespace qv
