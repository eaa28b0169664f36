// Finding HQs by name for the computer's command tables.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// The first unit, by id, of the HQ level (unit_s::hq) whose full name is exactly the text; 0 when none. The full name
// carries the template's suffix only when that is longer than one character.
UnitId FindHqByExactName(std::string_view name, int level);

}  // namespace qv
