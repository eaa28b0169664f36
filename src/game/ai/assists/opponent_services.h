// Small services of the computer opponent that the screens, other rules and the air operations call.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Deletes every air directive of an air HQ of the side and frees the side's air groups from their directives.
void ClearSideAirDirectives(Side side);

}  // namespace qv
