#pragma once

// The attacks of the Soviet fronts toward their targets: the 1941-42 form and the later one.
namespace qv {

void RunFrontAttacks();
void RunFrontAttacksEarly();

}  // namespace qv
