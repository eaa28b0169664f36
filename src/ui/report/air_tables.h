#pragma once

#include <cstdint>

// What the air tables of the Commander's Report share.

namespace qv {

// Recomputes every air directive after a change to the groups that fly them.
void RefreshAirDirectives();

}  // namespace qv
