#pragma once

// Pulling the computer's air groups and city units out of threatened cities at the end of its turn.
namespace qv {

// Moves the side to move's air groups off threatened air bases, to a safer base or to the reserve, and then sends to
// the reserve every group of either side whose base or command its side no longer holds.
void EvacuateExposedAirBases();
// Sends the units sitting in the side to move's threatened cities near its network to its reserve box.
void EvacuateExposedCityUnits();

}  // namespace qv
