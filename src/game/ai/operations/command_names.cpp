/*
 * Recognizes armoured commands by whether their name contains one of four phrases.
 */
#include "game/ai/operations/command_names.h"

#include "game/rules/unit/unit_names.h"

namespace qv {

bool IsArmoredCommandName(UnitId unit) {
  return UnitNameContainsAny(unit, {"Panzer Group", "Panzer Corps", "Panzer Army", "Tank Army"});
}

}  // namespace qv
