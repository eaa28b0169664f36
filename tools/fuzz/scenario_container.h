#pragma once

// A real scenario's container, deciphered and inflated, for tools that change bytes inside its blocks and read it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qv::fuzz {

struct ScenarioBlock {
  int number;
  std::span<std::uint8_t> data;  // inside ScenarioContainer::bytes
};

struct ScenarioContainer {
  std::vector<std::uint8_t> bytes;    // header and blocks, as ReadGameContainer takes them
  std::vector<ScenarioBlock> blocks;  // those that hold data, in file order
};

// The scenario is QUORVANE_FUZZ_SCENARIO, by default "Drive on Smolensk" of build/dev/game. Loaded on the first call,
// which also makes a fuzz game folder the game folder and prepares what the set-up after loading needs.
ScenarioContainer& LoadScenarioContainer();
// The game folder that the scenario came from, with the pass phrase of its saves.
std::string ScenarioGameFolder();

}  // namespace qv::fuzz
