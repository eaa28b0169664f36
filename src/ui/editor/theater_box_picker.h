#pragma once

#include <vector>

// The picker of the theatre box of the air group being edited: the map, and the boxes of the group's side.

namespace qv {

// The indexes of the boxes that the picker lists for an air group of `side`, in order.
std::vector<int> TheaterBoxesListedFor(int side);
void BuildTheaterBoxPicker(int window);

}  // namespace qv
