// Random numbers drawn per unit, leader or air group, so that one's draws do not shift with another's.
#pragma once

#include <cstdint>
#include <optional>

namespace qv {

// A number from 0 to n - 1 for the entity `index`; 0 when n is 0 or the index is 50,000 or more.
int StreamRandom1(int index, int n);
int StreamRandom2(int index, int n);
int StreamRandom3(int index, int n);

// Makes the three streams at start-up. With `gNoRandomLoad` every draw goes to the general generator instead.
void CreateRandomStreams();
// Starts the streams afresh from the clock, as after every load.
void ReseedRandomStreams();
// The same from a given seed, for a game that can be repeated.
void SeedRandomStreams(std::uint32_t seed);
// For tests and tools: seeds the general generator and the streams now, and makes every later ReseedRandomStreams use
// this seed in place of the clock, so that a run repeats across loads. No seed goes back to the clock.
void FixRandomSeed(std::optional<std::uint32_t> seed);
void FreeRandomStreams();

}  // namespace qv
