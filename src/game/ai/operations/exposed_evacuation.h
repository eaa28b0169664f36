#pragma once

// Pulls air bases and city garrisons of the side to move out of reach of the enemy.
namespace qv {

void EvacuateExposedAirBases();
void EvacuateExposedCityUnits();

}  // namespace qv
