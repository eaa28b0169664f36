#pragma once

#include "engine/hex.h"

namespace qv {

// Puts the description of a hex inside the map limits into `gHoverText`.
void BuildHexInfoSections(Hex hex);

}  // namespace qv
