/*
 * Chooses the map mode from two flags, either of which gives move mode.
 */
#include "game/state/map_mode.h"

#include "game/data/game_record.h"
#include "game/state/run_flags.h"

namespace qv {

void ResetMapMode() { gGame.mapMode = gEditorActive || gGame.airPhaseDone ? MapMode::Move : MapMode::AirPlanning; }

}  // namespace qv
