#pragma once

namespace qv {

// Closes the find window and returns to the map.
void CloseFindWindow();

}  // namespace qv
