#pragma once

#include <cstdint>

namespace qv {

// The format version of the data in memory: that of the file it came from, or 0 after ClearGameData.
extern int32_t gSaveVersion;

}  // namespace qv
