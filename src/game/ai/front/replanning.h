#pragma once

// The passes that rebuild the computer's picture of the map and the front between its phases.
namespace qv {

// The Soviet side's re-planning pass; `mode` selects how much of the picture is rebuilt.
void RefreshAIPlanB(int mode);
// The Axis side's re-planning pass.
void RefreshAIPlanA(int mode);

}  // namespace qv
