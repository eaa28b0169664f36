#pragma once

#include "game/data/ids.h"

// What the computer reads from the names of its commands.
namespace qv {

// True for a panzer group or corps, another armoured command, or a tank army.
bool IsArmoredCommandName(UnitId unit);

}  // namespace qv
