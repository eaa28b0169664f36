// A real scenario's container with bytes changed inside its blocks, loaded as the player loads a file (see
// load_from_screen.h). The tables of units, hexes and cities are too large for the fuzzer to build, so this is how
// hostile records reach them. The scenario is QUORVANE_FUZZ_SCENARIO, by default "Drive on Smolensk" of build/dev/game.
//
// The first byte picks the set-up as in the save target. Then each edit is a block position (one byte, modulo the
// blocks), an offset (three bytes, modulo the block's size), a length (one byte) and that many bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz/load_from_screen.h"
#include "fuzz/scenario_container.h"
#include "game/save/random_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  fuzz::ScenarioContainer& baseline = fuzz::LoadScenarioContainer();
  if (size < 1) return 0;
  const bool startsScenario = (data[0] & 1) != 0;
  // What the edits overwrite, to put back afterwards.
  std::vector<std::pair<std::span<std::uint8_t>, std::vector<std::uint8_t>>> overwritten;
  for (std::size_t next = 1; next + 5 <= size;) {
    std::span<std::uint8_t> block = baseline.blocks[data[next] % baseline.blocks.size()].data;
    const std::size_t offset = (data[next + 1] | data[next + 2] << 8 | data[next + 3] << 16) % block.size();
    const std::size_t length = std::min({std::size_t{data[next + 4]}, block.size() - offset, size - next - 5});
    next += 5;
    const std::span<std::uint8_t> at = block.subspan(offset, length);
    overwritten.emplace_back(at, std::vector<std::uint8_t>(at.begin(), at.end()));
    std::memcpy(at.data(), data + next, length);
    next += length;
  }

  FixRandomSeed(1);
  fuzz::LoadFromScreen(baseline.bytes, fuzz::FileForm::Container, startsScenario);
  for (auto edit = overwritten.rbegin(); edit != overwritten.rend(); ++edit) {
    std::ranges::copy(edit->second, edit->first.begin());
  }
  return 0;
}
