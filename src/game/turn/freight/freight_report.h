#pragma once

// The army freight report that closes a logistics phase.

namespace qv {

// Logs the moving side's freight accounts and stores the turn summary's supply figures and unit alerts.
void WriteArmyFreightReport();

}  // namespace qv
