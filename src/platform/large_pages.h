#pragma once

#include <cstddef>

namespace qv {

// Large tables that are read all over are best aligned to this.
inline constexpr std::size_t kLargePageSize = std::size_t{1} << 21;

// Asks the system to back the memory with large pages where it can, so that reading about in large tables misses the
// address cache less. It changes nothing else, and is a hint that may be ignored. Call it before the memory is first
// touched.
void AdviseLargePages(void* memory, std::size_t bytes);

}  // namespace qv
