/*
 * True only when the computer runs both the Axis and Soviet sides.
 */
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/sides.h"

namespace qv {

bool BothSidesAreComputer() { return gGame.IsComputerRun(kSideAxis) && gGame.IsComputerRun(kSideSoviet); }

}  // namespace qv
