#pragma once

// How each front of the side to move is to act this turn.
namespace qv {

// Sets every front record's mode (hold or attack) from its strength and the plan.
void SetFrontOperationModes();

}  // namespace qv
