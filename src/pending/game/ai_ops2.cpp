// Stands in for routines of the computer opponent that are built elsewhere: the front targets, order and sub-HQs, the
// objective rows, the pickers, the defence line and its line filling, the assault fronts, the line discipline, the
// front-line slots, the city forts, the unit moves, the front concentration, single battles, the rail yards and a few
// hex tests. Each finds nothing, does nothing and answers no.
#include "game/ai/assists/depots_and_rail.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_sub_hqs.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/city_fort_garrisons.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/opening_moves.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_cleanups.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

bool AIPickLineTargetForHQ(Hex /*hex*/, UnitId /*hq*/) { return false; }

}  // namespace qv
