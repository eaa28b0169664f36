#pragma once

// Air HQs, air operational groups, air groups and directives are stored apart and name each other.

namespace qv {

// Ties them together again after a load; in the editor it first mends what older editors left inconsistent.
void ReconcileAirCommands();
// Makes sure of the two blank battle records, with their statistics, that a game begins with.
void ResetSideAirBattleRecords();
// Asks for the two bombing altitudes, then gives the air HQs the standard doctrines.
void InitializeAirDoctrines();

}  // namespace qv
