#pragma once

// The independent battalions and brigades of the Axis order of battle handed to German divisions and to corps HQs
// near the front.
namespace qv {

// Once at the start of the Axis computer turn and again after its own Panzer-battalion assignments.
void AssignAxisSupportBattalions();

}  // namespace qv
