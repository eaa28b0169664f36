/*
 * Ends the program at a bad table index, after naming the caller's line on stderr.
 */
#include "game/data/table.h"

#include <cstdio>
#include <cstdlib>

namespace qv {

void StopOnBadIndex(std::int64_t index, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: index %lld is out of range\n", file, line, static_cast<long long>(index));
  std::abort();
}

}  // namespace qv
