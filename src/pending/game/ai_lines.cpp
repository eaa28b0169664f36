// Stands in for what the computer's lines, refits and placements call in parts of it not yet built: they do nothing
// and find nothing.
#include "game/ai/assists/depot_placement.h"
#include "game/ai/assists/opponent_services.h"
#include "game/ai/forces/panzer_battalions.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_segments.h"
#include "game/ai/front/front_stretches.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/city_forts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/fortified_units.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/path_push.h"
#include "game/ai/operations/port_services.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/reserve_box.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/operations/unit_clean_ups.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

bool HasOwnRailNeighbour(Hex /*hex*/, Side /*side*/) { return false; }
CityId FindRailYardDepotCity(Hex /*hex*/, int /*minSize*/) { return 0; }
int CountHqKind6Units(Side /*side*/) { return 0; }

}  // namespace qv
