#pragma once

namespace qv {

// Adds what the side's units are missing, by class of ground element, to the production screen.
void ShowProductionTable();

}  // namespace qv
