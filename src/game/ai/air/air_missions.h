// The computer's air missions for each of its air commands.
#pragma once

namespace qv {

// Recounts a front record's aircraft by class; `readyOnly` leaves out damaged and reserve aircraft.
void CountFrontAirClasses(int frontRecord, bool readyOnly);

}  // namespace qv
