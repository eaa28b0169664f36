#pragma once

namespace qv {

// The part of SetupAfterLoad that makes a new game of a scenario. It closes the progress window.
void SetUpScenarioStart(int fileVersion);

}  // namespace qv
