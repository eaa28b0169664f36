#pragma once

#include "game/data/ids.h"

// The Axis armies' advances along their chains of objective cities in the first summer of the campaign.
namespace qv {

// Each army and panzer group on the scenario's map takes the first city of its chain that the Axis does not hold yet,
// and goes on to the next while it keeps taking them.
void RunAxisArmyObjectiveChains();
// Advances the front toward the city `to`, from the city `from` when the side holds it, else from the side's unit
// nearest `to`; true when the side holds `to` afterwards. Otherwise the front gathers where it stopped.
bool AIAdvanceArmyToCity(int front, CityId from, CityId to);

}  // namespace qv
