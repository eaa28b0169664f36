#pragma once

// The Soviet computer's ordinary turn when it attacks, and the scripted operations that only the turn drivers run.
namespace qv {

// The whole planning and execution of an ordinary Soviet turn, phase after phase in the progress window.
void RunSovietAIPhaseSetB();
// The scripted priority attack of the side to move: its rectangle of the scenario, up to its last turn.
void RunPriorityAttacks();
// The Soviet operation in the Crimea while both sides fight there.
void RunSovietCrimeaOps();
// Forts on the two hexes at the mouth of the Don while the Soviet side holds both.
void FortifySouthernFrontHexes();
// The Don Front's sweep and garrisons of its area, in the two scenarios that know it.
void HoldDonFrontArea();
// The front attacks, in their early form before April 1942.
void RunFrontAttacksByDate();
// Brings the side to move's units that are at sea ashore, into its ports where it can.
void LandSeaborneUnits();

}  // namespace qv
