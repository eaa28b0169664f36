// What the player does to the air directive that is being edited.
#pragma once

#include "game/air/directive.h"

namespace qv {

// Starts the selected directive afresh as another type, with the same air groups. Its HQ's other drafts are dropped.
void RetypeSelectedAirDirective(AirDirectiveType type);

}  // namespace qv
