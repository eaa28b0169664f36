// The passes that rebuild the computer's picture of the map and the front before and between its phases.
#pragma once

namespace qv {

// The Axis re-planning pass; `full` rebuilds everything.
void RefreshAIPlanA(int full);
// The Soviet re-planning pass.
void RefreshAIPlanB(int full);

}  // namespace qv
