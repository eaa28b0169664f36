#pragma once

// The phase lists of the two turn drivers that the other list of the same side, or the sub-driver, hands over to.
// The drivers themselves (RunAxisAI, RunSovietAI) are declared with the rest of the computer's turn.
namespace qv {

// The Axis turn while it attacks.
void RunAxisAIPhaseSetB();
// The Soviet turn while it defends.
void RunSovietAIPhaseSetA();

}  // namespace qv
