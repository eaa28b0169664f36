// The computer's air directives.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Creates a directive of the type for the AOG (0: the one named like the air HQ) and the air HQ (0: the AOG's)
// against the hex, within `areaRadius`, and fills it with groups.
void BuildAIAirDirective(UnitId airHq, int type, int areaRadius, Hex target, int wantBombers, int wantEscorts,
                         int targetKind, int groupFilter, int planIndex, AirDivId aog);

}  // namespace qv
