#pragma once

namespace qv {

// Asks for the two bombing altitudes, then gives the air HQs the standard doctrines.
void InitializeAirDoctrines();

}  // namespace qv
