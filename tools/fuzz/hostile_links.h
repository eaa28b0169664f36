#pragma once

// Values that are each in range but wrong together: a higher HQ that is no HQ, a stack that runs in a circle, an
// element of the other side in a unit's slot. Each case changes the records of the loaded scenario, which is then
// written out and read in again, so that it meets the same guards as a hostile file.

#include <span>

namespace qv::fuzz {

struct LinkCase {
  const char* name;
  void (*change)();
};

std::span<const LinkCase> LinkCases();

}  // namespace qv::fuzz
