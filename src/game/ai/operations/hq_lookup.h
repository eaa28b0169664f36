// Finding HQs by name for the computer's command tables.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// The HQ whose full name is exactly the text; 0 when none.
UnitId FindHqByExactName(std::string_view name);

}  // namespace qv
