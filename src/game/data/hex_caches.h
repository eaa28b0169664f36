// The caches that hexes keep of what their records give: the ground condition and the sea zone of a coast.
#pragma once

namespace qv {

// The two sides' supply traces may run at once and fill the same hex's cache, each with the value that the hex's
// records give. So a cache is read and filled as one atomic load or store. Relaxed is enough: a reader that misses a
// fill works the value out from the same records, and comes to the same.
template <class Cache>
Cache LoadHexCache(const Cache& cache) {
  return __atomic_load_n(&cache, __ATOMIC_RELAXED);
}

template <class Cache>
void FillHexCache(Cache& cache, int value) {
  __atomic_store_n(&cache, static_cast<Cache>(value), __ATOMIC_RELAXED);
}

}  // namespace qv
