#pragma once

namespace qv {

// Gives the named Soviet fronts their objective areas and target hexes from the cities that each side holds.
void AssignSovietFrontObjectives();

}  // namespace qv
