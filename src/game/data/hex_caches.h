// The caches that hexes keep of what their records give: the ground condition and the sea zone of a coast.
#pragma once

#include <vector>

#include "engine/hex.h"

namespace qv {

// The two sides' supply traces may run at once and fill the same hex's cache, each with the value that the hex's
// records give. So a cache is read and filled as one atomic load or store. Relaxed is enough: a reader that misses a
// fill works the value out from the same records, and comes to the same.
template <class Cache>
Cache LoadHexCache(const Cache& cache) {
  return __atomic_load_n(&cache, __ATOMIC_RELAXED);
}

// The hexes whose caches a trace would have filled. A trace that may still be thrown away notes them here, so that
// throwing it away leaves the caches as they were; they are filled once the trace is kept.
struct HexCacheFills {
  std::vector<Hex> groundConditions;
  std::vector<Hex> coastSeaZones;
};

// Where the fills of this thread are noted; none, which fills them at once.
inline thread_local HexCacheFills* tDeferredHexCacheFills = nullptr;

template <class Cache>
void FillHexCache(Cache& cache, int value, Hex hex, std::vector<Hex> HexCacheFills::*deferred) {
  if (tDeferredHexCacheFills != nullptr) return (tDeferredHexCacheFills->*deferred).push_back(hex);
  __atomic_store_n(&cache, static_cast<Cache>(value), __ATOMIC_RELAXED);
}

}  // namespace qv
