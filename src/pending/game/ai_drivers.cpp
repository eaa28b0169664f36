// Stands in for the phases of the computer's turn that the turn drivers call and that are not built yet: each does
// nothing, and each question answers no.
#include "game/ai/air/air_command_set_up.h"
#include "game/ai/air/air_turn.h"
#include "game/ai/assists/ground_support_report.h"
#include "game/ai/forces/refit_and_reserves.h"
#include "game/ai/forces/weak_units.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_objectives.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/army_objective_chains.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/axis_depots.h"
#include "game/ai/operations/axis_group_operations.h"
#include "game/ai/operations/black_sea_landing.h"
#include "game/ai/operations/city_attacks.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/dated_army_orders.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/depots_and_rail_moves.h"
#include "game/ai/operations/empty_hex_grabs.h"
#include "game/ai/operations/exposed_evacuation.h"
#include "game/ai/operations/fortified_units.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/front_sector_balancing.h"
#include "game/ai/operations/hq_security.h"
#include "game/ai/operations/isolated_units.h"
#include "game/ai/operations/placement_helpers.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/reserve_line.h"
#include "game/ai/operations/security_units.h"
#include "game/ai/operations/siege_operations.h"
#include "game/ai/operations/soviet_city_fronts.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/weak_point_assaults.h"

namespace qv {

// The parameter has no name because nothing reads it, but its type must stay: a definition with
// another parameter list would be a separate overload, and calls to the declared function would
// fail to link.
void MoveIsolatedUnits(Side /*side*/) {}
void GarrisonSovietKeyCities() {}
// The return cannot be dropped with the rest of the work: running off the end of a function that
// returns int is undefined behaviour.
int PlaceHqKind6UnitsNearFront(Side /*side*/) { return 0; }
void OrganizeSovietCityFronts() {}
void OrganizeLeningradFront() {}
void PullExposedUnitsBack(Side /*side*/) {}
void BuildDefenseLine() {}
int BuildReserveLine() { return 0; }
void SecureHQUnits() {}
void RunAxisArmyObjectiveChains() {}
// The city is not looked up, so every id gets 0 here and from CityRailYardSize. A share worked out
// from the two would be 0 / 0, so a caller must test the size before dividing.
int CityRailYardDamage(CityId /*city*/) { return 0; }
int CityRailYardSize(CityId /*city*/) { return 0; }

// None of these functions is inline, so each may be defined only once in the program; a second
// definition elsewhere has to replace the one here.
void RunSovietRefitCycle() {}
void MergeWeakUnitsInHex() {}
// The unit is not looked up either, so any id is accepted, 0 included.
void RepairDamagedElements(UnitId /*unit*/) {}
void ManageWeakUnits() {}
void TrimRomanianHQs() {}
void DisbandSpentUnits() {}

void OrganizeAIAirCommands(Side /*side*/) {}
void RunAIAirTurn() {}
void WriteGroundSupportAirReport() {}

}  // namespace qv
