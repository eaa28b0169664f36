#pragma once

// Steps of the set-up that a scenario's start and a saved game have in common.

namespace qv {

// Files older than this have no map labels of their own.
inline constexpr int kFirstVersionWithMapTexts = 109;

// Drops the orders being given and the positions remembered for the units.
void ForgetPendingOrders();
void SetSupplyRequirementsOfBothSides();
void ZoomToStartingLevel();
// Makes the map the screen in front, with none to go back to.
void PutMapInFront();

}  // namespace qv
