#pragma once

// The Axis armies' advances along their chains of objective cities.
namespace qv {

void RunAxisArmyObjectiveChains();

}  // namespace qv
