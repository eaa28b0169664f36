// Stands in for the phases of the computer's turn that the turn drivers call and that are not built yet: each does
// nothing, and each question answers no.
#include "game/ai/air/air_turn.h"
#include "game/ai/assists/ground_support_report.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/forces/weak_units.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_objectives.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/army_objective_chains.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/city_attacks.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/depots_and_rail_moves.h"
#include "game/ai/operations/exposed_evacuation.h"
#include "game/ai/operations/fortified_units.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/front_sector_balancing.h"
#include "game/ai/operations/hq_security.h"
#include "game/ai/operations/isolated_units.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/reserve_line.h"
#include "game/ai/operations/security_units.h"
#include "game/ai/operations/siege_operations.h"
#include "game/ai/operations/unit_moves.h"

namespace qv {

void RunAxisArmyObjectiveChains() {}

}  // namespace qv
