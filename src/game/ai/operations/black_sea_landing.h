#pragma once

#include <cstdint>

// The Soviet landing from the Black Sea; the result is of no use to the callers.
namespace qv {

std::uint8_t RunSovietBlackSeaLanding();

}  // namespace qv
