#pragma once

// The passes that rebuild the computer's picture of the front between its phases.

namespace qv {

// Rebuilds strengths, influence, floods, no-go marks, the front-point list and the front records for the Axis (A)
// or the Soviet side (B); `mode` 1 also weighs the enemy side.
void RefreshAIPlanA(int mode);
void RefreshAIPlanB(int mode);

}  // namespace qv
