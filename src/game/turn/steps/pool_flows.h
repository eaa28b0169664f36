#pragma once

// What moves into and between the nations' pools each week.

namespace qv {

// A quarter of the ground elements on their way back arrive, and all of the aircraft.
void MoveReturnsIntoPools();
// Germany tops up the armament points of its allies while it has plenty.
void SendArmamentsToAxisAllies();
// Germany takes its allies' trucks, and whatever was built in Czech and Polish factories.
void ConvertNonGermanProduction();
// Adds the week's new pilots to every nation's reserve.
void AddTrainedPilots();

}  // namespace qv
